// The chat log: a finished route's conversation from the save or from a legacy file,
// each line in the cell the log's own table gives it, read-only; pictures open in the
// viewer over it; the back key closes it.

#include "game/progress_views/ChatLogViewUIController.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/progress_views/ContentViewerUIController.h"
#include "game/story/PictureChatCells.h"
#include "tests/game/progress_views/ProgressViewFixture.h"

namespace quorvel::testing {
namespace {

using NodeType = TagManager::Table::Tag::NodeType;
using NodePos = TagManager::Table::Tag::NodePos;

// Gives each test nine chat records, 201 to 209, with one text each. The tests then archive lines
// that refer to these ids, either through the save or through a legacy file, and look at the cells
// the log makes for them.
class ChatLogViewTest : public ProgressViewTest {
protected:
    void SetUp() override {
        ProgressViewTest::SetUp();
        const struct {
            std::int32_t id;
            NodeType type;
            NodePos side;
            const char* text;
        } nodes[] = {
            {201, NodeType::Monologue, NodePos::Left, "A thought"},       {202, NodeType::Action, NodePos::Left, "Knock"},
            {203, NodeType::Selection, NodePos::Right, "Yes/No"},         {204, NodeType::SystemMessage, NodePos::Left, "Morning"},
            {205, NodeType::Image, NodePos::Right, "fog_window"},         {206, NodeType::NormalDialogue, NodePos::Right, "Hello"},
            {207, NodeType::Artifact, NodePos::Left, "ach_wrong_number"}, {208, NodeType::Blank, NodePos::Left, "-"},
            {209, NodeType::NormalDialogue, NodePos::Left, "Hi"},
        };
        // The records differ only in id, type and side; all share one thumbnail and one name id.
        // Text stores the words under the same id as the record, so a line needs just that one
        // number.
        for (const auto& n : nodes) {
            ChatData record;
            record.Num = n.id;
            record.NodeType = n.type;
            record.NodePosition = n.side;
            record.Thumbnail = "mirel";
            record.Name = 8003;
            Table::ChatData.TryAdd(n.id, std::move(record));
            Text(n.id, n.text);
        }
        log = ChatLogViewUIController::Instance.Get();
        // A fatal failure during set-up keeps the test body from running, so the tests use log
        // without checking it again.
        ASSERT_NE(log, nullptr);
    }

    // Borrowed from the view's Instance at the end of SetUp; the fixture never deletes it.
    ChatLogViewUIController* log = nullptr;

