/*
 * Fills two sets of callbacks through which the game scene and the chat tab reach each other. The
 * scene's ChatLink gets functions bound to this chat view through a Ref, while the Screens hooks
 * that need the scene look up GameSceneUIController::Instance at each call and so follow a
 * reloaded scene. ConnectChatTab has to run before a conversation is started or saved.
 */
#include "game/scenes/GameSceneChatWiring.h"

#include "engine/core/GameObject.h"
#include "game/progress_views/ContentViewerUIController.h"
#include "game/scenes/DeathViewUIController.h"
#include "game/scenes/DreamViewUIController.h"
#include "game/scenes/EndViewUIController.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/story/ChatViewUIController.h"

namespace quorvel {

void ConnectChatTab(GameSceneUIController& scene) {
    auto* found = dynamic_cast<ChatViewUIController*>(scene.ChatViewport.Get());
    if (!found) return;
    engine::Ref<ChatViewUIController> chat(found);
    scene.ChatLink.StartConversation = [chat] {
        if (chat) chat->StartAddChatData(false);
    };
    scene.ChatLink.GetChatData = [chat] { return chat ? chat->GetChatData() : std::vector<GameChatData::Data>{}; };

    StoryScreens& screens = ChatViewUIController::Screens;
    // True only while the scene has focus and the chat is the selected tab; having no scene counts
    // as not focused.
    screens.IsChatFocused = [] {
        GameSceneUIController* game = GameSceneUIController::Instance.Get();
        return game && game->bIsFocusedOn && game->CurrentSelectedViewport == eSelectedViewportType::CHATVIEW;
    };
    // While the flag stays off, SaveRunningGame returns at once, so a later pause or quit writes
    // nothing.
    screens.StopSavingGame = [] {
        if (GameSceneUIController* game = GameSceneUIController::Instance.Get()) game->bSaveGameData = false;
    };
    screens.ScreenCanvas = []() -> engine::GameObject* {
        GameSceneUIController* game = GameSceneUIController::Instance.Get();
        return game && game->RectTransform_UICanvas ? &game->RectTransform_UICanvas->GetGameObject() : nullptr;
    };
    screens.SetupDeath = [](engine::GameObject& screen, std::int32_t id) {
        if (auto* view = screen.GetComponentInChildren<DeathViewUIController>(engine::IncludeInactive::Yes)) view->Setup(id);
    };
    // EndViewUIController derives from the dream controller, so a plain lookup could return
    // either; the loop sets up the first one that is not an ending.
    screens.SetupDream = [](engine::GameObject& screen, std::int32_t id) {
        std::vector<DreamViewUIController*> views;
        screen.GetComponentsInChildren(views, engine::IncludeInactive::Yes);
        for (DreamViewUIController* view : views) {
            if (!dynamic_cast<EndViewUIController*>(view)) {
                view->Setup(id);
                return;
            }
        }
    };
    screens.SetupEnd = [](engine::GameObject& screen, std::int32_t id) {
        if (auto* view = screen.GetComponentInChildren<EndViewUIController>(engine::IncludeInactive::Yes)) view->Setup(id);
    };
    screens.ShowImage = [](std::shared_ptr<const engine::Sprite> picture) {
        if (ContentViewerUIController* viewer = ContentViewerUIController::Instance.Get()) viewer->ShowImage(std::move(picture));
    };
}

}  // namespace quorvel
