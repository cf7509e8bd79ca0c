// The story engine's walk: waits, taps, popups, name lines, triples, answers, focus,
// saving and resuming, the three sequences and bad story data.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Template.h"
#include "game/core/SoundController.h"
#include "tests/game/story/StoryFixture.h"

namespace quorvel::testing {
namespace {

// Plays small node graphs against the test clock and checks when each line arrives and what is
// left in memory and in the save. For a node, the walk waits its delay, adds its line with a name
// line in front where needed, runs its triples and moves Data_ID to the successor; a choice stops
// there until OnAdoptAction brings an answer. Nodes and text speed are set before the walk starts.
// Lines reports ids in order, with name lines as negative ids. Where a loop needs a fresh story,
// it clears the tables and destroys the old tab.
constexpr double Frame = 1.0 / 60;
// How far n waits in a row may end after their nominal time: each wait takes whole
// frames, and its 32-bit timer may need one more frame to reach its length.
constexpr double Late(int n) { return n * 2 * Frame + Frame; }

TEST_F(StoryTest, DelayIsScaledByTextSpeedWithAHalfSecondFloor) {
    struct Case {
        float Delay;
        float Speed;
        double Seconds;
    };
    // The wait is the delay divided by the speed, but at least half a second: 2 / 0.5 gives 4, 3 /
    // 2 gives 1.5, and 0.2 / 1 is raised to 0.5.
    const std::vector<Case> cases = {{2.0f, 0.5f, 4.0}, {0.2f, 1.0f, 0.5}, {0.0f, 1.0f, 0.5}, {3.0f, 2.0f, 1.5}};
    ASSERT_NE(MakeChat(), nullptr);
    std::int32_t id = 100;
    for (const auto& c : cases) {
        Node(++id, NodeType::NormalDialogue, 0, c.Delay);
        UserData::GameSpeed(c.Speed);
        GameData::Data_ID(id);
        // Emptied for each case, since two lines left from the case before would satisfy
        // RunUntilLines at once and time nothing.
        chat->chatData.clear();
        chat->StartAddChatData(false);
        EXPECT_NEAR(RunUntilLines(2), c.Seconds, Late(1)) << c.Delay << " at " << c.Speed;
    }
}

TEST_F(StoryTest, ATapShortensAWaitOnlyAfterHalfASecond) {
    // At half speed the 2 s become a wait of 4 s, so an arrival before 1.5 s can only come from a
    // tap.
    Node(101, NodeType::NormalDialogue, 0, 2.0f);
    UserData::GameSpeed(0.5f);
    StartAt(101);
    ui.StepSeconds(0.3);
    ASSERT_TRUE(ui.Click("SceneCanvas/ChatView"));  // 0.33 s in: too early
    ui.StepSeconds(0.6);
    // By now the half second has passed and the early tap has still not ended the wait: it was
    // dropped, not kept for later.
    EXPECT_TRUE(chat->chatData.empty());
    ASSERT_TRUE(ui.Click("SceneCanvas/ChatView"));  // about 1 s in
    const double tapped = Now();
    RunUntilLines(2);
    EXPECT_LE(Now() - tapped, 2 * Frame);
    EXPECT_LT(Now(), 1.5);
}

TEST_F(StoryTest, AMonologueShowsItsCardForThreeSecondsOverTheTextSpeed) {
    Node(101, NodeType::Monologue, 0, 0);
    UserData::GameSpeed(0.5f);
    StartAt(101);
    while (!MonologShown() && Now() < 2) ui.Step();
    // Node 101 has no delay, and at half speed it still waits 0.5 s and not 1 s, so the floor
    // applies after the division by speed. Only then does the 3 s card time begin, which the speed
    // stretches to 6 s.
    EXPECT_NEAR(Now(), 0.5, Late(1));
    ui.Step();
    SaveShot("chat_monologue.png");
    const double shown = Now();
    RunUntilLines(2);
    EXPECT_NEAR(Now() - shown, 6.0, Late(1));
    EXPECT_TRUE(MonologShown());
}

TEST_F(StoryTest, MonologuesInARowKeepTheCardAndSkipTheirDelay) {
    Node(101, NodeType::Monologue, 102, 1.0f, "mirel", NodePos::Left, "First thought");
    Node(102, NodeType::Monologue, 103, 5.0f, "mirel", NodePos::Left, "Second thought");
    Node(103, NodeType::NormalDialogue, 0, 1.0f);
    StartAt(101);
    RunUntilLines(2);
    EXPECT_NEAR(Now(), 4.0, Late(2));
    EXPECT_TRUE(MonologShown());
    EXPECT_EQ(MonologPopupUIController::Instance->Text_Content->GetText(), "Second thought");
    RunUntilLines(4);
    EXPECT_NEAR(Now(), 7.0, Late(3));  // no delay, still 3 s on the card
    // The message closes the card before its own delay starts.
    EXPECT_FALSE(MonologShown());
    RunUntilLines(6);
    EXPECT_NEAR(Now(), 8.0, Late(4));
    // The second monologue has a name line of its own although the speaker is the same, unlike
    // messages in a run. The 8 s above are 1 + 3 + 3 + 1.
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{-101, 101, -102, 102, -103, 103}));
}

