/*
 * Connects the lobby's buttons to their windows and prepares the panel's entrance. Setup collects
 * the buttons, and a button's position in that list decides its label and its action. The click
 * handlers look up their window only when pressed and log a warning if the scene has none. Setup
 * also builds the sequence that moves the panel and fades the buttons in, which its owner plays
 * later.
 */
#include "game/progress_views/UIButtonView.h"

#include <algorithm>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SoundController.h"
#include "game/progress_views/HistoryViewUIController.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/widgets/SettingViewUIController.h"
#include "game/story/StoryText.h"
#include "game/widgets/UIElement_Button.h"

namespace quorvel {
namespace {

constexpr double kMoveSeconds = 0.5;
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kWhite{1, 1, 1, 1};

// The sender is passed on because two buttons share this window.
void OpenHistory(const UIElement_Button* sender) {
    if (HistoryViewUIController* window = HistoryViewUIController::Instance.Get()) {
        window->ShowWindow(sender);
    } else {
        engine::Debug::LogWarning("UIButtonView: no history window in this scene");
    }
}

void OpenTimeline() {
    if (TimelineViewUIController* window = TimelineViewUIController::Instance.Get()) {
        window->ShowWindow();
    } else {
        engine::Debug::LogWarning("UIButtonView: no timeline window in this scene");
    }
}

void OpenSettings() {
    if (SettingViewUIController* window = SettingViewUIController::Instance.Get()) {
        window->ShowWindow();
    } else {
        engine::Debug::LogWarning("UIButtonView: no settings window in this scene");
    }
}

}  // namespace

UIButtonView* UIButtonView::Setup() {
    std::vector<UIElement_Button*> found;
    // Inactive buttons are included so that a hidden one does not shift the positions of those
    // after it.
    GetGameObject().GetComponentsInChildren(found, engine::IncludeInactive::Yes);
    // Keeps every button found, also those beyond the fourth, which get no label or handler.
    buttons_.assign(found.begin(), found.end());
    if (buttons_.size() < 4) {
        engine::Debug::LogError(engine::Str("UIButtonView: ", buttons_.size(), " buttons of the panel's four"), this);
    }
    // Caps the index at the four entries of LabelTexts; with three buttons found, the settings
    // action is the one left out.
    const std::size_t count = std::min<std::size_t>(buttons_.size(), 4);
    for (std::size_t i = 0; i < count; ++i) {
        UIElement_Button* button = buttons_[i].Get();
        if (button->Text) {
            ApplyGlobalFont(button->Text.Get());
            button->Text->SetText(StoryText(LabelTexts[i]));
        }
        // The handler keeps a Ref to its button rather than the raw pointer.
        engine::Ref<UIElement_Button> self = button;
        button->OnClick.AddListener([self, i] {
            if (SoundController* sound = SoundController::Instance.Get()) sound->Play_ButtonClick();
            // Positions 0 and 1 open the history, 2 the timeline and 3 the settings.
            if (i < 2) {
                OpenHistory(self.Get());
            } else if (i == 2) {
                OpenTimeline();
            } else {
                OpenSettings();
            }
        });
    }
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    if (rect) rect->SetAnchoredPosition({0, StartY});
    ANIM_MOVEIN = GetEngine().Tweens().CreateSequence();
    ANIM_MOVEIN.SetTarget(this);
    if (rect) {
        ANIM_MOVEIN.Append(engine::TweenAnchoredY(*rect, 0, kMoveSeconds));
    } else {
        // Stands in for the missing move, so the fades still have a step of 0.5 s to join.
        ANIM_MOVEIN.AppendInterval(kMoveSeconds);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (engine::Graphic* graphic = buttons_[i]->TargetGraphic.Get()) {
            // Joined to the move rather than appended, so all run at once; kClear is black as well
            // as transparent, so the tint brightens while the alpha rises.
            ANIM_MOVEIN.Join(engine::TweenColor(*graphic, kWhite, kMoveSeconds).From(kClear));
        }
    }
    return this;
}

}  // namespace quorvel
