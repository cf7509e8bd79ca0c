#include "game/cloud/UISaveButtonView.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cloud/CloudSaveController.h"
#include "game/core/RootUIController.h"
#include "game/localisation/LanguageManager.h"
#include "game/core/StoryScreenCommon.h"
#include "game/story/StoryText.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UIElement_Button.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {
namespace {

void Label(UIElement_Button* button, std::int32_t text) {
    if (!button || !button->Text) return;
    ApplyGlobalFont(button->Text.Get());
    button->Text->SetText(StoryText(text));
}

// Destroys the popup when it still exists.
void Dismiss(const engine::Ref<UIPopupMessage>& popup) {
    if (UIPopupMessage* live = popup.Get()) live->GetEngine().Destroy(live->GetGameObject());
}

}  // namespace

void UISaveButtonView::Setup() {
    sceneIndex_ = engine::SceneManager::Of(GetEngine()).ActiveSceneIndex();
    std::vector<UIElement_Button*> buttons;
    GetGameObject().GetComponentsInChildren<UIElement_Button>(buttons, engine::IncludeInactive::Yes);
    if (buttons.size() < 2) {
        engine::Debug::LogError("UISaveButtonView: needs two UIElement_Button children (save, then load)", this);
        return;
    }
    saveButton_ = buttons[0];
    loadButton_ = buttons[1];
    Label(buttons[0], SaveLabelText);
    Label(buttons[1], LoadLabelText);
    engine::Ref<UISaveButtonView> self = this;
    buttons[0]->OnClick.RemoveAllListeners();
    buttons[0]->OnClick.AddListener([self] {
        if (UISaveButtonView* view = self.Get()) view->OnClick_Save();
    });
    buttons[1]->OnClick.RemoveAllListeners();
    buttons[1]->OnClick.AddListener([self] {
        if (UISaveButtonView* view = self.Get()) view->OnClick_Load();
    });
}

bool UISaveButtonView::InGame() const { return sceneIndex_ == kStoryGameScene; }

engine::GameObject* UISaveButtonView::Canvas() const {
    engine::RectTransform* canvas = nullptr;
    if (sceneIndex_ == kStoryLobbyScene) {
        if (LobbySceneRoot* lobby = LobbySceneRoot::Instance.Get()) canvas = lobby->UICanvas();
    } else if (sceneIndex_ == kStoryGameScene) {
        if (GameSceneRoot* game = GameSceneRoot::Instance.Get()) canvas = game->UICanvas();
    }
    return canvas ? &canvas->GetGameObject() : nullptr;
}

void UISaveButtonView::SetFocus(bool focus) const {
    if (!InGame()) return;
    if (GameSceneRoot* game = GameSceneRoot::Instance.Get()) game->OnComponentFocus(focus);
}

UIPopupMessage* UISaveButtonView::OpenBusy() {
    engine::GameObject* canvas = Canvas();
    if (!canvas) return nullptr;
    SetFocus(false);
    return OpenPopup<UIPopupMessage>(GetEngine(), canvas, {std::string(ProcessingText)});
}

void UISaveButtonView::OnClick_Save() {
    if (!Canvas()) return;
    engine::Ref<UIPopupMessage> busy = OpenBusy();
    CloudSaveController::Create(GetEngine())->UploadUserGameData([busy] { Dismiss(busy); });
}

void UISaveButtonView::OnClick_Load() {
    engine::GameObject* canvas = Canvas();
    if (!canvas) return;
    SetFocus(false);
    auto close = std::make_shared<OnESCAction>();
    engine::Ref<UISaveButtonView> self = this;
    PopupAction go = [close, self] {
        if (*close) (*close)();
        if (UISaveButtonView* view = self.Get()) view->StartDownload();
    };
    PopupAction cancel = [close] {
        if (*close) (*close)();
    };
    auto* popup = OpenPopup<UITwoButtonMessage>(GetEngine(), canvas,
                                                {StoryText(ConfirmQuestionText), StoryText(ConfirmGoText), go,
                                                 StoryText(ConfirmCancelText), cancel});
    if (!popup) {
        SetFocus(true);
        return;
    }
    const bool inGame = InGame();
    *close = MakePopupCloseHandler(*popup, [inGame] {
        if (!inGame) return;
        if (GameSceneRoot* game = GameSceneRoot::Instance.Get()) game->OnComponentFocus(true);
    });
    RootUIController* root = inGame ? static_cast<RootUIController*>(GameSceneRoot::Instance.Get())
                                    : static_cast<RootUIController*>(LobbySceneRoot::Instance.Get());
    if (root && root->OnESCActionStack) root->OnESCActionStack->push(*close);
}

void UISaveButtonView::StartDownload() {
    engine::Ref<UIPopupMessage> busy = OpenBusy();
    CloudSaveController::Create(GetEngine())->DownloadUserGameData([busy] { Dismiss(busy); });
}

}  // namespace quorvel
