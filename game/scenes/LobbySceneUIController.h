#pragma once
// The lobby's scene root (build index 1): the title screen between chapters. It sets up
// the title piece with its start button, the checkpoint panel and the button panel, makes the windows
// that open over it, plays the lobby's music, slides the title and the panel in, and
// answers the back key with nothing open by a quit confirmation. Once it is being left,
// it takes nothing more.

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneRoots.h"

namespace quorvel {

class LobbySceneUIController : public LobbySceneRoot {
public:
    // The live lobby root; empty outside the lobby.
    static inline engine::Ref<LobbySceneUIController> Instance;
    // Where the lobby's windows and popups are created.
    engine::Ref<engine::RectTransform> Transform_UICanvas;
    engine::RectTransform* UICanvas() const override { return Transform_UICanvas.Get(); }

    // Becomes Instance.
    void Awake() override;
    // The base steps, the quit confirmation for the back key, the Setup of the title
    // piece, the checkpoint panel and the button panel, the windows, the music
    // "bgm_05.rest" (looping, not saved) and the move-in sequence: the title first, both
    // panels starting 0.8 s after it.
    void Setup() override;

    // Once the lobby is being left for the game scene (its start button or a quick
    // start was taken): a clear cover over the lobby takes every tap and the back key
    // does nothing, so no second scene change can start while the first one fades out.
    void HoldForSceneChange() override;

protected:
    bool Held() const override { return held_; }

private:
    // The windows that open over the lobby, in their stacking order: the collections,
    // the timeline map, the settings, the route content view, the credits, the chat log
    // and the picture viewer.
    void CreateWindows();
    // Opens the two-button quit confirmation (texts 31, 32, 33) and pushes its closer.
    void ShowQuitConfirmation();

    bool held_ = false;
};

}  // namespace quorvel