TEST_F(StoryTest, ActionsShowTheirAnimationForASecondAndAHalf) {
    Node(101, NodeType::Action, 102, 0, "", NodePos::Left, "Knock");
    Node(102, NodeType::Action, 103, 4.0f, "", NodePos::Left, "BellRing");
    Node(103, NodeType::SystemMessage, 0, 0);
    StartAt(101);
    RunUntilLines(1);
    // Half a second of minimum delay plus 1.5 s of animation. The second action adds only its own
    // 1.5 s, which gives the 3.5 below.
    EXPECT_NEAR(Now(), 2.0, Late(2));
    auto* popup = AnimationPopupUIController::Instance.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->Animator->Current(), "BellRing") << "the second action follows at once";
    RunUntilLines(2);
    EXPECT_NEAR(Now(), 3.5, Late(3));  // the second action skips its 4 s delay
    RunUntilLines(3);
    EXPECT_FALSE(popup->IsShown());
    // Action lines get no name line.
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{101, 102, 103}));
}

TEST_F(StoryTest, ABlankNodeWaitsAndPassesOnWithoutALine) {
    Node(101, NodeType::NormalDialogue, 102, 0);
    Node(102, NodeType::Blank, 103, 2.0f);
    Node(103, NodeType::NormalDialogue, 104, 0);
    Node(104, NodeType::Blank, 0, 0);
    StartAt(101);
    RunUntilLines(2);
    const double first = Now();
    RunUntilLines(3);
    // The blank node's 2 s and the next message's minimum of 0.5 s add up, hence the slack for two
    // waits. The blank node doesn't end the speaker's run either: 103 gets no name line.
    EXPECT_NEAR(Now() - first, 2.5, Late(2));
    ui.StepSeconds(2);
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{-101, 101, 103}));
    // Stopped at the blank node: the whole conversation is saved.
    EXPECT_EQ(GameData::Data_ID(), 104);
    EXPECT_EQ(chat->GetChatData(), chat->chatData);
}

TEST_F(StoryTest, NameLinesStartEachRunOfOneSpeaker) {
    Node(101, NodeType::NormalDialogue, 102);
    Node(102, NodeType::NormalDialogue, 103);
    Node(103, NodeType::SystemMessage, 104);
    Node(104, NodeType::Image, 105, 0, "mirel", NodePos::Left, "fog_window");
    Node(105, NodeType::NormalDialogue, 106, 0, "ostrin", NodePos::Right, "Did you hear the bell?");
    Node(106, NodeType::Artifact, 107, 0, "ostrin", NodePos::Right, "ach_bell_ringer");
    ChatData& choice = Node(107, NodeType::Selection, 0, 0, "ostrin", NodePos::Right, "Yes, twice;just now/No");
    choice.Sel02_NextIndex_Suc = choice.Sel02_NextIndex_Fail = 108;
    Node(108, NodeType::NormalDialogue, 0, 0, "ostrin");
    Text(900, "Mirel");
    StartAt(101);
    RunUntilLines(10);
    // 102 continues the run of 101. The system message 103 has no name line, and the picture after
    // it gets one. 105 changes the speaker, 106 goes on with the same one, and the choice 107 gets
    // no name line.
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{-101, 101, 102, 103, -104, 104, -105, 105, 106, 107}));
    ui.Step();
    SaveShot("chat_choice.png");
    chat->OnAdoptAction(2);
    RunUntilLines(10);
    // The choice line is gone, so the message follows the artifact of the same speaker.
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{-101, 101, 102, 103, -104, 104, -105, 105, 106, 108}));
}

