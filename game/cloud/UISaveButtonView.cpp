/*
 * Wires up to four cloud buttons to their actions and runs the popups around them. Setup records
 * the scene, and that record decides which canvas the popups open on and whether the game scene's
 * focus has to be switched. Saving goes straight to the upload, while loading and showing or
 * entering a transfer code pass through OpenDialog first. Callbacks that need the view hold it as
 * a Ref and look it up when they run, because it may be gone by then. An accepted transfer code
 * only replaces the identity in use; fetching the progress is left to a later download.
 */
#include "game/cloud/UISaveButtonView.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cloud/CloudIdentity.h"
#include "game/cloud/CloudSaveController.h"
#include "game/core/RootUIController.h"
#include "game/localisation/LanguageManager.h"
#include "game/core/StoryScreenCommon.h"
#include "game/story/StoryText.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UIElement_Button.h"
#include "game/widgets/UISingleButtonMessage.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {
namespace {

using engine::Str;

// A missing button or one without a text is passed over, so a piece may leave its buttons
// unlabelled.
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
    // Taken once: Canvas and InGame go by this value, not by the scene active at the time of a
    // click.
    sceneIndex_ = engine::SceneManager::Of(GetEngine()).ActiveSceneIndex();
    std::vector<UIElement_Button*> buttons;
    // Inactive children count too, so a hidden button does not shift the places of those after it.
    GetGameObject().GetComponentsInChildren<UIElement_Button>(buttons, engine::IncludeInactive::Yes);
    if (buttons.size() < 2) {
        engine::Debug::LogError("UISaveButtonView: needs two UIElement_Button children (save, then load)", this);
        return;
    }
    struct Wiring {
        engine::Ref<UIElement_Button>* Kept;
        std::int32_t LabelText;
        void (UISaveButtonView::*Action)();
    };
    // The order of the rows is the contract with the piece: the button found at place i gets row
    // i. With three buttons the loop stops after the third row and enterCodeButton_ stays null.
    const Wiring wiring[] = {{&saveButton_, SaveLabelText, &UISaveButtonView::OnClick_Save},
                             {&loadButton_, LoadLabelText, &UISaveButtonView::OnClick_Load},
                             {&showCodeButton_, ShowCodeLabelText, &UISaveButtonView::OnClick_ShowTransferCode},
                             {&enterCodeButton_, EnterCodeLabelText, &UISaveButtonView::OnClick_EnterTransferCode}};
    engine::Ref<UISaveButtonView> self = this;
    for (std::size_t i = 0; i < std::size(wiring) && i < buttons.size(); ++i) {
        *wiring[i].Kept = buttons[i];
        Label(buttons[i], wiring[i].LabelText);
        // Without this, a second Setup would leave two listeners and run the action twice per
        // click.
        buttons[i]->OnClick.RemoveAllListeners();
        // The action is captured by value, since the wiring table ends with this call.
        buttons[i]->OnClick.AddListener([self, action = wiring[i].Action] {
            if (UISaveButtonView* view = self.Get()) (view->*action)();
        });
    }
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

// Does nothing in the lobby, so callers need not ask which scene they serve.
void UISaveButtonView::SetFocus(bool focus) const {
    if (!InGame()) return;
    if (GameSceneRoot* game = GameSceneRoot::Instance.Get()) game->OnComponentFocus(focus);
}

UIPopupMessage* UISaveButtonView::OpenBusy() {
    engine::GameObject* canvas = Canvas();
    // Checked before the focus is taken, so a scene without a canvas keeps its state.
    if (!canvas) return nullptr;
    SetFocus(false);
    return OpenPopup<UIPopupMessage>(GetEngine(), canvas, {std::string(ProcessingText)});
}

void UISaveButtonView::OnClick_Save() {
    // Without a canvas no upload starts at all, rather than one that runs with nothing on screen.
    if (!Canvas()) return;
    engine::Ref<UIPopupMessage> busy = OpenBusy();
    CloudSaveController::Create(GetEngine())->UploadUserGameData([busy] { Dismiss(busy); });
}

void UISaveButtonView::KeepOnBackKey(UIPopupMessage& popup, OnESCAction& close) const {
    const bool inGame = InGame();
    // Captures the scene flag instead of the view, so closing the popup still gives the focus back
    // when the view is gone.
    close = MakePopupCloseHandler(popup, [inGame] {
        if (!inGame) return;
        if (GameSceneRoot* game = GameSceneRoot::Instance.Get()) game->OnComponentFocus(true);
    });
    // The casts give both branches the one base type that the conditional expression needs.
    RootUIController* root = inGame ? static_cast<RootUIController*>(GameSceneRoot::Instance.Get())
                                    : static_cast<RootUIController*>(LobbySceneRoot::Instance.Get());
    if (root && root->OnESCActionStack) root->OnESCActionStack->push(close);
}

UITwoButtonMessage* UISaveButtonView::OpenDialog(std::string message, std::string goLabel, std::function<void()> onGo,
                                                 std::string cancelLabel, std::function<void()> onCancel) {
    engine::GameObject* canvas = Canvas();
    if (!canvas) return nullptr;
    SetFocus(false);
    // The buttons' actions must exist before the popup does, but the close handler can only be
    // made from the finished popup. Both actions therefore share this empty holder, which
    // KeepOnBackKey fills after the popup is open; until then the check inside them skips it.
    auto close = std::make_shared<OnESCAction>();
    // Closing comes first because it returns the focus to the game scene. If onGo opens another
    // popup, that one then takes the focus away again; in the reverse order the game would be
    // focused beneath it.
    PopupAction go = [close, onGo = std::move(onGo)] {
        if (*close) (*close)();
        if (onGo) onGo();
    };
    PopupAction cancel = [close, onCancel = std::move(onCancel)] {
        if (*close) (*close)();
        if (onCancel) onCancel();
    };
    auto* popup = OpenPopup<UITwoButtonMessage>(GetEngine(), canvas,
                                                {std::move(message), std::move(goLabel), go, std::move(cancelLabel), cancel});
    if (!popup) {
        // No popup means no close handler to undo the SetFocus(false) above, so it is undone here.
        SetFocus(true);
        return nullptr;
    }
    KeepOnBackKey(*popup, *close);
    return popup;
}

void UISaveButtonView::OnClick_Load() {
    engine::Ref<UISaveButtonView> self = this;
    OpenDialog(StoryText(ConfirmQuestionText), StoryText(ConfirmGoText), [self] {
        if (UISaveButtonView* view = self.Get()) view->StartDownload();
    }, StoryText(ConfirmCancelText));
}

// Uses the same shared close holder as OpenDialog, with a single button. Without a canvas the
// message is dropped.
void UISaveButtonView::Tell(std::string message) {
    engine::GameObject* canvas = Canvas();
    if (!canvas) return;
    SetFocus(false);
    auto close = std::make_shared<OnESCAction>();
    PopupAction ok = [close] {
        if (*close) (*close)();
    };
    auto* popup = OpenPopup<UISingleButtonMessage>(GetEngine(), canvas, {std::move(message), StoryText(OkText), ok});
    if (!popup) return SetFocus(true);
    KeepOnBackKey(*popup, *close);
}

void UISaveButtonView::OnClick_ShowTransferCode() {
    engine::Ref<UISaveButtonView> self = this;
    // Whoever sees the code can act as this player: the player confirms first.
    OpenDialog(StoryText(ShowCodeQuestionText), StoryText(ConfirmGoText), [self] {
        if (UISaveButtonView* view = self.Get()) view->ShowTransferCode();
    }, StoryText(ConfirmCancelText));
}

void UISaveButtonView::ShowTransferCode() {
    // The secret is ensured before the code is asked for, so that a new device has one to show.
    CloudIdentity& identity = CloudIdentity::Current();
    // A device that never uploaded gets its secret now; its next upload binds the copy.
    identity.EnsureSecret(CloudIdentity::Folder());
    const std::optional<std::string> code = identity.TransferCode();
    if (!code) return Tell(StoryText(NoCodeText));
    // Spaces between the groups let the label wrap and the player read it aloud.
    std::string shown = *code;
    std::replace(shown.begin(), shown.end(), '-', ' ');
    engine::Engine* engine = &GetEngine();
    // The first button copies the code with its dashes, not the spaced form on screen. It captures
    // the engine rather than the view, so copying does not depend on the view. The second button
    // only closes.
    OpenDialog(Str(StoryText(CodeIntroText), "\n\n", shown), StoryText(CopyText),
               [engine, copied = *code] { engine::Clipboard::Of(*engine).Set(copied); }, StoryText(OkText));
}

void UISaveButtonView::OnClick_EnterTransferCode() {
    engine::Ref<UISaveButtonView> self = this;
    // The field goes with the popup before the button's action runs: its text is kept here.
    auto typed = std::make_shared<std::string>();
    // The empty lines under the question make the field's room.
    UITwoButtonMessage* popup = OpenDialog(Str(StoryText(EnterCodeQuestionText), "\n\n\n"), StoryText(OkText), [self, typed] {
        if (UISaveButtonView* view = self.Get()) view->UseTransferCode(*typed);
    }, StoryText(ConfirmCancelText));
    if (!popup || !popup->RectTransform_Background) return;
    // The field sits between the question and the buttons, just above the buttons.
    engine::Engine& engine = GetEngine();
    float above = 300;
    if (popup->Button_01) {
        if (engine::RectTransform* button = engine::RectTransform::Of(popup->Button_01->GetGameObject())) {
            // The button's upper edge plus 70: at Y 100, height 120 and pivot 0.5 this is 100 + 60
            // + 70 = 230. The result is used from the background's bottom edge, so it counts on
            // the button being anchored there too.
            above = button->AnchoredPosition().Y + button->SizeDelta().Y * (1 - button->Pivot().Y) + 70;
        }
    }
    engine::GameObject& box = engine.CreateObject("TransferCodeField", &popup->RectTransform_Background->GetGameObject());
    engine::RectTransform& rect = engine::RectTransform::Ensure(box);
    // Both anchors are the bottom centre, so the size below is the field's full size and does not
    // follow the background's.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetSizeDelta({660, 100});
    rect.SetAnchoredPosition({0, above});
    box.AddComponent<engine::Image>().SetColor({0.93f, 0.93f, 0.95f, 1});
    engine::GameObject& labelObject = engine.CreateObject("TransferCodeText", &box);
    engine::RectTransform& labelRect = engine::RectTransform::Ensure(labelObject);
    labelRect.SetAnchors({0, 0}, {1, 1});
    // The anchors stretch the label over the box, so this is a difference in size: 660 - 24 = 636
    // wide and the full 100 high.
    labelRect.SetSizeDelta({-24, 0});
    auto& label = labelObject.AddComponent<engine::Text>();
    ApplyGlobalFont(&label);
    label.SetFontSize(30);
    label.SetBestFit(true);
    label.SetMinFontSize(16);
    label.Alignment = engine::TextAnchor::MiddleCenter;
    label.SetColor({0.15f, 0.15f, 0.2f, 1});
    // Lets a click on the text reach the box, which carries the input field.
    label.RaycastTarget = false;
    auto& input = box.AddComponent<engine::InputField>();
    input.TextComponent = &label;
    input.Placeholder = "XXXXX-XXXXX-XXXXX-…";
    input.CharacterLimit = 80;
    input.Kind = engine::TextEntryKind::Code;
    // The range test must come first, as std::isalnum is undefined for values beyond an unsigned
    // char. An accented letter such as U+00E9 (233) is refused by it. Dashes and spaces are both
    // let in, the two ways a code is grouped when shown or copied.
    input.Accept = [](char32_t c) { return (c < 128 && std::isalnum(static_cast<int>(c))) || c == '-' || c == ' '; };
    // Mirrors the field on each change. If nothing is typed, the string stays empty and is passed
    // on as such.
    input.OnValueChanged.AddListener([typed, field = engine::Ref<engine::InputField>(&input)] {
        if (engine::InputField* live = field.Get()) *typed = live->GetText();
    });
    input.Focus();
}

void UISaveButtonView::UseTransferCode(const std::string& code) {
    std::optional<CloudIdentity> taken = CloudIdentity::FromTransferCode(code);
    if (!taken) return Tell(StoryText(CodeRefusedText));
    // The other device's id and secret, from a count of 0: the download brings its counter.
    if (!taken->Keep(CloudIdentity::Folder())) return Tell(StoryText(CodeRefusedText));
    CloudIdentity::Current() = *taken;
    engine::Debug::Log("Cloud save: a transfer code from another device is in use");
    Tell(StoryText(CodeAcceptedText));
}

void UISaveButtonView::StartDownload() {
    // May be null when no popup could open; the download runs all the same, and Dismiss then finds
    // nothing to destroy.
    engine::Ref<UIPopupMessage> busy = OpenBusy();
    CloudSaveController::Create(GetEngine())->DownloadUserGameData([busy] { Dismiss(busy); });
}

}  // namespace quorvel
