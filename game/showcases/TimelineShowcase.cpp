// The timeline's views for a player in chapter 1 (routes 1000, 1010 and 1013 unlocked,
// 1010 current, the opening archived under route 1000): the timeline tab ("timeline"),
// the content view of route 1010 ("checkpoints"), its checkpoint's confirmation
// ("checkpoint-popup") or the chat log of route 1000 ("chat-log").

#include <vector>

#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/showcases/ShowcaseRunner.h"
#include "game/state/GameData.h"

namespace quorvel {
namespace {

// Seconds after the game scene's set-up: its fade-in is over, the tab has slid in.
constexpr double kOpenTab = 1.5;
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
    for (std::int32_t id : lines) archive.emplace_back(id < 0 ? -id : id, id < 0);
    return archive;
}

ShowcaseStep OnContent(double at, std::function<void(TimelineContentViewUIController&)> action) {
    return {at, [action = std::move(action)](engine::Engine&) {
                if (TimelineContentViewUIController* content = TimelineContentViewUIController::Instance.Get()) {
                    action(*content);
                }
            }};
}

}  // namespace

std::optional<ShowcaseScript> TimelineShowcase(std::string_view name) {
    ShowcaseScript script;
    script.Seed = [] {
        for (std::int32_t route : {1000, 1010, 1013}) GameData::UnlockRoute(route);
        GameData::Data_RouteID(1010);
        GameData::SaveData_ChatData(1000, OpeningArchive());
        GameData::Data_ID_Save(kShowcaseChapterOneNode);
    };
    if (name == "timeline") {
        script.Steps = {{kOpenTab, PressGameSceneTab(&UITabBarView::Button_ShowTimelineView)}};
    } else if (name == "checkpoints") {
        script.Steps = {OnContent(kOpenView, [](auto& content) { content.ShowContent(1010); })};
    } else if (name == "checkpoint-popup") {
        script.Steps = {OnContent(kOpenView, [](auto& content) { content.ShowContent(1010); }),
                        OnContent(kOpenPopup, [](auto& content) { content.OnClick_Checkpoint(1); })};
    } else if (name == "chat-log") {
        script.Steps = {OnContent(kOpenView, [](auto& content) {
            content.ShowContent(1000);
            content.OnClick_ShowLog();
        })};
    } else {
        return std::nullopt;
    }
    return script;
}

}  // namespace quorvel