TEST_F(StoryTest, ConditionsChooseTheSuccessorAfterTheCommandsRun) {
    // Triple 1 (Mirel Bigger 50) fails at 50; triple 2 (Mirel Add 5) runs anyway.
    ChatData& node = Node(101, NodeType::NormalDialogue, 0);
    node.Sel01_NextIndex_Suc = 102;
    node.Sel01_NextIndex_Fail = 103;
    // The condition is tested while the value is still 50, and 50 is not bigger than 50, so 103
    // follows. Tested after the Add, it would see 55 and choose 102.
    Triples(node, {{Par::Mirel, Cmd::Bigger, "50"}, {Par::Mirel, Cmd::Add, "5"}});
    Node(102, NodeType::NormalDialogue, 0);
    Node(103, NodeType::NormalDialogue, 0);
    GameData::SetReliability(3, 50);
    StartAt(101);
    RunUntilLines(4);
    EXPECT_EQ(GameData::GetReliability(3), 55);
    EXPECT_EQ(GameData::Data_ID(), 103);
}

TEST_F(StoryTest, EachAnswerUsesItsOwnTriplesAndSuccessors) {
    struct Case {
        int Answer;
        std::int32_t Next;
        bool Event1, Event3;
    };
    // Answer 1 tests event 999 (fails) and logs event 1; answer 2 tests event 7 (logged
    // before, holds) and logs event 3. Conditions are tested before the commands run.
    const std::vector<Case> cases = {{1, 202, true, false}, {2, 203, false, true}};
    for (const auto& c : cases) {
        // The test framework runs SetUp once per test, so each case repeats it by hand. Otherwise
        // event 1, logged by the first answer, would still be set when the second case expects it
        // unset.
        Table::ClearAll();
        SetUp();
        ChatData& choice = Node(101, NodeType::Selection, 0, 0, "", NodePos::Right, "A/B");
        choice.Sel01_NextIndex_Suc = 201;
        choice.Sel01_NextIndex_Fail = 202;
        choice.Sel02_NextIndex_Suc = 203;
        choice.Sel02_NextIndex_Fail = 204;
        // The first two triples belong to answer 1 and the next two to answer 2. Only the chosen
        // pair may run: answering 1 must leave event 3 unset.
        Triples(choice, {{Par::Event, Cmd::Add, "1"}, {Par::Event, Cmd::Contains, "999"},
                         {Par::Event, Cmd::Add, "3"}, {Par::Event, Cmd::Contains, "7"}});
        GameData::SetEventLog(7);
        for (std::int32_t id : {201, 202, 203, 204}) Node(id, NodeType::NormalDialogue, 0, 5.0f);
        StartAt(101);
        RunUntilLines(1);
        ui.StepSeconds(2);
        EXPECT_EQ(GameData::Data_ID(), 101) << "a choice waits for its answer";
        chat->OnAdoptAction(c.Answer);
        EXPECT_EQ(GameData::Data_ID(), c.Next) << c.Answer;
        EXPECT_EQ(GameData::GetEventLog(1), c.Event1) << c.Answer;
        EXPECT_EQ(GameData::GetEventLog(3), c.Event3) << c.Answer;
        // The successor comes without its 5 s delay.
        RunUntilLines(2, 0.1);
        EXPECT_EQ(Lines().back(), c.Next) << c.Answer;
        engine.Destroy(chat->GetGameObject());
        ui.Step();
    }
}

TEST_F(StoryTest, APassOnWaitsForTheChatTabToBeFocused) {
    Node(101, NodeType::NormalDialogue, 102, 1.0f);
    Node(102, NodeType::NormalDialogue, 0, 1.0f, "ostrin");
    focused = false;
    StartAt(101);
    RunUntilLines(2);
    EXPECT_NEAR(Now(), 1.0, Late(1)) << "the node's own delay runs without the focus";
    ui.StepSeconds(5);
    EXPECT_EQ(chat->chatData.size(), 2u);
    // Without the focus the line is added but its successor is not entered: the id stays at 101
    // and this flag remembers the pending move. Enabling the tab clears the flag and moves to 102
    // at once; the delay of 102 starts only then.
    EXPECT_TRUE(chat->bContinueRequired);
    EXPECT_EQ(GameData::Data_ID(), 101);
    focused = true;
    chat->OnComponentEnable();
    EXPECT_FALSE(chat->bContinueRequired);
    EXPECT_EQ(GameData::Data_ID(), 102);
    const double enabled = Now();
    RunUntilLines(4);
    EXPECT_NEAR(Now() - enabled, 1.0, Late(1));
    chat->OnComponentEnable();  // nothing pending: no second walk
    ui.StepSeconds(2);
    EXPECT_EQ(chat->chatData.size(), 4u);
}