    std::vector<std::string> ShownCells() const {
        std::vector<std::string> names;
        for (engine::ListCell* cell : log->Scroller->VisibleCells()) names.push_back(cell->GetGameObject().GetName());
        return names;
    }
    // Writes a legacy archive where the game looks for it, for example ChatHistory_1011.json for
    // route 1011. The folder is made first because a file stream does not create one. The stream
    // is a temporary, so the file is flushed and closed when the statement ends and can be read
    // straight away. A second call for the same route replaces the file.
    void WriteLegacy(std::int32_t route, const std::string& json) {
        std::filesystem::create_directories(GameData::DataPath());
        std::ofstream(GameData::DataPath() + "ChatHistory_" + std::to_string(route) + ".json") << json;
    }
    bool Shown() const { return log->GetGameObject().ActiveSelf(); }
};

TEST_F(ChatLogViewTest, SavedLinesTakeTheLogsCellsAndTheSaveIsNotWritten) {
    // Each entry is a record id and a flag that marks a name line. Id 201 comes twice: with true
    // it expects the name cell, with false the cell of its own type, the monologue.
    const std::vector<GameChatData::Data> lines = {{201, true}, {201, false}, {202, false}, {203, false}, {204, false},
                                                   {205, false}, {206, false}, {207, false}, {208, false}, {209, true}, {209, false}};
    ASSERT_TRUE(GameData::SaveData_ChatData(1010, lines));
    log->ShowContent(1010);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(log->Text_Title->GetText(), "Chapter 1: The Causeway");
    // The delegate's type shows which source was used: ScrollerDelegate_ChatData for the save,
    // ScrollerDelegate_OldChatData for a legacy file.
    ASSERT_NE(dynamic_cast<ChatLogViewUIController::ScrollerDelegate_ChatData*>(log->Delegate()), nullptr);
    // In the order of the lines above. The selection (203) and the blank (208) both take the blank
    // cell, and the action (202) takes the animation cell.
    const std::vector<std::string> expected = {
        "ChatCell07_NameLeft",  // a name line before a monologue still gets the name cell
        "ChatCell06_Monologue", "ChatCell00_Animation", "ChatCell03_Blank", "ChatCell12_System", "ChatCell05_ImageRight",
        "ChatCell10_BubbleRight", "ChatCell01_ArtifactLeft", "ChatCell03_Blank", "ChatCell07_NameLeft", "ChatCell09_BubbleLeft"};
    std::vector<std::string> all;
    // A cell exists only while its line is in view, so each line is scrolled to before its cell is
    // asked for. A missing cell is entered as "(none)" to keep the later names at their own index.
    for (int i = 0; i < log->Scroller->NumberOfCells(); ++i) {
        log->Scroller->JumpToDataIndex(i);
        engine::ListCell* cell = log->Scroller->VisibleCell(i);
        all.push_back(cell ? cell->GetGameObject().GetName() : "(none)");
    }
    EXPECT_EQ(all, expected);
    EXPECT_GT(log->Scroller->Container().Size().Y, 1000) << "the lines were measured";
    Restart();
    // The lines were saved without heights, and showing them measures each one. Equality after the
    // restart proves that the measured heights stayed in the view's own copy.
    EXPECT_EQ(GameData::LoadData_ChatData(1010), lines) << "the stored log keeps its heights";
}

TEST_F(ChatLogViewTest, LegacyLinesTakeTheirCellByTheirType) {
    // Index 209 comes four times, with types 5, 9, 1 and 7, and expects a bubble, a name and two
    // blanks, so the type in the file decides and not the record's own. Position is 0 throughout,
    // yet 205 and 206 are still expected on the right.
    WriteLegacy(1011, R"({"datas":[
        {"Index":201,"Type":0,"Position":0,"Height":0}, {"Index":204,"Type":2,"Position":0,"Height":0},
        {"Index":205,"Type":4,"Position":0,"Height":0}, {"Index":209,"Type":5,"Position":0,"Height":0},
        {"Index":207,"Type":6,"Position":0,"Height":0}, {"Index":206,"Type":8,"Position":0,"Height":0},
        {"Index":209,"Type":9,"Position":0,"Height":0}, {"Index":209,"Type":1,"Position":0,"Height":0},
        {"Index":209,"Type":7,"Position":0,"Height":0}]})");
    // Makes sure the file is found first; otherwise a wrong path would only show up later as a
    // wrong delegate or an empty list.
    ASSERT_TRUE(GameData::CheckChatDataFileExists(1011));
    log->ShowContent(1011);
    ASSERT_NE(dynamic_cast<ChatLogViewUIController::ScrollerDelegate_OldChatData*>(log->Delegate()), nullptr);
    std::vector<std::string> all;
    for (int i = 0; i < log->Scroller->NumberOfCells(); ++i) {
        log->Scroller->JumpToDataIndex(i);
        engine::ListCell* cell = log->Scroller->VisibleCell(i);
        all.push_back(cell ? cell->GetGameObject().GetName() : "(none)");
    }
    EXPECT_EQ(all, (std::vector<std::string>{"ChatCell06_Monologue", "ChatCell12_System", "ChatCell05_ImageRight",
                                             "ChatCell09_BubbleLeft", "ChatCell01_ArtifactLeft", "ChatCell08_NameRight",
                                             "ChatCell07_NameLeft", "ChatCell03_Blank", "ChatCell03_Blank"}));
}

