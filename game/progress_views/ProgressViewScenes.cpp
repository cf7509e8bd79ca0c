#include "game/progress_views/ProgressViewScenes.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/StoryScreenCommon.h"

namespace quorvel {

engine::GameObject* SceneCanvas(engine::Engine& engine) {
    engine::RectTransform* canvas = nullptr;
    switch (engine::SceneManager::Of(engine).ActiveSceneIndex()) {
        case kStoryLobbyScene:
            if (LobbySceneUIController* lobby = LobbySceneUIController::Instance.Get()) canvas = lobby->Transform_UICanvas.Get();
            break;
        case kStoryGameScene:
            if (GameSceneUIController* game = GameSceneUIController::Instance.Get()) canvas = game->RectTransform_UICanvas.Get();
            break;
        default: break;
    }
    if (!canvas) engine::Debug::LogError("The active scene has no canvas for windows and popups");
    return canvas ? &canvas->GetGameObject() : nullptr;
}

}  // namespace quorvel