TEST_F(StoryTest, AChoiceIsSavedWithoutItsLineAndShownOnceOnResume) {
    Node(101, NodeType::NormalDialogue, 102);
    ChatData& choice = Node(102, NodeType::Selection, 0, 1.0f, "mirel", NodePos::Right, "A/B");
    choice.Sel01_NextIndex_Suc = choice.Sel01_NextIndex_Fail = 103;
    Node(103, NodeType::NormalDialogue, 0);
    StartAt(101);
    RunUntilLines(3);
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{-101, 101, 102}));
    const auto saved = chat->GetChatData();
    // Three lines are shown and two are saved. The current node is still 102, so the walk adds the
    // choice again on resuming; a saved copy would make it appear twice.
    ASSERT_EQ(saved.size(), 2u);
    ASSERT_TRUE(GameData::SaveData_ChatData(0, saved));

    engine.Destroy(chat->GetGameObject());
    ui.Step();
    ASSERT_NE(MakeChat(), nullptr);
    EXPECT_EQ(chat->chatData.size(), 2u);
    chat->StartAddChatData(false);
    const double start = Now();
    RunUntilLines(3);
    EXPECT_NEAR(Now() - start, 1.0, Late(1));
    ui.StepSeconds(3);
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{-101, 101, 102}));
    chat->OnAdoptAction(1);
    chat->OnAdoptAction(1);  // a second answer to the same choice is ignored
    RunUntilLines(4, 0.1);
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{-101, 101, 103}));
}

TEST_F(StoryTest, AnAnswerThatLeadsNowhereStopsAtItsChoiceAcrossARestart) {
    Node(101, NodeType::NormalDialogue, 102);
    ChatData& choice = Node(102, NodeType::Selection, 0, 1.0f, "", NodePos::Right, "Nowhere/Somewhere");
    choice.Sel02_NextIndex_Suc = choice.Sel02_NextIndex_Fail = 103;
    Node(103, NodeType::NormalDialogue, 0);
    StartAt(101);
    RunUntilLines(3);
    // This answer has no successor. The choice still leaves the chat and takes no further answer,
    // but the id stays at 102, so a restart has to know that 102 was already answered.
    chat->OnAdoptAction(1);
    ui.StepSeconds(2);
    const std::vector<std::int32_t> kept = {-101, 101};
    EXPECT_EQ(Lines(), kept);
    EXPECT_EQ(GameData::Data_ID(), 102);
    EXPECT_TRUE(chat->StoryStopped());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "choice 102: answer 1"));
    chat->OnAdoptAction(2);  // the choice is gone: no second answer
    EXPECT_EQ(GameData::Data_ID(), 102);

    // Saved as the game scene saves on quitting, then started again twice.
    for (int start = 1; start <= 2; ++start) {
        ASSERT_TRUE(GameData::SaveData_GameData());
        ASSERT_TRUE(GameData::SaveData_ChatData(0, chat->GetChatData()));
        engine.Destroy(chat->GetGameObject());
        ui.Step();
        // Wipes the id in memory, so that the 102 checked next can only come from the file.
        GameData::Data_ID(0);
        ASSERT_TRUE(GameData::LoadData_GameData());
        EXPECT_EQ(GameData::Data_ID(), 102) << start;
        ASSERT_NE(MakeChat(), nullptr);
        chat->StartAddChatData(false);
        // Longer than the choice's 1 s delay, so a choice shown again would be caught. The second
        // pass starts from what was saved after the first restart.
        ui.StepSeconds(3);
        EXPECT_EQ(Lines(), kept) << start;
        EXPECT_EQ(chat->Scroller->NumberOfCells(), 2) << start;
        EXPECT_TRUE(chat->StoryStopped()) << start;
        EXPECT_EQ(GameData::Data_ID(), 102) << start;
    }
}

// Serves the death, dream and ending sequences. Their screens depend on template files, so tests
// work out the expected screens with Exists, while the checks on saves and ids hold in either
// case.
class StorySequenceTest : public StoryTest {
protected:
    // Whether a screen's template exists; the engine creates the screen only then.
    static bool Exists(const char* path) { return engine::Template::Load(path) != nullptr; }
};

