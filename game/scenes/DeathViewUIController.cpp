/*
 * Fills the death screen, reveals it with one timed sequence and leaves it through the continue
 * button. Setup does the filling, wires the button and builds the sequence, whose callbacks keep
 * the button off until the reveal has ended. A press then goes through OnContinue to LoadScene, a
 * routine that runs on the application root and not on this screen.
 */
#include "game/scenes/DeathViewUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/NotificationController.h"
#include "game/core/SuperManager.h"
#include "game/core/StoryScreenCommon.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kBlack{0, 0, 0, 1};
// Text id of the continue prompt.

}  // namespace

void DeathViewUIController::Setup(std::int32_t ID) {
    ShownID = ID;
    PlayScreenMusic(Music, true);
    ApplyScreenText(Text_Title.Get(), ID, "Text_Title");
    ApplyScreenText(Text_Subtitle.Get(), Table::Death[ID].Subtitle, "Text_Subtitle");
    ApplyScreenText(Text_Continue.Get(), ContinuePromptText(), "Text_Continue");
    // The sequence and its callbacks use these parts without testing them again, so nothing is
    // wired or animated unless all five exist.
    if (!Text_Title || !Text_Subtitle || !Text_Continue || !Image_Background || !Button_Continue) {
        engine::Debug::LogError("DeathViewUIController: the template lacks a part; the screen stays as it is", this);
        return;
    }
    Button_Continue->OnClick.AddListener([this] { OnContinue(); });

    // The template's colours must be read before the tweens are built: From(kClear) applies at
    // once, and a later read would give clear as the colour to fade to.
    const engine::Color titleColor = Text_Title->GetColor();
    const engine::Color subtitleColor = Text_Subtitle->GetColor();
    engine::TweenManager& tweens = GetEngine().Tweens();
    reveal_ = tweens.CreateSequence();
    // Built with their start values, which apply at once.
    reveal_.Append(engine::TweenColor(*Image_Background, kBlack, 1).From(kClear))
        .Append(engine::TweenColor(*Text_Title, titleColor, 1).From(kClear).SetDelay(1))
        .Append(engine::TweenColor(*Text_Subtitle, subtitleColor, 1).From(kClear))
        .SetEase(engine::Ease::OutExpo)
        .SetDelay(1)
        .SetTarget(this)
        .OnStart([this] {
            Text_Title->SetColor(kClear);
            Text_Subtitle->SetColor(kClear);
            Text_Continue->GetGameObject().SetActive(false);
            Image_Background->SetColor(kClear);
            Button_Continue->SetInteractable(false);
        })
        .OnComplete([this] {
            Button_Continue->SetInteractable(true);
            Text_Continue->GetGameObject().SetActive(true);
        });
}

void DeathViewUIController::OnContinue() {
    // Switched off at the first press, so a second one cannot start another scene load.
    Button_Continue->SetInteractable(false);
    if (SuperManager* root = SuperManager::Instance.Get()) {
        root->StartRoutine(LoadScene());
    } else {
        engine::Debug::LogError("DeathViewUIController: no application root to leave with", this);
    }
}

// Static and free of this screen's members, so it can go on after the screen is gone.
engine::Routine DeathViewUIController::LoadScene() {
    engine::Ref<SuperManager> root = SuperManager::Instance;
    if (!root) co_return;
    // The screen is covered before the banner is queued and the scene is replaced, which hides the
    // change.
    co_await root->TransitionController.FadeOut(eTransitionType::LightOrDark);
    if (NotificationController* banner = NotificationController::Instance.Get()) {
        banner->Append(eNotificationType::ONDEATH, 0, 0);
    }
    co_await LoadSceneAndSetup(root, kStoryGameScene);
}

}  // namespace quorvel
