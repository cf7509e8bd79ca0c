/*
 * Picks the canvas object that popups are made under, by the index of the active scene.
 * OnClick_Checkpoint in the timeline's content view passes the result to OpenPopup.
 */
#include "game/progress_views/ProgressViewScenes.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StoryScreenCommon.h"

namespace quorvel {

engine::GameObject* SceneCanvas(engine::Engine& engine) {
    engine::RectTransform* canvas = nullptr;
    switch (engine::SceneManager::Of(engine).ActiveSceneIndex()) {
        case kStoryLobbyScene:
            if (LobbySceneRoot* lobby = LobbySceneRoot::Instance.Get()) canvas = lobby->UICanvas();
            break;
        case kStoryGameScene:
            if (GameSceneRoot* game = GameSceneRoot::Instance.Get()) canvas = game->UICanvas();
            break;
        default: break;
    }
    // Also reached in the lobby or game scene when its root has no instance or no canvas.
    if (!canvas) engine::Debug::LogError("The active scene has no canvas for windows and popups");
    return canvas ? &canvas->GetGameObject() : nullptr;
}

}  // namespace quorvel