TEST_F(StorySequenceTest, ADeathRestoresTheChapterStartAndOpensTheDeathScreen) {
    Death death;
    death.Num = 2;
    death.ResetIndex = 20000100;
    Table::Death.TryAdd(2, std::move(death));
    ChatData& node = Node(101, NodeType::NormalDialogue, 102);
    Triples(node, {{Par::Death, Cmd::Show, "2"}});
    Node(102, NodeType::NormalDialogue, 0, 30.0f);
    GameData::SetReliability(3, 10);
    // The snapshot a death goes back to. The values set after it, 40 and event 5, have to be
    // undone; setting them earlier would put them into the snapshot.
    ASSERT_TRUE(GameData::SaveData_OnChapterStart());
    GameData::SetReliability(3, 40);
    GameData::SetEventLog(5);
    ASSERT_TRUE(GameData::SaveData_ChatData(0, {{90, 100, false}}));
    StartAt(101);
    RunUntilLines(2);
    EXPECT_EQ(GameData::GetReliability(3), 10);
    EXPECT_FALSE(GameData::GetEventLog(5));
    EXPECT_EQ(GameData::LoadData_ID(), 20000100);
    EXPECT_FALSE(GameData::CheckChatDataFileExistsFromSave(0));
    // Memory moves on to 102 while the save says 20000100. Saving has to stop, or the next save
    // would write the memory over the reset.
    EXPECT_EQ(stopSavingCalls, 1);
    // The successor is not 0, so the walk moves on in memory behind the screen.
    EXPECT_EQ(GameData::Data_ID(), 102);
    using Screens = std::vector<std::pair<std::string, std::int32_t>>;
    const Screens expected = Exists("Prefabs/UIViewController/UICanvas_Death") ? Screens{{"death", 2}} : Screens{};
    EXPECT_EQ(screensSetUp, expected);
}

TEST_F(StorySequenceTest, AnAnswerThatOpensADeathStopsQuietlyAtTheDeathsResetNode) {
    Death death;
    death.Num = 2;
    death.ResetIndex = 20000100;
    Table::Death.TryAdd(2, std::move(death));
    ChatData& choice = Node(101, NodeType::Selection, 0, 0, "", NodePos::Right, "Open/Wait");
    Triples(choice, {{Par::Death, Cmd::Show, "2"}});
    StartAt(101);
    RunUntilLines(1);
    chat->OnAdoptAction(1);
    ui.Step();
    // The choice has no successor, so the death's reset node becomes the current one in memory as
    // well. That counts as stopped, not as halted, and logs no error, unlike an answer that simply
    // leads nowhere.
    EXPECT_EQ(GameData::Data_ID(), 20000100);
    EXPECT_EQ(GameData::LoadData_ID(), 20000100);
    EXPECT_TRUE(chat->StoryStopped());
    EXPECT_FALSE(chat->StoryHalted());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "101"));
}

TEST_F(StorySequenceTest, ADreamArchivesTheChapterUnderTheRoute) {
    Dream dream;
    dream.Num = 4;
    dream.ResetIndex = 30000100;
    Table::Dream.TryAdd(4, std::move(dream));
    Node(101, NodeType::NormalDialogue, 102);
    ChatData& node = Node(102, NodeType::SystemMessage, 0);
    Triples(node, {{Par::Dream, Cmd::Show, "4"}});
    ASSERT_TRUE(GameData::Data_RouteID(1000));
    StartAt(101);
    RunUntilLines(3);
    ui.Step();
    const auto archived = GameData::LoadData_ChatData(1000);
    ASSERT_EQ(archived.size(), 3u);
    EXPECT_EQ(archived.back().ID, 102);
    EXPECT_FALSE(GameData::CheckChatDataFileExistsFromSave(0));
    EXPECT_EQ(GameData::Data_ID(), 30000100);
    EXPECT_EQ(GameData::LoadData_ID(), 30000100);
    EXPECT_EQ(stopSavingCalls, 1);
    using Screens = std::vector<std::pair<std::string, std::int32_t>>;
    const Screens expected = Exists("Prefabs/UIViewController/UICanvas_Dream") ? Screens{{"dream", 4}} : Screens{};
    EXPECT_EQ(screensSetUp, expected);
}

