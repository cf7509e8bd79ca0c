/*
 * Walks the program from the loading screen to one of four timeline views without a player. A
 * runner component on an object that outlives scene loads polls in each Update: first it waits for
 * the start-up objects, writes the save and gives the loading screen its touch, then it times its
 * steps from the moment the game scene is set up. A step fires when its time has passed and the
 * object it needs exists, so a slow load delays the walk rather than breaking it. The runner
 * destroys its own object after the last step.
 */
#include "game/progress_views/TimelineShowcase.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/NotificationController.h"
#include "game/localisation/LanguageManager.h"
#include "game/progress_views/ChatLogViewUIController.h"
#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/LoadingSceneUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/state/GameData.h"

namespace quorvel {
namespace {

// A node of chapter 1 past its prologue, so the game scene resumes the conversation.
constexpr std::int32_t kChapterOneNode = 20000105;
// Seconds after the game scene's set-up: its fade-in is over, the tab has slid in.
constexpr double kOpenTab = 1.5;
// Counted from the same set-up moment as kOpenTab, not from the step before: the view opens 0.7 s
// after the tab's time, the popup 0.4 s later.
constexpr double kOpenView = 2.2;
constexpr double kOpenPopup = 2.6;

// The opening as the first answers play it, with the speakers' name lines.
std::vector<GameChatData::Data> OpeningArchive() {
    // Negative: the name line of the message that follows.
    const std::int32_t lines[] = {10000100, -10000102, 10000102, -10000103, 10000103, -10000104, 10000104, -10000132,
                                  10000132, -10000106, 10000106, -10000108, 10000108, -10000134, 10000134, -10000111,
                                  10000111, 10000113, -10000114, 10000114, -10000115, 10000115, 10000116, -10000136,
                                  10000136, -10000118, 10000118, 10000120, -10000138, 10000138, 10000123, -10000124,
                                  10000124, -10000126, 10000126, 10000127, -10000140, 10000140, -10000129, 10000129,
                                  -10000131, 10000131};
    std::vector<GameChatData::Data> archive;
    // The sign becomes the entry's flag and the id is stored positive: -10000102 gives (10000102,
    // true), the 10000102 after it gives (10000102, false).
    for (std::int32_t id : lines) archive.emplace_back(id < 0 ? -id : id, id < 0);
    return archive;
}

class TimelineShowcaseRunner final : public engine::Component {
public:
    TimelineShowcase Show = TimelineShowcase::Map;

    void Update() override {
        // Enter is tried again in each Update until it sets entered_.
        if (!entered_) {
            Enter();
            return;
        }
        GameSceneUIController* scene = GameSceneUIController::Instance.Get();
        if (!scene || !scene->OnESCActionStack) return;
        // A negative setUpAt_ means the clock has not started; it starts once, in the first Update
        // that finds the scene with its back-key stack.
        if (setUpAt_ < 0) setUpAt_ = GetEngine().GetTime().Now;
        const double since = GetEngine().GetTime().Now - setUpAt_;
        // For the three views other than Map this step opens nothing and only advances step_.
        if (step_ == 0 && since >= kOpenTab) {
            if (Show == TimelineShowcase::Map) {
                // Through the tab bar, which marks the tab as the current one.
                auto* tabs = scene->GetGameObject().GetComponentInChildren<UITabBarView>();
                if (tabs && tabs->Button_ShowTimelineView) tabs->Button_ShowTimelineView->Press();
                return Done();
            }
            ++step_;
        }
        // Looked up anew in each Update; while it is null, steps 1 and 2 wait without a time
        // limit.
        TimelineContentViewUIController* content = TimelineContentViewUIController::Instance.Get();
        if (step_ == 1 && since >= kOpenView && content) {
            // The chat log needs route 1000, the one whose archive Enter filled; the other views
            // show the current route 1010.
            content->ShowContent(Show == TimelineShowcase::ChatLog ? 1000 : 1010);
            if (Show == TimelineShowcase::Checkpoints) return Done();
            if (Show == TimelineShowcase::ChatLog) {
                content->OnClick_ShowLog();
                return Done();
            }
            ++step_;
        }
        // Not an else branch: if the content view first appears at 2.7 s, steps 1 and 2 both run
        // in that Update.
        if (step_ == 2 && since >= kOpenPopup && content) {
            content->OnClick_Checkpoint(1);
            Done();
        }
    }

private:
    void Enter() {
        // The banner and the texts are the start-up's last steps before the touch.
        if (!NotificationController::Instance || !LanguageManager::Instance) return;
        auto* loading = GetEngine().FindComponent<LoadingSceneUIController>();
        if (!loading) return;
        // The save is complete before the touch, so the game scene finds it when it loads.
        for (std::int32_t route : {1000, 1010, 1013}) GameData::UnlockRoute(route);
        GameData::Data_RouteID(1010);
        GameData::SaveData_ChatData(1000, OpeningArchive());
        GameData::Data_ID_Save(kChapterOneNode);
        loading->OnScreenTouch();
        // Set last, so each early return above leads to another try.
        entered_ = true;
    }
    void Done() { GetEngine().Destroy(GetGameObject()); }

    bool entered_ = false;
    double setUpAt_ = -1;
    int step_ = 0;
};

}  // namespace

std::optional<TimelineShowcase> ParseTimelineShowcase(std::string_view name) {
    if (name == "timeline") return TimelineShowcase::Map;
    if (name == "checkpoints") return TimelineShowcase::Checkpoints;
    if (name == "checkpoint-popup") return TimelineShowcase::CheckpointPopup;
    if (name == "chat-log") return TimelineShowcase::ChatLog;
    return std::nullopt;
}

void StartTimelineShowcase(engine::Engine& engine, TimelineShowcase show) {
    engine::GameObject& object = engine.CreateObject("TimelineShowcase");
    // Without this the runner would go with the loading scene, before its timed steps.
    object.SetSurvivesSceneLoad(true);
    object.AddComponent<TimelineShowcaseRunner>().Show = show;
}

}  // namespace quorvel
