/*
 * Fills the lobby's title block for the current day, prepares its slide-in animation and takes the
 * player from the lobby to the game scene. Setup sets fonts and texts, wires the start button and
 * builds the sequence in ANIM_MOVEIN. A press holds the lobby, stops the music and starts
 * LoadScene on the application root, which fades out, loads the scene and then sets up its root.
 */
#include "game/scenes/UITitleStackView.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/RootUIController.h"
#include "game/core/SoundController.h"
#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/progress_views/CheckpointRestart.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/state/GameData.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

constexpr double kMoveSeconds = 1.0;
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr int kGameScene = 2;

std::string Text(std::int32_t id) { return LanguageManager::Instance ? LanguageManager::Instance->GetContent(id) : ""; }

// Null for a missing component, which SetAnchoredX and the tween set-up below both accept.
engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? engine::RectTransform::Of(component->GetGameObject()) : nullptr;
}

void SetAnchoredX(engine::RectTransform* rect, float x) {
    if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().Y});
}

// Appends the first tween, joins the later ones: all start together.
void Together(engine::Sequence& sequence, bool& first, const engine::Tween& tween) {
    if (first) {
        sequence.Append(tween);
    } else {
        sequence.Join(tween);
    }
    first = false;
}

}  // namespace

UITitleStackView* UITitleStackView::Setup() {
    const std::int32_t key = GameData::Data_Date();
    SuperManager* root = SuperManager::Instance.Get();
    for (engine::Text* label : {Text_Title.Get(), Text_Subtitle.Get()}) {
        if (label && root && root->GlobalFont) label->SetFont(root->GlobalFont);
    }
    // A day without a record is logged and leaves both labels empty; the button and animation are
    // still set up.
    const LobbyDialog* dialog = Table::LobbyDialog.Find(key);
    if (!dialog) engine::Debug::LogError(engine::Str("UITitleStackView: no lobby texts for day ", key), this);
    if (Text_Title) Text_Title->SetText(dialog ? Text(dialog->Title) : "");
    if (Text_Subtitle) {
        Text_Subtitle->SetText(dialog ? Text(dialog->Subtitle) : "");
        if (engine::RectTransform* rect = RectOf(Text_Subtitle.Get())) {
            // The width is fixed first so that the preferred height is measured for text wrapped
            // at 900; a preferred height of 240 then gives a box 340 high.
            rect->SetSizeDelta({900, rect->SizeDelta().Y});
            rect->SetSizeDelta({900, Text_Subtitle->PreferredHeight() + 100});
        }
    }
    if (Button_Start) {
        // The listener holds a reference to the button and not to this view, so it can check that
        // the button still exists.
        engine::Ref<UIElement_Button> button = Button_Start;
        Button_Start->OnClick.RemoveAllListeners();
        Button_Start->OnClick.AddListener([button] {
            // A press is ignored while a checkpoint restart or another departure from the lobby is
            // under way.
            if (CheckpointRestart::Running() || LobbySceneRoot::Leaving()) return;
            if (LobbySceneUIController* lobby = LobbySceneUIController::Instance.Get()) lobby->HoldForSceneChange();
            // Turned off before the routine starts, so a second press cannot begin a second load.
            if (button) button->SetInteractable(false);
            if (SoundController* sound = SoundController::Instance.Get()) sound->StopBGM();
            if (SuperManager* app = SuperManager::Instance.Get()) {
                // Runs on the application root because this view belongs to the scene being left,
                // and the routine has to go on after the load.
                app->StartRoutine(LoadScene());
            } else {
                engine::Debug::LogError("UITitleStackView: no application root to leave the lobby with");
            }
        });
    }

    engine::Ref<UITitleStackView> me(this);
    engine::Graphic* startGraphic = Button_Start ? Button_Start->TargetGraphic.Get() : nullptr;
    ANIM_MOVEIN = GetEngine().Tweens().CreateSequence();
    // The starting positions and clear colours are applied when the sequence starts, not during
    // Setup. The reference guards against the view having been destroyed by then.
    ANIM_MOVEIN.SetTarget(this).OnStart([me] {
        if (!me) return;
        if (me->Text_Title) me->Text_Title->SetColor(kClear);
        if (me->Button_Start && me->Button_Start->TargetGraphic) me->Button_Start->TargetGraphic->SetColor(kClear);
        SetAnchoredX(RectOf(me->Text_Title.Get()), -245);
        SetAnchoredX(me->RectTransform_GuideLine.Get(), -250);
        SetAnchoredX(RectOf(me->Text_Subtitle.Get()), -245);
        SetAnchoredX(RectOf(me->Button_Start.Get()), -450);
    });
    // Turned false by the first tween added, so whichever part exists first opens the sequence and
    // the others run beside it.
    bool first = true;
    if (engine::RectTransform* rect = RectOf(Text_Title.Get())) Together(ANIM_MOVEIN, first, engine::TweenAnchoredX(*rect, 490, kMoveSeconds));
    if (Text_Title) Together(ANIM_MOVEIN, first, engine::TweenColor(*Text_Title, kWhite, kMoveSeconds));
    if (RectTransform_GuideLine) Together(ANIM_MOVEIN, first, engine::TweenAnchoredX(*RectTransform_GuideLine, 500, kMoveSeconds));
    if (engine::RectTransform* rect = RectOf(Text_Subtitle.Get())) Together(ANIM_MOVEIN, first, engine::TweenAnchoredX(*rect, 490, kMoveSeconds));
    if (Text_Subtitle) {
        // The subtitle fades in to the colour it has now, while the title and button graphic end
        // in white.
        const engine::Color resting = Text_Subtitle->GetColor();
        Together(ANIM_MOVEIN, first, engine::TweenColor(*Text_Subtitle, resting, kMoveSeconds).From(kClear));
    }
    if (engine::RectTransform* rect = RectOf(Button_Start.Get())) Together(ANIM_MOVEIN, first, engine::TweenAnchoredX(*rect, 0, kMoveSeconds));
    if (startGraphic) Together(ANIM_MOVEIN, first, engine::TweenColor(*startGraphic, kWhite, kMoveSeconds));
    // With no part to animate, an empty interval still gives the sequence its usual one second.
    if (first) ANIM_MOVEIN.AppendInterval(kMoveSeconds);
    return this;
}

engine::Routine UITitleStackView::LoadScene() {
    engine::Ref<SuperManager> root = SuperManager::Instance;
    if (!root) co_return;
    // Waits for the fade to finish, so the change of scene happens behind it.
    co_await root->TransitionController.FadeOut(eTransitionType::GreyscaleAverage);
    if (SoundController* sound = SoundController::Instance.Get()) sound->StopBGM();
    engine::Engine& engine = root->GetEngine();
    engine::SceneLoad load = engine::SceneManager::Of(engine).LoadSceneAsync(kGameScene);
    // Holds its own copy of the load handle, which is asked again until the load is done.
    auto loaded = [load] { return load.IsDone(); };
    co_await engine::WaitUntil{loaded};
    // Looked up only after the load, so that the root found is the new scene's and not the
    // lobby's.
    if (RootUIController* scene = ActiveSceneRoot(engine)) {
        scene->Setup();
    } else {
        engine::Debug::LogError("UITitleStackView: the game scene has no scene root");
    }
}

}  // namespace quorvel