// Every line of a long archive gets its height before the list is laid out, yet the list
// makes only the cells it shows and nothing else stays under it: each made cell is
// walked by every frame, so a cell per line would make a long log slow to scroll.
TEST_F(ChatLogViewTest, ALongArchiveIsMeasuredWholeWithOnlyTheCellsInViewMade) {
    // Must stay a multiple of four, because each round below adds four lines: 400 / 4 = 100
    // rounds.
    constexpr int kLines = 400;
    std::vector<GameChatData::Data> saved;
    std::string legacy = R"({"datas":[)";
    for (int i = 0; i < kLines / 4; ++i) {
        saved.insert(saved.end(), {{206, false}, {209, true}, {209, false}, {204, false}});
        // Both forms get the same four lines per round. The comma goes before every round but the
        // first, which keeps the array valid JSON. The std::string is needed because two character
        // pointers cannot be added.
        legacy += std::string(i ? "," : "") + R"({"Index":206,"Type":5,"Position":0,"Height":0},)" +
                  R"({"Index":209,"Type":9,"Position":0,"Height":0},{"Index":209,"Type":5,"Position":0,"Height":0},)" +
                  R"({"Index":204,"Type":2,"Position":0,"Height":0})";
    }
    ASSERT_TRUE(GameData::SaveData_ChatData(1010, saved));
    WriteLegacy(1011, legacy + "]}");
    // Reads the heights from whichever delegate is active, as the two line types name the field
    // differently. With no delegate both casts give null and the result is empty, which the size
    // check below catches.
    auto heights = [this]() {
        std::vector<float> all;
        if (auto* d = dynamic_cast<ChatLogViewUIController::ScrollerDelegate_ChatData*>(log->Delegate())) {
            for (const auto& line : d->chatData) all.push_back(line.HEIGHT);
        } else if (auto* old = dynamic_cast<ChatLogViewUIController::ScrollerDelegate_OldChatData*>(log->Delegate())) {
            for (const auto& line : old->chatData) all.push_back(line.Height);
        }
        return all;
    };
    // Route 1010 is read from the save and 1011 from the legacy file; both must pass the same
    // checks.
    for (const std::int32_t route : {1010, 1011}) {
        SCOPED_TRACE(route);
        log->ShowContent(route);
        ui.Step();
        engine::ListView& list = *log->Scroller;
        ASSERT_EQ(list.NumberOfCells(), kLines);
        // A copy taken before any scrolling, to compare with after the jump.
        const std::vector<float> measured = heights();
        ASSERT_EQ(measured.size(), static_cast<std::size_t>(kLines));
        float total = 0;
        for (float height : measured) {
            EXPECT_GT(height, 0);
            total += height;
        }
        // The container may be taller than the sum of the lines but not shorter, or lines would be
        // cut off or overlap.
        EXPECT_GE(list.Container().Size().Y, total) << "laid out with the measured heights";
        // A loose bound, a tenth of the 400 lines: it allows for cells around the view but fails
        // if cells are made per line.
        EXPECT_LT(list.MadeCellCount(), 40);
        EXPECT_EQ(list.Container().GetGameObject().ChildCount(), static_cast<std::size_t>(list.MadeCellCount()))
            << "no measuring cell is left behind";
        // A line bound again when it comes into view measures what it was given.
        list.JumpToDataIndex(kLines / 2);
        ui.Step();
        EXPECT_NE(list.VisibleCell(kLines / 2), nullptr);
        // Compared exactly: even a tiny change on binding again would shift the lines below it.
        EXPECT_EQ(heights(), measured);
        EXPECT_LT(list.MadeCellCount(), 40);
        // Closes the log so that the next route starts from a closed view.
        EXPECT_TRUE(log->CloseUI());
    }
}

