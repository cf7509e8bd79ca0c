#pragma once
// What the code below the scenes asks of the scene roots: the loading screen the
// application root starts and wakes, and the lobby's and the game scene's canvas, focus
// and hold. The scene controllers (game/scenes) derive from these, so the views, the
// popups and the cloud buttons reach a scene without depending on it.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/core/RootUIController.h"

namespace engine {
class RectTransform;
}

namespace quorvel {

// The loading scene's root, as the application root drives it.
class LoadingScreen : public RootUIController {
public:
    // First start only: the splash, then the application root's InitializeData.
    virtual engine::Routine OnStart() = 0;
    // Loading is complete: the screen takes a touch.
    virtual void EnableScreenInteraction() = 0;
};

// The lobby's root, as the windows and popups over the lobby see it.
class LobbySceneRoot : public RootUIController {
public:
    // The lobby's root while the lobby is loaded (the same object as
    // LobbySceneUIController::Instance).
    static inline engine::Ref<LobbySceneRoot> Instance;
    // The canvas under which windows and popups are made.
    virtual engine::RectTransform* UICanvas() const = 0;
    // From now on the lobby takes no tap and no back key: it is being left for the game
    // scene (its start button or a quick start).
    virtual void HoldForSceneChange() = 0;
    // Whether the live lobby is being left.
    static bool Leaving() { return Instance && Instance->Held(); }

protected:
    virtual bool Held() const = 0;
};

// The game scene's root, as the views, popups and cloud buttons over it see it.
class GameSceneRoot : public RootUIController {
public:
    // The game scene's root while it is loaded (the same object as
    // GameSceneUIController::Instance).
    static inline engine::Ref<GameSceneRoot> Instance;
    // The canvas under which windows and popups are made.
    virtual engine::RectTransform* UICanvas() const = 0;
    // Whether the running game saves its progress (it does once the scene is set up).
    virtual bool SavesGameData() const = 0;
    // Takes the focus from the shown tab (false) or gives it back (true).
    virtual void OnComponentFocus(bool focus) = 0;
    // Saves the conversation and its node as a pause saves them.
    virtual void SaveRunningGame() const = 0;
    // From now on the scene neither saves nor moves on: another scene is on its way.
    virtual void HoldForSceneChange() = 0;
};

}  // namespace quorvel
