#pragma once
// The game scene's root (build index 2). For now it shows the scene's title, the day
// of the saved story, and uncovers itself with the grey fade.

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/RootUIController.h"

namespace quorvel {

class GameSceneUIController : public RootUIController {
public:
    // The live game scene root; empty outside the game scene.
    static inline engine::Ref<GameSceneUIController> Instance;
    // The title label.
    engine::Ref<engine::Text> Text_Title;

    // Becomes Instance.
    void Awake() override;
    // The base steps, the title, then FadeIn(GreyscaleAverage) run on the application root.
    void Setup() override;
};

}  // namespace quorvel
