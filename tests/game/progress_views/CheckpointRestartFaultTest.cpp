// A restart from a checkpoint with a write failing or the game killed at each step of
// its save: the next start finds the progress from before the restart or from after
// it, never a mix, and never loses achievements, history, unlocked routes or archived
// chat logs. A failed save starts no restart and leaves the running game as it was.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/progress_views/CheckpointRestart.h"
#include "game/state/SaveLayout.h"
#include "tests/game/progress_views/ProgressViewFixture.h"

namespace quorvel::testing {
namespace {

using storage_testing::StepFaults;

// The progress a fresh start reads from the save.
struct SavedProgress {
    std::int32_t Node = 0;
    std::int32_t Route = 0;
    std::map<std::int32_t, std::int32_t> Reliabilities;
    bool MirelUnlocked = false;
    std::vector<std::int32_t> EventLog;
    // The chapter-start snapshot a death returns to.
    std::map<std::int32_t, std::int32_t> SnapshotReliabilities;
    std::vector<std::int32_t> SnapshotEventLog;
    std::size_t RunningLines = 0;
    bool RunningExists = false;
    // What a restart never touches.
    bool Achievement = false;
    bool History = false;
    bool Route1000 = false;
    bool Route1010 = false;
    std::size_t ArchivedLines = 0;
    bool GameComplete = false;

    bool operator==(const SavedProgress&) const = default;
};

SavedProgress ReadSaved() {
    GameData::Store().DropCache();
    SavedProgress saved;
    saved.Node = GameData::LoadData_ID();
    saved.Route = GameData::Data_RouteID();
    auto characters =
        GameData::Store().Load<std::map<std::int32_t, Character>>(SaveLayout::Tagged(SaveLayout::GameData, "Character"));
    if (characters) {
        for (const auto& [id, c] : characters.Value()) saved.Reliabilities[id] = c.Reliability;
        saved.MirelUnlocked = characters.Value()[3].Unlocked;
    }
    auto events = GameData::Store().Load<std::vector<std::int32_t>>(SaveLayout::Tagged(SaveLayout::GameData, "EventLog"));
    saved.EventLog = events ? events.Value() : std::vector<std::int32_t>{-1};
    auto snapshot = GameData::Store().Load<std::map<std::int32_t, Character>>(
        SaveLayout::Tagged(SaveLayout::OnChapterStart, "Character"));
    if (snapshot) {
        for (const auto& [id, c] : snapshot.Value()) saved.SnapshotReliabilities[id] = c.Reliability;
    }
    auto snapshotEvents =
        GameData::Store().Load<std::vector<std::int32_t>>(SaveLayout::Tagged(SaveLayout::OnChapterStart, "EventLog"));
    saved.SnapshotEventLog = snapshotEvents ? snapshotEvents.Value() : std::vector<std::int32_t>{-1};
    saved.RunningExists = GameData::CheckChatDataFileExistsFromSave(0);
    saved.RunningLines = GameData::LoadData_ChatData(0).size();
    saved.Achievement = GameData::GetAchievement(2001);
    saved.History = GameData::GetHistory(6001);
    saved.Route1000 = GameData::GetRoute(1000);
    saved.Route1010 = GameData::GetRoute(1010);
    saved.ArchivedLines = GameData::LoadData_ChatData(1000).size();
    saved.GameComplete = GameData::Data_GameComplete();
    return saved;
}

std::string Describe(const SavedProgress& p) {
    std::string reliabilities;
    for (const auto& [id, r] : p.Reliabilities) reliabilities += engine::Str(id, ":", r, " ");
    return engine::Str("node ", p.Node, ", route ", p.Route, ", reliabilities [", reliabilities, "], events ", p.EventLog.size(),
                       ", running ", p.RunningExists, "/", p.RunningLines, ", achievement ", p.Achievement, ", history ",
                       p.History, ", routes ", p.Route1000, p.Route1010, ", archived ", p.ArchivedLines, ", complete ",
                       p.GameComplete);
}

class CheckpointRestartFaultTest : public ProgressViewTest {
protected:
    int run = 0;

