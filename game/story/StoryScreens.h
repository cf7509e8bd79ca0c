#pragma once
// What the story engine asks of the game scene and of the story screens, as callbacks
// that the game scene fills in when it sets up its chat tab. The engine never names the
// scene's or the screens' classes, so it builds and is tested on its own.
//
// The game scene's set-up fills ChatViewUIController::Screens, for example:
//
//   ChatViewUIController::Screens.IsChatFocused = [] {
//       auto* scene = GameSceneUIController::Instance.Get();
//       return scene && scene->bIsFocusedOn &&
//              scene->CurrentSelectedViewport == eSelectedViewportType::CHATVIEW;
//   };
//   ChatViewUIController::Screens.StopSavingGame = [] {
//       if (auto* scene = GameSceneUIController::Instance.Get()) scene->bSaveGameData = false;
//   };
//   ChatViewUIController::Screens.ScreenCanvas = [] { ... RectTransform_UICanvas's object ... };
//   ChatViewUIController::Screens.SetupDeath = [](engine::GameObject& screen, std::int32_t id) {
//       screen.GetComponent<DeathViewUIController>()->Setup(id);
//   };
//   (SetupDream: the first DreamViewUIController on the screen; SetupEnd: the
//    EndViewUIController, the second dream-screen controller of the same template.)
//
// An empty callback falls back as each comment says; the fallbacks are what the chat
// tab needs when it runs without a game scene (tests, tools).

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Forward.h"
#include "engine/render/Forward.h"

namespace quorvel {

struct StoryScreens {
    // Whether the game scene is focused and shows the chat tab. Empty: true.
    std::function<bool()> IsChatFocused;
    // Clears the game scene's save flag (bSaveGameData = false). Empty: nothing.
    std::function<void()> StopSavingGame;
    // The object of the game scene's RectTransform_UICanvas, under which the death and
    // dream templates are created. Empty or nullptr: no screen is created (logged).
    std::function<engine::GameObject*()> ScreenCanvas;
    // Sets up the screen made from "Prefabs/UIViewController/UICanvas_Death" for the
    // Death record id (DeathViewUIController.Setup(id)). Empty: the screen stays as made.
    std::function<void(engine::GameObject& screen, std::int32_t deathId)> SetupDeath;
    // Sets up the screen made from "Prefabs/UIViewController/UICanvas_Dream" for the
    // Dream record id (its first controller: DreamViewUIController.Setup(id)).
    std::function<void(engine::GameObject& screen, std::int32_t dreamId)> SetupDream;
    // Sets up the screen made from "Prefabs/UIViewController/UICanvas_Dream" for the
    // End record id (its second controller: EndViewUIController.Setup(id)).
    std::function<void(engine::GameObject& screen, std::int32_t endId)> SetupEnd;
    // Opens a picture full screen (ContentViewerUIController.Instance->ShowImage).
    // Empty: the tap on a picture does nothing.
    std::function<void(std::shared_ptr<const engine::Sprite> picture)> ShowImage;
};

}  // namespace quorvel