TEST_F(StorySequenceTest, TheEndingResetsTheStoryButKeepsTheCollection) {
    ChatData& node = Node(101, NodeType::NormalDialogue, 0);
    Triples(node, {{Par::End, Cmd::Show, "1"}});
    GameData::SetReliability(3, 70);
    GameData::SetEventLog(5);
    GameData::SetAchievement(11, true);
    ASSERT_TRUE(GameData::Data_RouteID(1001));
    StartAt(101);
    RunUntilLines(2);
    EXPECT_EQ(GameData::Data_ID(), 10000100);
    EXPECT_TRUE(GameData::Data_GameComplete());
    EXPECT_EQ(GameData::GetReliability(3), 0);
    EXPECT_FALSE(GameData::GetEventLog(5));
    EXPECT_TRUE(GameData::GetAchievement(11));
    EXPECT_EQ(GameData::LoadData_ChatData(1001).size(), 2u);
    EXPECT_EQ(stopSavingCalls, 1);
    using Screens = std::vector<std::pair<std::string, std::int32_t>>;
    const Screens expected = Exists("Prefabs/UIViewController/UICanvas_Dream") ? Screens{{"end", 1}} : Screens{};
    EXPECT_EQ(screensSetUp, expected);
}

TEST_F(StoryTest, BadStoryDataStopsTheStoryAtItsNode) {
    struct Case {
        const char* What;
        // Kept as a function because the tables are cleared at the start of each pass; nodes made
        // together with this list would be gone by then.
        std::function<void()> Make;
        std::int32_t StopsAt;
        const char* Logged;
    };
    const std::vector<Case> cases = {
        {"missing successor", [] { Node(101, NodeType::NormalDialogue, 555); }, 101, "555"},
        {"value not a number",
         [] { Triples(Node(101, NodeType::NormalDialogue, 102), {{Par::Mirel, Cmd::Bigger, "many"}}); Node(102, NodeType::NormalDialogue, 0); },
         101, "many"},
        {"missing death",
         [] { Triples(Node(101, NodeType::NormalDialogue, 102), {{Par::Death, Cmd::Show, "9"}}); Node(102, NodeType::NormalDialogue, 0); },
         101, "death 9"},
    };
    for (const auto& c : cases) {
        Table::ClearAll();
        SetUp();
        log.Clear();
        c.Make();
        StartAt(101);
        RunUntilLines(2);
        ui.StepSeconds(2);
        EXPECT_EQ(GameData::Data_ID(), c.StopsAt) << c.What;
        // The bad node's own name line and message still appear; the failure comes on leaving it.
        // The 2 s before this would be enough for 102 to show if the walk went on.
        EXPECT_EQ(chat->chatData.size(), 2u) << c.What;
        EXPECT_TRUE(chat->StoryHalted()) << c.What;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.Logged)) << c.What;
        engine.Destroy(chat->GetGameObject());
        ui.Step();
    }
    // A missing current node shows nothing.
    StartAt(4242);
    ui.StepSeconds(1);
    EXPECT_TRUE(chat->chatData.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "4242"));
}

TEST_F(StoryTest, SoundCommandsReachTheScenesSoundPlayer) {
    auto& sound = engine.CreateObject("SceneRoot").AddComponent<SoundController>();
    sound.Setup();
    Triples(Node(101, NodeType::NormalDialogue, 102), {{Par::BGM, Cmd::Play, "bgm_03.knock"}, {Par::EM, Cmd::Play, "em_knock"}});
    // The 3 s delay keeps the Stop away while the music is checked after 1 s.
    Triples(Node(102, NodeType::NormalDialogue, 0, 3.0f), {{Par::BGM, Cmd::Stop, ""}});
    StartAt(101);
    RunUntilLines(2);
    EXPECT_TRUE(sound.AudioSource_ESM->IsPlaying());
    ui.StepSeconds(1);
    ASSERT_TRUE(sound.AudioSource_BGM->Clip);
    // The folder is put in front, and the dot in the name is kept, not taken for the start of a
    // file extension.
    EXPECT_EQ(sound.AudioSource_BGM->Clip->Name(), "Sounds/bgm_03.knock");
    EXPECT_NE(GameData::Data_Music(), "Sounds/bgm_03.knock") << "not saved as the chapter's music";
    RunUntilLines(3);
    ui.StepSeconds(1.5);
    EXPECT_FALSE(sound.AudioSource_BGM->IsPlaying());
}

}  // namespace
}  // namespace quorvel::testing
