/*
 * Runs an ending through the dream screen's stages and adds one more, a credits roll over a black
 * backdrop. The inherited ShowImageContent and RevealText do the first two stages, and the
 * override of OnShowUI_Text sends the second tap to OnShowUI_Credit. The roll reports its end
 * through EnableContinueButton, which arms the last tap, and LoadScene then carries on from the
 * application root.
 */
#include "game/scenes/EndViewUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/NotificationController.h"
#include "game/core/StoryScreenCommon.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kBlack{0, 0, 0, 1};

}  // namespace

void EndViewUIController::Setup(std::int32_t ID) {
    ShownID = ID;
    SetGameSceneFocus(false);
    const End& end = Table::End[ID];
    std::string bgm = end.BGM.Str();
    FillTexts(ID, end.Subtitle);
    if (Image_Content) Image_Content->SetSprite(engine::LoadSprite("History/" + end.Image));
    HideParts();
    StartRoutine(OnShowImageContent(bgm));
}

engine::Routine EndViewUIController::OnShowImageContent(std::string bgm) { return ShowImageContent(std::move(bgm)); }

void EndViewUIController::OnShowUI_Text() {
    RevealText([this] { OnShowUI_Credit(); });
}

void EndViewUIController::OnShowUI_Credit() {
    engine::GameObject* made = engine::Instantiate(GetEngine(), CreditsTemplatePath, &GetGameObject());
    UIEndCreditView* credits = made ? made->GetComponent<UIEndCreditView>() : nullptr;
    engine::RawImage* backdrop = GetGameObject().GetComponent<engine::RawImage>();
    // All three are needed below: the roll, a RawImage on this screen's own object to darken, and
    // the labels to fade. On failure a roll already made is destroyed and a tap is still offered,
    // so the player can reach the lobby.
    if (!credits || !backdrop || !HasParts()) {
        engine::Debug::LogError("EndViewUIController: no credits roll or backdrop; going on to the lobby", this);
        if (made) GetEngine().Destroy(*made);
        OfferTap([this] { OnCompleteShow_Credit(); });
        return;
    }
    CreditView = credits;
    engine::Ref<UIEndCreditView> view = credits;
    // The roll is made at its full size and waits below the bottom edge, so nothing of
    // it shows until it rises; the pause lets the black settle first.
    sequence_ = GetEngine().Tweens().CreateSequence();
    // Both labels and the backdrop change together for 0.5 s, then the interval adds 0.5 s, so
    // OnComplete triggers the roll about 1 s after the start.
    sequence_.Append(engine::TweenColor(*Text_Content, kClear, 0.5))
        .Join(engine::TweenColor(*Text_Title, kClear, 0.5))
        .Join(engine::TweenColor(*backdrop, kBlack, 0.5))
        .AppendInterval(0.5)
        .SetTarget(this)
        .OnStart([this, view] {
            if (!view) return;
            view->GetGameObject().SetSiblingIndex(1);
            view->EnableContinueButton = [this] {
                if (Text_Continue) Text_Continue->GetGameObject().SetActive(true);
                // The prompt stays shown while the screen covers.
                OnClick = [this] { OnCompleteShow_Credit(); };
            };
        })
        .OnComplete([view] {
            if (view && view->Animator) view->Animator->SetTrigger(UIEndCreditView::RollTrigger);
        });
}

void EndViewUIController::OnCompleteShow_Credit() {
    // Inside this class the name LoadScene means the ending's version, which hides the dream's and
    // goes to the lobby.
    if (SuperManager* root = SuperManager::Instance.Get()) root->StartRoutine(LoadScene(root));
}

engine::Routine EndViewUIController::LoadScene(engine::Ref<SuperManager> attachedObj) {
    if (!attachedObj) co_return;
    co_await attachedObj->TransitionController.FadeOut(eTransitionType::LightOrDark);
    // The Ref is tested again after the waits, since the root may go away while the routine is
    // suspended.
    if (!attachedObj) co_return;
    if (NotificationController* banner = NotificationController::Instance.Get()) {
        banner->Append(eNotificationType::ONEND, 0, 0);
    }
    co_await LoadSceneAndSetup(attachedObj, kStoryLobbyScene);
    if (attachedObj) co_await attachedObj->TransitionController.FadeIn(eTransitionType::Lighten);
}

}  // namespace quorvel
