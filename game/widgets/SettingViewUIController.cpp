/*
 * Runs the settings view both as a lobby window and as a game scene tab. Setup fills in the rows,
 * labels and cloud buttons from stored settings and leaves the view hidden. The window then moves
 * between ShowWindow and CloseUI, which share one tween and the closing_ flag, so that either can
 * interrupt or refuse the other. The tab uses neither: it is switched on and off directly.
 */
#include "game/widgets/SettingViewUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "game/widgets/CloudSaveButtons.h"
#include "game/core/AppPlatform.h"
#include "game/core/RootUIController.h"
#include "game/widgets/UILanguageDropdownView.h"
#include "game/state/UserData.h"
#include "game/story/StoryText.h"
#include "game/widgets/UIElement_Button.h"
#include "game/widgets/UISliderView.h"

namespace quorvel {
namespace {

constexpr int kLobbyScene = 1;
constexpr double kWindowSeconds = 0.3;
// The rows' fixed captions.
constexpr const char* kMusicCaption = "BGM";
constexpr const char* kSpeedCaption = "Text Speed";

// Labels may be unset, so callers pass theirs without checking.
void SetLabel(engine::Text* label, const std::string& text) {
    if (!label) return;
    ApplyGlobalFont(label);
    label->SetText(text);
}

// The template's reference, else the first component of the type below the view.
template <class T>
T* Row(engine::Ref<T>& field, engine::GameObject& view) {
    // The row found is written back to the field, so later readers of the view's fields get it
    // too. Inactive children count, because a row may be switched off while the view is being set
    // up.
    if (!field) field = view.GetComponentInChildren<T>(engine::IncludeInactive::Yes);
    return field.Get();
}

}  // namespace

void SettingViewUIController::Setup() {
    Instance = this;
    engine::RectTransform* rect = RectTransform();
    // Only the lobby window starts at scale 0, because ShowWindow grows it to 1. The tab is shown
    // by activation alone and would stay invisible at that scale.
    if (engine::SceneManager::Of(GetEngine()).ActiveSceneIndex() == kLobbyScene) {
        if (rect) {
            rect->SetAnchoredPosition({0, 0});
            rect->SetLocalScale({0, 0, 0});
        }
        SetLabel(Text_TopPanelText.Get(), StoryText(TitleText));
        if (Button_Close) {
            // The listener holds a reference that can be tested, so a click after the view is gone
            // does nothing.
            engine::Ref<SettingViewUIController> self(this);
            Button_Close->OnClick.AddListener([self] {
                if (self) self->CloseUI();
            });
        }
    }
    SetupRows();
    SetupCloudButtons();
    SetLabel(Text_Credit.Get(), StoryText(CreditText));
    SetLabel(Text_VersionCode.Get(), "v" + AppPlatform::Current().Device.AppVersion);
    // Hidden as OnComponentDisable hides it; the scene root shows the tab when chosen.
    GetGameObject().SetActive(false);
}

void SettingViewUIController::SetupRows() {
    engine::GameObject& view = GetGameObject();
    if (auto* music = Row(UIBGMSliderView, view)) music->Setup(kMusicCaption, UserData::BGMVolume());
    if (auto* effects = Row(UIEFMSliderView, view)) effects->Setup(StoryText(EffectText), UserData::EFMVolume());
    if (auto* speed = Row(UIGSSliderView, view)) speed->Setup(kSpeedCaption, UserData::GameSpeed());
    if (auto* language = Row(UILanguageDropdownView, view)) {
        // The labels and the selected index use the same numbering, option = stored value - 1: a
        // stored value of 12 selects option 11.
        language->Setup(StoryText(LanguageText), UILanguageDropdownView::OptionLabels(),
                        UILanguageDropdownView::OptionOf(UserData::LanguageSetting()));
    } else {
        engine::Debug::LogError("SettingViewUIController: the view has no language row", this);
    }
}

void SettingViewUIController::SetupCloudButtons() {
    auto* cloud = GetGameObject().GetComponentInChildren<CloudSaveButtons>(engine::IncludeInactive::Yes);
    if (!cloud) {
        engine::Debug::LogWarning("SettingViewUIController: the view has no cloud buttons", this);
        return;
    }
    std::vector<UIElement_Button*> buttons;
    cloud->GetGameObject().GetComponentsInChildren(buttons, engine::IncludeInactive::Yes);
    const int labels[] = {CloudSaveText, CloudLoadText};
    // Labels go to the buttons in the order the search returns them: the first gets text 85, the
    // second 86. The loop stops at the shorter of the two lists, so a third button keeps its own
    // label and a single button gets only 85.
    for (std::size_t i = 0; i < buttons.size() && i < std::size(labels); ++i) {
        SetLabel(buttons[i]->Text.Get(), StoryText(labels[i]));
    }
    cloud->Setup();
}

void SettingViewUIController::ShowWindow() {
    // A window already open or opening is left alone, which also keeps a second back-key handler
    // off the stack. One that is still closing passes and is opened again.
    if (GetGameObject().ActiveSelf() && !closing_) return;
    // The closing tween must stop before the new one starts, as both drive the same scale and the
    // closing one ends by hiding the view.
    windowTween_.Kill();
    closing_ = false;
    GetGameObject().SetActive(true);
    engine::Ref<SettingViewUIController> self(this);
    if (engine::RectTransform* rect = RectTransform()) {
        windowTween_ = engine::TweenScale(*rect, {1, 1, 1}, kWindowSeconds)
                           .SetEase(engine::Ease::OutExpo)
                           .SetTarget(this)
                           .OnComplete([self] {
                               if (!self) return;
                               auto* scroll = self->GetGameObject().GetComponentInChildren<engine::ScrollRect>();
                               if (scroll) scroll->SetNormalizedPosition({1, 1});
                           });
    }
    if (RootUIController* root = ActiveSceneRoot(GetEngine()); root && root->OnESCActionStack) {
        // Closing with the button leaves this handler on the stack. It then returns false, as it
        // does when the view no longer exists.
        root->OnESCActionStack->push([self] { return self && self->CloseUI(); });
    }
}

bool SettingViewUIController::CloseUI() {
    if (!GetGameObject().ActiveSelf() || closing_) return false;
    windowTween_.Kill();
    engine::RectTransform* rect = RectTransform();
    // Without a rectangle there is nothing to scale, so the view is hidden at once and closing_
    // stays false.
    if (!rect) {
        GetGameObject().SetActive(false);
        return true;
    }
    // Stays set for the 0.3 s of the tween, while the object is still active. During that time a
    // second CloseUI returns false and ShowWindow may reverse the closing.
    closing_ = true;
    engine::Ref<SettingViewUIController> self(this);
    windowTween_ = engine::TweenScale(*rect, {0, 0, 0}, kWindowSeconds)
                       .SetEase(engine::Ease::InExpo)
                       .SetTarget(this)
                       .OnComplete([self] {
                           if (!self) return;
                           self->closing_ = false;
                           self->GetGameObject().SetActive(false);
                       });
    return true;
}

void SettingViewUIController::OnComponentEnable() { GetGameObject().SetActive(true); }

void SettingViewUIController::OnComponentDisable() { GetGameObject().SetActive(false); }

}  // namespace quorvel
