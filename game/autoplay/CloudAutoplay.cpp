/*
 * Drives one cloud upload or download through the game's own buttons and reports each stage as a
 * line of text. The constructor hooks the static CloudSaveController::Observer, then AfterFrame
 * takes at most one step per call: open the settings, press the button, confirm (downloads only)
 * and wait. The result comes through the observer, not from the screen. Finish is the single way
 * out, reached from the observer, a missing widget or the time limit.
 */
#include "game/autoplay/CloudAutoplay.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/cloud/UISaveButtonView.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/PrologueViewUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/widgets/SettingViewUIController.h"
#include "game/core/StoryScreenCommon.h"
#include "game/widgets/UIElement_Button.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {
namespace {

// Real seconds an exchange may take before the run gives up (past the client's time-outs).
constexpr double kLimitSeconds = 90;

// Steady time doesn't jump when the system clock is set. Its zero point is arbitrary, so only
// differences between two calls mean anything.
double RealNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Keeps a report on one line: "a\nb" becomes "a / b".
std::string OneLine(std::string text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, " / ");
    return text;
}

UISaveButtonView* FindButtons(engine::Engine& engine) {
    return engine::SceneManager::Of(engine).FindInActiveScene<UISaveButtonView>(engine::IncludeInactive::Yes);
}

}  // namespace

CloudAutoplay::CloudAutoplay(engine::Engine& engine, Action action, std::function<void(const std::string&)> report)
    : engine_(engine), action_(action), report_(std::move(report)) {
    // The limit runs from here, so time spent waiting for a scene or a prologue counts too.
    startedAt_ = RealNow();
    // The callback captures this, and Observer is one shared slot: a second instance would take it
    // over from the first, so run one at a time.
    CloudSaveController::Observer = [this](const CloudSaveController::Outcome& outcome) {
        const char* verb = outcome.Upload ? "upload" : "download";
        Finish(outcome.Code == ResultCode::SUCCESS,
               engine::Str("== cloud ", verb, ": ", OneLine(outcome.Message), " (", ResultCodeText(outcome.Code), ")"));
    };
}

// Unhooks the callback, which would otherwise point at a destroyed object.
CloudAutoplay::~CloudAutoplay() { CloudSaveController::Observer = {}; }

std::optional<CloudAutoplay::Action> CloudAutoplay::Parse(const std::string& word) {
    if (word == "upload") return Action::Upload;
    if (word == "download") return Action::Download;
    return std::nullopt;
}

bool CloudAutoplay::SceneReady(engine::Engine& engine) {
    const int scene = engine::SceneManager::Of(engine).ActiveSceneIndex();
    return (scene == kStoryGameScene && GameSceneUIController::Instance) ||
           (scene == kStoryLobbyScene && LobbySceneUIController::Instance);
}

void CloudAutoplay::AfterFrame() {
    if (finished_) return;
    // Counts frames within the current step; the steps that read it rely on the one before having
    // zeroed it.
    ++frames_;
    // Tested before the switch so that it covers every step. Waiting has no other end if no
    // outcome arrives.
    if (RealNow() - startedAt_ > kLimitSeconds) {
        Finish(false, "-- cloud exchange gave up: no answer in time");
        return;
    }
    switch (step_) {
        case Step::Open: {
            if (!SceneReady(engine_)) return;
            // A chapter's prologue lies over the tabs: it is tapped away first, as a player
            // would, so that the settings and the cloud's popups show over the game.
            if (PrologueViewUIController* prologue = PrologueViewUIController::Instance.Get()) {
                if (prologue->Button_Continue && prologue->Button_Continue->IsInteractable()) {
                    prologue->Button_Continue->OnClick.Invoke();
                }
                // Returns even after a press: the prologue is looked up again next frame, and the
                // run moves on only once its Instance is empty.
                return;
            }
            report_("> settings");
            if (GameSceneUIController* game = GameSceneUIController::Instance.Get()) {
                // Through the tab bar, as a tap would, so that the bar marks the tab too.
                auto* tabs = game->GetGameObject().GetComponentInChildren<UITabBarView>();
                if (tabs && tabs->Button_ShowSettingView) {
                    tabs->Button_ShowSettingView->Press();
                } else {
                    game->ShowSelectedView(eSelectedViewportType::SETTINTGVIEW);
                }
            } else if (SettingViewUIController* settings = SettingViewUIController::Instance.Get()) {
                settings->ShowWindow();
            }
            step_ = Step::Press;
            frames_ = 0;
            return;
        }
        // The first visit sees frames_ at 1, so the buttons are looked up on the 40th frame.
        case Step::Press: {
            // Let the tab slide or the window open.
            if (frames_ < 40) return;
            UISaveButtonView* view = FindButtons(engine_);
            UIElement_Button* button = view ? (action_ == Action::Upload ? view->SaveButton() : view->LoadButton()) : nullptr;
            if (!button) {
                Finish(false, "-- no cloud buttons in the settings");
                return;
            }
            report_(action_ == Action::Upload ? "> cloud upload" : "> cloud download");
            button->OnClick.Invoke();
            // Only a download asks first. An outcome reported during Invoke() has already set
            // Done, which this overwrites; that does no harm because AfterFrame tests finished_,
            // not step_.
            step_ = action_ == Action::Upload ? Step::Waiting : Step::Confirm;
            frames_ = 0;
            return;
        }
        case Step::Confirm: {
            UITwoButtonMessage* confirmation =
                engine::SceneManager::Of(engine_).FindInActiveScene<UITwoButtonMessage>(engine::IncludeInactive::No);
            // The popup may take some frames to appear: 60 are allowed, and the 61st without it
            // ends the run.
            if (!confirmation || !confirmation->Button_01) {
                if (frames_ > 60) Finish(false, "-- no load confirmation");
                return;
            }
            report_("> confirm: " + (confirmation->Text_01 ? confirmation->Text_01->GetText() : std::string()));
            confirmation->Button_01->OnClick.Invoke();
            step_ = Step::Waiting;
            return;
        }
        case Step::Waiting:
        case Step::Done: return;
    }
}

void CloudAutoplay::Finish(bool succeeded, const std::string& line) {
    // The first result wins, so a late outcome after a time-out neither changes the flags nor
    // reports a second line.
    if (finished_) return;
    finished_ = true;
    succeeded_ = succeeded;
    step_ = Step::Done;
    // Called last, so a callback that asks Finished() or Succeeded() sees the final values.
    report_(line);
}

}  // namespace quorvel