TEST_F(ChatLogViewTest, TheSaveIsPreferredAndARouteWithoutAnArchiveShowsNothing) {
    WriteLegacy(1010, R"({"datas":[{"Index":204,"Type":2,"Position":0,"Height":0}]})");
    // Three lines here against one in the legacy file, so the cell count alone tells which source
    // was read.
    ASSERT_TRUE(GameData::SaveData_ChatData(1010, {{206, false}, {209, true}, {209, false}}));
    log->ShowContent(1010);
    EXPECT_EQ(log->Scroller->NumberOfCells(), 3);
    EXPECT_TRUE(log->CloseUI());
    // Closing drops the delegate, and with it the lines it held.
    EXPECT_EQ(log->Delegate(), nullptr);

    // Neither form: an empty log, logged, no crash; a legacy file that is not JSON too.
    engine::Debug::Capture capture;
    log->ShowContent(2034);
    EXPECT_EQ(log->Scroller->NumberOfCells(), 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Log, "ChatLogView: Load Chat Data from StandardAssets"));
    EXPECT_TRUE(log->CloseUI());
    // The file now exists but cannot be parsed, which must end in an empty list just like a
    // missing one.
    WriteLegacy(2034, "{ not json");
    log->ShowContent(2034);
    EXPECT_EQ(log->Scroller->NumberOfCells(), 0);
}

TEST_F(ChatLogViewTest, OpeningAgainRebuildsTheListAndTheBackKeyCloses) {
    ASSERT_TRUE(GameData::SaveData_ChatData(1010, {{206, false}}));
    log->ShowContent(1010);
    // Kept only to compare addresses; it must not be dereferenced once the log has been opened
    // again.
    const engine::IListViewDelegate* first = log->Delegate();
    ASSERT_TRUE(GameData::SaveData_ChatData(1010, {{206, false}, {209, true}, {209, false}}));
    log->ShowContent(1010);
    EXPECT_NE(log->Delegate(), first);
    EXPECT_EQ(log->Scroller->NumberOfCells(), 3) << "read from the save again";
    ui.PressBack();
    EXPECT_FALSE(Shown());
    ui.PressBack();  // the second handler finds the log closed; the menu opens below
    // False means there was nothing left to close.
    EXPECT_FALSE(log->CloseUI());
}

TEST_F(ChatLogViewTest, APictureInTheLogOpensInTheViewerAndLeavesTheFocusAlone) {
    ASSERT_TRUE(GameData::SaveData_ChatData(1010, {{205, true}, {205, false}}));
    // Sets the focus as it is when the log is opened from the content view, so a viewer that
    // wrongly hands it back can be noticed below.
    GameSceneUIController::Instance->OnComponentFocus(false);  // the content view holds it
    log->ShowContent(1010);
    ASSERT_TRUE(ContentViewerUIController::IsChatLogOpen());
    // Index 0 is the name line of 205, index 1 the picture itself.
    auto* cell = dynamic_cast<ImageChatCellView*>(log->Scroller->VisibleCell(1));
    ASSERT_NE(cell, nullptr);
    ContentViewerUIController* viewer = ContentViewerUIController::Instance.Get();
    ASSERT_NE(viewer, nullptr);
    cell->Button_ShowContent->Press();
    EXPECT_TRUE(viewer->GetGameObject().ActiveSelf());
    // The viewer takes the back key only once its opening has finished, after about half a second.
    // A press before that would reach the log underneath and close it instead.
    ui.StepSeconds(0.6);
    ui.PressBack();  // closes the viewer, not the log
    // The viewer stays active while its closing runs, so it is hidden only after this wait.
    ui.StepSeconds(0.6);
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown());
    // Closing the viewer normally returns the focus to the game scene; with the log still open it
    // must not.
    EXPECT_FALSE(GameSceneUIController::Instance->bIsFocusedOn);
    ui.PressBack();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ContentViewerUIController::IsChatLogOpen());
}

}  // namespace
}  // namespace quorvel::testing
