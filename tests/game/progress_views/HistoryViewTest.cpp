// The lobby's collections window: the two-column grid in table order, locked and
// unlocked entries, the choice of list by the pressed button's name, opening a picture
// and the back key.

#include "game/progress_views/HistoryViewUIController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progress_views/ContentViewerUIController.h"
#include "game/progress_views/UIButtonView.h"
#include "game/widgets/UIElement_Button.h"
#include "game/widgets/UIPopupMessage.h"
#include "tests/game/progress_views/CollectionFixture.h"

namespace quorvel {
namespace {

// Opens the collections window from the lobby's own panel buttons and reads back what its list
// shows. A test sets up unlocks or tables, calls Open, which hands the pressed button to the
// window and waits out the opening, and then reads the rows. The list's cells are lines of two
// rows, so Grid walks the lines while Row turns an entry's index into a line and a side. Unlocks
// made while the window is closed are picked up at the next Open.
class HistoryViewTest : public testing::CollectionTest {
protected:
    HistoryViewUIController* window = nullptr;

    // The lobby must be loaded before the window is looked up, since loading it makes the window.
    // The two seconds let the lobby's opening pass before a test presses anything.
    void SetUp() override {
        CollectionTest::SetUp();
        LoadLobby();
        ui.StepSeconds(2);
        window = HistoryViewUIController::Instance.Get();
        ASSERT_NE(window, nullptr) << "the lobby makes the window";
    }
    // Button 0 leads to the history and button 1 to the achievements. The window decides by the
    // button's name, so the tests pass the real buttons; at() throws for an index the panel lacks.
    UIElement_Button& PanelButton(std::size_t i) {
        auto* panel = LobbySceneUIController::Instance->GetGameObject().GetComponentInChildren<UIButtonView>();
        return *panel->Buttons().at(i);
    }
    // ShowWindow only starts the opening; 0.35 s carries it to its end, where the back-key handler
    // is added.
    void Open(std::size_t button) {
        window->ShowWindow(&PanelButton(button));
        ui.StepSeconds(0.35);
    }
    // Every row the grid shows, line by line: its entry's id (0 for a hidden row).
    std::vector<std::int32_t> Grid() {
        std::vector<std::int32_t> ids;
        engine::ListView& list = *window->Scroller();
        for (int line = 0; line < list.NumberOfCells(); ++line) {
            list.JumpToDataIndex(line);
            auto* cell = dynamic_cast<HistoryCellView*>(list.VisibleCell(line));
            if (!cell) {
                // Records the failure and goes on, so that the remaining lines are still collected
                // and the comparison shows which ids are missing.
                ADD_FAILURE() << "line " << line << " is not shown";
                continue;
            }
            for (const auto& row : cell->RowCellView) {
                if (!row->GetGameObject().ActiveSelf()) {
                    ids.push_back(0);
                } else {
                    // A row holds either kind of entry. HistoryShown is null for an achievement,
                    // which is how the two are told apart.
                    ids.push_back(row->HistoryShown() ? row->HistoryShown()->Num : row->AchievementShown()->Num);
                }
            }
        }
        return ids;
    }
    HistoryRowCellView& Row(std::int32_t index) {
        engine::ListView& list = *window->Scroller();
        list.JumpToDataIndex(index / 2);
        return *dynamic_cast<HistoryCellView*>(list.VisibleCell(index / 2))->RowCellView.at(index % 2);
    }
};

TEST_F(HistoryViewTest, SevenEntriesFillFourLinesInTableOrderWithTheLastRightRowHidden) {
    Open(0);
    EXPECT_EQ(window->CurrentShowing, ContentType::HISTORY);
    EXPECT_EQ(window->Text_TopPannelText->GetText(), "History");
    // Seven entries at two to a line round up to four lines, which leaves an eighth row with
    // nothing to show.
    EXPECT_EQ(window->Scroller()->NumberOfCells(), 4);
    EXPECT_FLOAT_EQ(window->GetCellViewSize(*window->Scroller(), 0), 514);
    EXPECT_EQ(Grid(), (std::vector<std::int32_t>{6001, 6002, 6003, 6004, 6005, 6006, 6007, 0}));
}

TEST_F(HistoryViewTest, OnlyUnlockedEntriesShowTitleAndPictureAndOpenTheViewer) {
    // Entry 6002 stands at index 1, between two locked neighbours, so an unlock that leaked to the
    // wrong row would show on either side.
    ASSERT_TRUE(GameData::SetHistory(6002, true));
    Open(0);
    struct Case {
        std::int32_t Index;
        bool Unlocked;
        const char* Title;
    };
    for (const Case& c : {Case{0, false, "???"}, Case{1, true, "History 2"}, Case{2, false, "???"}}) {
        SCOPED_TRACE(c.Index);
        HistoryRowCellView& row = Row(c.Index);
        EXPECT_EQ(row.Text_Title->GetText(), c.Title);
        EXPECT_EQ(row.Image_Thumbnail->GetGameObject().ActiveSelf(), c.Unlocked);
        EXPECT_EQ(row.Button_ShowContent->IsInteractable(), c.Unlocked);
        // The sprite is checked besides the active flag: a locked row must not hold the picture
        // even while its image is hidden.
        EXPECT_EQ(row.Image_Thumbnail->GetSprite() != nullptr, c.Unlocked);
    }
    // A history thumbnail fills its frame.
    EXPECT_FALSE(Row(1).Image_Thumbnail->PreserveAspect);

    ContentViewerUIController& viewer = *ContentViewerUIController::Instance;
    // A locked entry ignores the press.
    Row(0).Button_ShowContent->Press();
    EXPECT_FALSE(viewer.GetGameObject().ActiveSelf());
    Row(1).Button_ShowContent->Press();
    ASSERT_TRUE(viewer.GetGameObject().ActiveSelf());
    EXPECT_EQ(viewer.Text_Content->GetText(), "What happened 2");
    // The viewer shows the very sprite of the row's thumbnail, not another picture.
    EXPECT_EQ(viewer.Image_Content->GetSprite(), Row(1).Image_Thumbnail->GetSprite());
}

TEST_F(HistoryViewTest, AButtonWithoutHistoryInItsNameListsTheAchievementsKeepingTheirShape) {
    ASSERT_TRUE(GameData::SetAchievement(2003, true));
    Open(1);
    EXPECT_EQ(window->CurrentShowing, ContentType::ACHIEVEMENT);
    EXPECT_EQ(window->Text_TopPannelText->GetText(), "Achievements");
    // Three achievements give two lines; the fourth row is hidden and reads as 0. Achievement 2003
    // is therefore index 2, the left row of the second line.
    EXPECT_EQ(Grid(), (std::vector<std::int32_t>{2001, 2002, 2003, 0}));
    EXPECT_EQ(Row(2).Text_Title->GetText(), "Badge 3");
    EXPECT_TRUE(Row(2).Image_Thumbnail->PreserveAspect);
    EXPECT_EQ(Row(0).Text_Title->GetText(), "???");
}

TEST_F(HistoryViewTest, AnEmptyTableGivesNoLines) {
    // Cleared before the opening, so the window meets an empty table. No entries must round to no
    // lines, not to one line of two hidden rows.
    Table::Achievements.Clear();
    Open(1);
    EXPECT_EQ(window->Scroller()->NumberOfCells(), 0);
}

TEST_F(HistoryViewTest, AnEntryUnlockedWhileTheWindowWasClosedShowsAtTheNextOpening) {
    Open(0);
    // Reading the row while it is locked makes sure that it was filled once, so the second opening
    // has to refill it rather than fill it for the first time.
    EXPECT_EQ(Row(4).Text_Title->GetText(), "???");
    ASSERT_TRUE(window->CloseWindow());
    ui.StepSeconds(0.35);
    ASSERT_TRUE(GameData::SetHistory(6005, true));
    Open(0);
    EXPECT_EQ(Row(4).Text_Title->GetText(), "History 5");
}

TEST_F(HistoryViewTest, TheBackKeyClosesTheWindowOnceOpenAndAStaleHandlerIsSkipped) {
    // Counted before the window opens, so the later counts show exactly what the window adds to
    // the lobby's back-key stack.
    const std::size_t before = Handlers();
    window->ShowWindow(&PanelButton(0));
    ui.Step();
    EXPECT_EQ(Handlers(), before) << "the handler comes with the end of the opening";
    ui.StepSeconds(0.35);
    EXPECT_EQ(engine::RectTransform::Of(window->GetGameObject())->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(window->Scroller()->Scroll().VerticalNormalizedPosition(), 1);
    ASSERT_EQ(Handlers(), before + 1);
    ui.PressBack();
    ui.StepSeconds(0.35);
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    // Closing also switches the list off, not only the window's object.
    EXPECT_FALSE(window->Scroller()->IsEnabled());

    // Closed with its button: the next press skips its handler and asks to quit.
    Open(0);
    ASSERT_TRUE(window->Button_Close);
    window->Button_Close->Press();
    ui.StepSeconds(0.35);
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    ui.PressBack();
    std::vector<UIPopupMessage*> popups;
    LobbySceneUIController::Instance->GetGameObject().GetComponentsInChildren(popups);
    // Exactly one popup means that a single press got past the closed window's handler to the
    // lobby's question. Had the stale handler used up the press, there would be none.
    EXPECT_EQ(popups.size(), 1u);
}

}  // namespace
}  // namespace quorvel