    // A game in progress in a save folder of its own, in the game scene, with the
    // route's content view open.
    void StartGame() {
        GameData::SetPersistentDataPath((folder / ("run" + std::to_string(++run))).string());
        GameData::InitializeData();
        ASSERT_TRUE(GameData::UnlockRoute(1000));
        ASSERT_TRUE(GameData::UnlockRoute(1010));
        ASSERT_TRUE(GameData::SetAchievement(2001, true));
        ASSERT_TRUE(GameData::SetHistory(6001, true));
        ASSERT_TRUE(GameData::Data_GameComplete(true));
        ASSERT_TRUE(GameData::SaveData_ChatData(1000, {{10000100, 80, false}, {10000101, 90, false}}));
        ASSERT_TRUE(GameData::Data_RouteID(1000));
        GameData::SetCharacterUnlocked(3, true);
        GameData::SetReliability(3, 40);
        GameData::SetEventLog(10000105);
        GameData::Data_ID(10000105);
        ASSERT_TRUE(GameData::SaveData_GameData());
        ASSERT_TRUE(GameData::SaveData_OnChapterStart());
        ASSERT_TRUE(GameData::SaveData_ChatData(0, {{10000105, 120, false}}));
        ReloadGameScene();
        Content().ShowContent(1010);
        ASSERT_TRUE(ui.Click(CanvasPath() + "UICanvas_TimelineContent/Panel/Checkpoints/Checkpoint1"));
    }
    // Confirms the restart and lets the scene change run to its end.
    void Confirm() {
        GameSceneUIController* old = GameSceneUIController::Instance.Get();
        ASSERT_TRUE(ClickPopupButton(1));
        if (CheckpointRestart::Running()) StepUntilNewGameScene(old);
        ui.Step(2);
    }
};

TEST_F(CheckpointRestartFaultTest, ARestartIsSavedAllOrNothing) {
    StartGame();
    const SavedProgress before = ReadSaved();
    int steps = 0;
    {
        StepFaults count(0, StepFaults::Mode::FailedWrite);
        Confirm();
        steps = count.Steps();
    }
    const SavedProgress after = ReadSaved();
    ASSERT_NE(after, before);
    ASSERT_EQ(after.Node, 20000109);
    ASSERT_FALSE(after.RunningExists);
    // A death in the restarted chapter returns to what the checkpoint set, not to the
    // snapshot of the chapter played before.
    EXPECT_EQ(after.SnapshotReliabilities, after.Reliabilities);
    EXPECT_EQ(after.SnapshotEventLog, std::vector<std::int32_t>{});
    ASSERT_GT(steps, 0);

    for (auto mode : {StepFaults::Mode::FailedWrite, StepFaults::Mode::Kill}) {
        for (int at = 1; at <= steps; ++at) {
            SCOPED_TRACE(engine::Str(mode == StepFaults::Mode::Kill ? "killed" : "failed", " at step ", at));
            StartGame();
            {
                engine::Debug::Capture quiet;
                StepFaults fault(at, mode);
                Confirm();
            }
            const SavedProgress found = ReadSaved();
            EXPECT_TRUE(found == before || found == after)
                << "found " << Describe(found) << "\nbefore " << Describe(before) << "\nafter " << Describe(after);
        }
    }
}

TEST_F(CheckpointRestartFaultTest, AFailedSaveStartsNoRestartAndKeepsTheRunningGame) {
    StartGame();
    GameSceneUIController* scene = GameSceneUIController::Instance.Get();
    const auto characters = GameData::Data_Character;
    {
        engine::Debug::Capture quiet;
        StepFaults fault(1, StepFaults::Mode::FailedWrite);
        ASSERT_TRUE(ClickPopupButton(1));
    }
    EXPECT_FALSE(CheckpointRestart::Running());
    ui.StepSeconds(2);
    EXPECT_EQ(GameSceneUIController::Instance.Get(), scene) << "no scene change";
    EXPECT_TRUE(scene->bSaveGameData);
    EXPECT_EQ(GameData::Data_ID(), 10000105);
    EXPECT_EQ(GameData::Data_Character, characters);
    EXPECT_EQ(GameData::Data_EventLog, std::vector<std::int32_t>{10000105});
    EXPECT_EQ(GameData::Data_RouteID(), 1000);
    EXPECT_EQ(ui.Find(CanvasPath() + "UIPopupMessage_TwoButton"), nullptr);
    // The view stays open and a second try works.
    ASSERT_TRUE(ui.Click(CanvasPath() + "UICanvas_TimelineContent/Panel/Checkpoints/Checkpoint1"));
    Confirm();
    EXPECT_EQ(ReadSaved().Node, 20000109);
}

}  // namespace
}  // namespace quorvel::testing
