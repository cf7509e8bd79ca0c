// The saves that close a stretch of story (a death, a dream, the ending) with a write
// failing or the game killed at each of their steps: the next start finds the
// progress from before the screen or from after it, never a mix of both.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/state/SaveLayout.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/game/story/StoryFixture.h"

namespace quorvel::testing {
namespace {

using storage_testing::StepFaults;

// The progress a fresh start reads from the save.
struct SavedProgress {
    std::int32_t Node = 0;
    std::int32_t Mirel = 0;
    std::vector<std::int32_t> EventLog;
    std::vector<std::int32_t> Running;
    std::vector<std::int32_t> Archived;
    bool GameComplete = false;

    bool operator==(const SavedProgress&) const = default;
};

std::vector<std::int32_t> Ids(const std::vector<GameChatData::Data>& lines) {
    std::vector<std::int32_t> ids;
    for (const auto& line : lines) ids.push_back(line.ID);
    return ids;
}

SavedProgress ReadSaved() {
    GameData::Store().DropCache();
    SavedProgress saved;
    saved.Node = GameData::LoadData_ID();
    auto characters = GameData::Store().Load<std::map<std::int32_t, Character>>(
        SaveLayout::Tagged(SaveLayout::GameData, "Character"));
    saved.Mirel = characters ? characters.Value()[3].Reliability : -1;
    auto events = GameData::Store().Load<std::vector<std::int32_t>>(SaveLayout::Tagged(SaveLayout::GameData, "EventLog"));
    saved.EventLog = events ? events.Value() : std::vector<std::int32_t>{-1};
    saved.Running = Ids(GameData::LoadData_ChatData(0));
    saved.Archived = Ids(GameData::LoadData_ChatData(1000));
    saved.GameComplete = GameData::Data_GameComplete();
    return saved;
}

std::string Describe(const SavedProgress& p) {
    auto list = [](const std::vector<std::int32_t>& v) {
        std::string text;
        for (auto i : v) text += std::to_string(i) + " ";
        return text;
    };
    return engine::Str("node ", p.Node, ", Mirel ", p.Mirel, ", events [", list(p.EventLog), "], running [", list(p.Running),
                       "], archived [", list(p.Archived), "], complete ", p.GameComplete);
}

class ChapterEndFaultTest : public StoryTest {
protected:
    int run = 0;

    void SetUp() override {
        StoryTest::SetUp();
        Death death;
        death.Num = 2;
        death.ResetIndex = 20000100;
        Table::Death.TryAdd(2, std::move(death));
        Dream dream;
        dream.Num = 4;
        dream.ResetIndex = 30000100;
        Table::Dream.TryAdd(4, std::move(dream));
    }

    // A chapter in progress in a save folder of its own: a snapshot with Mirel at 10,
    // Mirel at 40 and event 5 in memory and saved, a running conversation, route 1000.
    void StartChapter() {
        GameData::SetPersistentDataPath((folder / ("run" + std::to_string(++run))).string());
        GameData::InitializeData();
        GameData::SetReliability(3, 10);
        ASSERT_TRUE(GameData::SaveData_OnChapterStart());
        GameData::SetReliability(3, 40);
        GameData::SetEventLog(5);
        GameData::Data_ID(101);
        ASSERT_TRUE(GameData::SaveData_GameData());
        ASSERT_TRUE(GameData::SaveData_ChatData(0, {{90, 100, false}}));
        ASSERT_TRUE(GameData::Data_RouteID(1000));
        if (chat) engine.Destroy(chat->GetGameObject());
        chat = nullptr;
        screensSetUp.clear();
    }

    // Walks from node 101 until the screen opens.
    void Play() {
        StartAt(101);
        const double start = Now();
        while (screensSetUp.empty() && Now() - start < 10) ui.Step();
    }

    // Runs the closing at every step with every kind of fault.
    void CheckEveryStep(const char* what) {
        StartChapter();
        const SavedProgress before = ReadSaved();
        int steps = 0;
        {
            StepFaults count(0, StepFaults::Mode::FailedWrite);
            Play();
            steps = count.Steps();
        }
        ASSERT_FALSE(screensSetUp.empty()) << what << " never opened its screen";
        const SavedProgress after = ReadSaved();
        ASSERT_NE(after, before);
        ASSERT_GT(steps, 0);

        for (auto mode : {StepFaults::Mode::FailedWrite, StepFaults::Mode::Kill}) {
            for (int at = 1; at <= steps; ++at) {
                SCOPED_TRACE(engine::Str(what, mode == StepFaults::Mode::Kill ? ", killed" : ", failed", " at step ", at));
                StartChapter();
                {
                    engine::Debug::Capture quiet;
                    StepFaults fault(at, mode);
                    Play();
                }
                const SavedProgress found = ReadSaved();
                EXPECT_TRUE(found == before || found == after)
                    << "found " << Describe(found) << "\nbefore " << Describe(before) << "\nafter " << Describe(after);
            }
        }
    }
};

TEST_F(ChapterEndFaultTest, ADeathSavesTheRestartPointAndTheClearedChatTogether) {
    ChatData& node = Node(101, NodeType::NormalDialogue, 102);
    Triples(node, {{Par::Death, Cmd::Show, "2"}});
    Node(102, NodeType::NormalDialogue, 0, 30.0f);
    CheckEveryStep("a death");
}

TEST_F(ChapterEndFaultTest, ADreamClosesTheChapterAllOrNothing) {
    Node(101, NodeType::NormalDialogue, 102);
    ChatData& node = Node(102, NodeType::SystemMessage, 0);
    Triples(node, {{Par::Dream, Cmd::Show, "4"}});
    CheckEveryStep("a dream");
}

TEST_F(ChapterEndFaultTest, TheEndingClosesTheStoryAllOrNothing) {
    ChatData& node = Node(101, NodeType::NormalDialogue, 0);
    Triples(node, {{Par::End, Cmd::Show, "1"}});
    CheckEveryStep("the ending");
}

}  // namespace
}  // namespace quorvel::testing
