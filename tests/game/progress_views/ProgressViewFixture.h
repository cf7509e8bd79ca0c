#pragma once
// The timeline's views over the real game scene (StoryScreenTest): routes with their
// checkpoints and texts, story nodes for the checkpoints to start at, helpers to make a
// view afresh with a layout of the test's own, and to reach the lobby.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "game/progress_views/ChatLogViewUIController.h"
#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/progress_views/TimelineViewCell.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "tests/game/scenes/StoryScreenFixture.h"

namespace quorvel::testing {

class ProgressViewTest : public StoryScreenTest {
protected:
    std::string realResources;
    std::optional<std::filesystem::path> overlay;

    void SetUp() override {
        realResources = engine::Resources::Folder();
        StoryScreenTest::SetUp();
        AddTimelineRecords();
        // Set up again with the records and texts in place.
        ReloadGameScene();
    }
    void TearDown() override {
        engine::Resources::SetFolder(realResources);
        StoryScreenTest::TearDown();
    }

    // Route 1010 with checkpoints 1180 and 1181, route 2034 with two, route 1000 with
    // one; each checkpoint starts at a node of the story with its own reliabilities.
    static void AddTimelineRecords() {
        auto route = [](std::int32_t id, std::vector<std::int32_t> checkpoints, const char* title) {
            Route record;
            record.Num = id;
            record.Arr_Checkpoint = std::move(checkpoints);
            Table::Route.TryAdd(id, std::move(record));
            Text(id, title);
        };
        route(1000, {1100}, "The Knocking Night");
        route(1010, {1180, 1181}, "The Causeway");
        route(2034, {2380, 2381}, "The Far Shore");
        auto checkpoint = [](std::int32_t id, std::int32_t node, std::int32_t ostrin, std::int32_t tobin, std::int32_t mirel,
                             std::int32_t veyla, const char* label) {
            Checkpoint record;
            record.Num = id;
            record.ID = node;
            record.Stat_Ostrin = ostrin;
            record.Stat_Tobin = tobin;
            record.Stat_Mirel = mirel;
            record.Stat_Veyla = veyla;
            Table::Checkpoint.TryAdd(id, std::move(record));
            Text(id, label);
        };
        checkpoint(1100, 10000100, 0, 0, 0, 0, "The first message");
        checkpoint(1180, 20000100, 5, 0, 20, 10, "Morning, low tide");
        checkpoint(1181, 20000109, 1, 2, 3, 4, "On the causeway");
        checkpoint(1280, 20000108, 15, 0, 20, 10, "Ostrin walks with you");
        checkpoint(2380, 40000100, 0, 0, 0, 0, "Far shore");
        checkpoint(2381, 40000999, 0, 0, 0, 0, "A node the story lacks");
        for (std::int32_t node : {10000100, 20000100, 20000108, 20000109, 40000100}) {
            ChatData record;
            record.Num = node;
            record.NodeType = TagManager::Table::Tag::NodeType::NormalDialogue;
            record.Thumbnail = "mirel";
            record.Name = 8003;
            record.Delay = 30;
            Table::ChatData.TryAdd(node, std::move(record));
            Text(node, "Line " + std::to_string(node));
        }
        const std::pair<std::int32_t, const char*> texts[] = {{3, "Chapter {0}"}, {4, "Prologue"}, {20, "{0}: {1}"}, {5, "Timeline"}, {17, "Start again here?"},
                                                              {18, "Yes"}, {19, "No"}, {63, "Conversation"}, {65, "Checkpoints"},
                                                              {8003, "Mirel"}};
        for (const auto& [id, text] : texts) Text(id, text);
    }
    static void Text(std::int32_t id, const std::string& text) { StoryScreenTest::Text(id, text.c_str()); }

    // Serves the resources from a folder whose "Data/TimelineUIInfo.json" holds layout
    // (none when nothing), every other resource being the real one.
    void UseLayoutFile(const std::optional<std::string>& layout) {
        overlay = folder.Path() / ("resources-" + std::to_string(++overlays_));
        std::filesystem::create_directories(*overlay / "Data");
        for (const auto& entry : std::filesystem::directory_iterator(realResources)) {
            if (entry.path().filename() == "Data") continue;
            std::filesystem::create_directory_symlink(entry.path(), *overlay / entry.path().filename());
        }
        if (layout) {
            std::ofstream(*overlay / "Data" / "TimelineUIInfo.json") << *layout;
        }
        engine::Resources::SetFolder(overlay->string());
    }
    // A lobby-style map window made afresh under the game scene and set up with layout.
    TimelineViewUIController* MakeMap(const std::optional<std::string>& layout) {
        UseLayoutFile(layout);
        TimelineViewUIController* map = Make<TimelineViewUIController>(TimelineViewUIController::TemplatePath);
        if (map) map->Setup();
        engine::Resources::SetFolder(realResources);
        return map;
    }
    static std::string LayoutOf(const std::vector<std::int32_t>& ids) {
        std::vector<TimelineLayout::Data> cells;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            cells.emplace_back(engine::Vector2{100.f * static_cast<float>(i + 1), 50.f * static_cast<float>(i + 1)}, 0, ids[i]);
        }
        return TimelineLayout(cells).ToJson();
    }

    // Loads the game scene again and sets it up, as a restart does.
    void ReloadGameScene() {
        engine::SceneManager::Of(engine).LoadScene(2);
        ASSERT_NE(ActiveSceneRoot(engine), nullptr);
        ActiveSceneRoot(engine)->Setup();
        ui.StepSeconds(3);
    }
    // Loads the lobby and sets it up.
    void EnterLobby() {
        engine::SceneManager::Of(engine).LoadScene(1);
        ASSERT_NE(ActiveSceneRoot(engine), nullptr);
        ActiveSceneRoot(engine)->Setup();
        ui.StepSeconds(2);
    }
    // Steps until a game scene other than `old` has been set up (its back-key stack
    // exists); false when none came within limit seconds.
    bool StepUntilNewGameScene(const GameSceneUIController* old, double limit = 10) {
        for (double t = 0; t < limit; t += kFrame) {
            GameSceneUIController* scene = GameSceneUIController::Instance.Get();
            if (scene && scene != old && scene->OnESCActionStack) return true;
            ui.Step();
        }
        return false;
    }

    TimelineContentViewUIController& Content() const { return *TimelineContentViewUIController::Instance; }
    // The path of the active scene's canvas.
    std::string CanvasPath() const {
        return engine::SceneManager::Of(const_cast<engine::Engine&>(engine)).ActiveSceneIndex() == 1 ? "LobbyScene/UICanvas/"
                                                                                                     : "GameScene/UICanvas/";
    }
    bool ClickPopupButton(int n) {
        return ui.Click(CanvasPath() + "UIPopupMessage_TwoButton/Background/Button_0" + std::to_string(n));
    }
    std::size_t Handlers() { return ActiveSceneRoot(engine)->OnESCActionStack->size(); }

private:
    int overlays_ = 0;
};

}  // namespace quorvel::testing
