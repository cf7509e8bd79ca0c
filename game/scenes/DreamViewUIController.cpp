/*
 * Plays a picture, then its title and text, waiting for a tap after each, and then leaves for the
 * game scene. Control passes through OnClick: a routine or tween ends by calling OfferTap, which
 * stores the next step, and OnPointerClick takes it out and runs it. The stages share the labels,
 * the picture and sequence_, so each one finishes before the next tap is offered.
 * EndViewUIController reuses them by overriding OnShowUI_Text.
 */
#include "game/scenes/DreamViewUIController.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/scenes/ReviewRequest.h"
#include "game/core/StoryScreenCommon.h"
#include "game/state/GameData.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

constexpr engine::Color kClear{0, 0, 0, 0};
// Text id of the continue prompt.

void SetShown(engine::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

}  // namespace

bool DreamViewUIController::HasParts() const {
    return Image_Background && Image_Content && Text_Title && Text_Content && Text_Continue && Button_Continue;
}

void DreamViewUIController::Setup(std::int32_t ID) {
    ShownID = ID;
    SetGameSceneFocus(false);
    const Dream& dream = Table::Dream[ID];
    FillTexts(ID, dream.Subtitle);
    if (Image_Content) Image_Content->SetSprite(engine::LoadSprite(Table::SourceList[dream.Image].Image));
    HideParts();
    StartRoutine(OnShowImageContent());
}

void DreamViewUIController::FillTexts(std::int32_t titleId, std::int32_t contentId) {
    ApplyScreenText(Text_Title.Get(), titleId, "Text_Title");
    ApplyScreenText(Text_Content.Get(), contentId, "Text_Content");
    ApplyScreenText(Text_Continue.Get(), ContinuePromptText(), "Text_Continue");
    // The height is read after the text is applied, because PreferredHeight follows the text; the
    // width stays as it was.
    if (Text_Content) {
        if (engine::RectTransform* rect = engine::RectTransform::Of(Text_Content->GetGameObject())) {
            rect->SetSizeDelta({rect->SizeDelta().X, Text_Content->PreferredHeight()});
        }
    }
}

void DreamViewUIController::HideParts() {
    SetShown(Image_Background.Get(), false);
    SetShown(Image_Content.Get(), false);
    SetShown(Text_Title.Get(), false);
    SetShown(Text_Content.Get(), false);
    SetShown(Text_Continue.Get(), false);
    if (Button_Continue) Button_Continue->SetInteractable(false);
}

// Date 1 picks FirstDayMusic; any other value, such as 2, picks LaterDayMusic.
engine::Routine DreamViewUIController::OnShowImageContent() {
    return ShowImageContent(GameData::Data_Date() == 1 ? FirstDayMusic : LaterDayMusic);
}

// bgm is taken by value so that the coroutine frame owns it and no caller's string has to outlive
// the routine. Without a SuperManager both dissolves are skipped and the picture simply appears.
engine::Routine DreamViewUIController::ShowImageContent(std::string bgm) {
    GameData::Data_Music("");
    PlayScreenMusic(bgm, false);
    engine::Ref<SuperManager> root = SuperManager::Instance;
    if (root) co_await root->TransitionController.FadeOut(eTransitionType::Dissolve);
    // Switched on between the two fades, while the cover hides the change.
    SetShown(Image_Background.Get(), true);
    SetShown(Image_Content.Get(), true);
    if (root) co_await root->TransitionController.FadeIn(eTransitionType::Dissolve);
    co_await engine::WaitForSeconds{1};
    // The call is virtual, so on an ending screen this tap reaches the ending's own OnShowUI_Text.
    OfferTap([this] { OnShowUI_Text(); });
}

void DreamViewUIController::OfferTap(std::function<void()> next) {
    SetShown(Text_Continue.Get(), true);
    OnClick = [this, next = std::move(next)] {
        SetShown(Text_Continue.Get(), false);
        next();
    };
}

void DreamViewUIController::OnShowUI_Text() {
    RevealText([] {
        if (SuperManager* root = SuperManager::Instance.Get()) root->StartRoutine(LoadScene(root));
    });
}

void DreamViewUIController::RevealText(std::function<void()> nextTap) {
    if (!HasParts()) {
        engine::Debug::LogError("DreamViewUIController: the template lacks a part", this);
        return;
    }
    // Read now, because OnStart sets both labels to clear and the tweens need the earlier colours
    // as their targets.
    const engine::Color titleColor = Text_Title->GetColor();
    const engine::Color contentColor = Text_Content->GetColor();
    sequence_ = GetEngine().Tweens().CreateSequence();
    // Timeline from the tap: 1 s of delay, 1 s for the picture to fade, then 0.5 s for both labels
    // together through Join, so the prompt returns after about 2.5 s.
    sequence_.Append(engine::TweenColor(*Image_Content, kClear, 1))
        .Append(engine::TweenColor(*Text_Title, titleColor, 0.5))
        .Join(engine::TweenColor(*Text_Content, contentColor, 0.5))
        .SetDelay(1)
        .SetTarget(this)
        .OnStart([this] {
            SetShown(Text_Continue.Get(), false);
            Button_Continue->SetInteractable(false);
            SetShown(Text_Title.Get(), true);
            SetShown(Text_Content.Get(), true);
            Text_Title->SetColor(kClear);
            Text_Content->SetColor(kClear);
        })
        .OnComplete([this, nextTap = std::move(nextTap)] { OfferTap(nextTap); });
}

// Static and run on the root, it touches no member of the screen, so it can go on when the scene
// change removes that screen. The Ref is tested again after the fade because the root may be gone
// by then.
engine::Routine DreamViewUIController::LoadScene(engine::Ref<SuperManager> attachedObj) {
    if (!attachedObj) co_return;
    co_await attachedObj->TransitionController.FadeOut(eTransitionType::LightOrDark);
    if (!attachedObj) co_return;
    // The callback starts a fresh LoadScene, which covers the screen anew and reaches the scene
    // load once ReviewRequestDue returns false.
    if (ReviewRequestDue(GameData::Data_Date())) {
        engine::Ref<SuperManager> root = attachedObj;
        auto again = [root] {
            if (root) root->StartRoutine(LoadScene(root));
        };
        if (OpenReviewRequest(attachedObj->GetEngine(), &attachedObj->GetGameObject(), again)) {
            // The cover lies over every canvas: lift it so that the request can be read.
            co_await attachedObj->TransitionController.FadeIn(eTransitionType::LightOrDark);
            co_return;
        }
        engine::Debug::LogError("DreamViewUIController: the review request could not be shown; going on");
    }
    co_await LoadSceneAndSetup(attachedObj, kStoryGameScene);
}

void DreamViewUIController::OnPointerClick(engine::PointerEventData&) {
    if (!OnClick) return;
    // Moved out and cleared before the call, because the action may set OnClick itself through
    // OfferTap; clearing it afterwards would drop that new step.
    std::function<void()> action = std::move(OnClick);
    OnClick = nullptr;
    action();
}

}  // namespace quorvel
