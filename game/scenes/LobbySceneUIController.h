#pragma once
// The lobby's scene root (build index 1). For now it shows the scene's title: the
// chapter the saved story has reached.

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/RootUIController.h"

namespace quorvel {

class LobbySceneUIController : public RootUIController {
public:
    // The live lobby root; empty outside the lobby.
    static inline engine::Ref<LobbySceneUIController> Instance;
    // The title label.
    engine::Ref<engine::Text> Text_Title;

    // Becomes Instance.
    void Awake() override;
    // The base steps, then the title in the current language's font and text.
    void Setup() override;
};

}  // namespace quorvel
