// The follower tab: one cell per character, the first taller, locked characters as
// ??? that open nothing (also in a cell recycled from an unlocked one), the bar only
// for characters with reliability, and changes shown at the tab's next showing.

#include "game/progress_views/FollowerViewUIController.h"

#include <gtest/gtest.h>

#include "engine/scene/Assets.h"
#include "game/progress_views/ProfileViewUIController.h"
#include "tests/game/progress_views/CollectionFixture.h"

namespace quorvel {
namespace {

// Runs the follower tab against the collection fixture's characters. Each test first changes
// GameData, then calls Show, which sends the tab through its disable and enable handlers so that
// it reads the new state, and then inspects cells through Cell. Cells follow the table's order, so
// with unbroken ids character 2 is at index 1 and character 6 at index 5. Cell scrolls the list,
// so a test that compares two cells or keeps one must not assume that the list stands still
// between calls.
class FollowerViewTest : public testing::CollectionTest {
protected:
    FollowerViewUIController* tab = nullptr;

    // The base set-up comes first because the tab is looked up through its Instance afterwards. A
    // failed ASSERT here also keeps the test body from running with a null tab.
    void SetUp() override {
        CollectionTest::SetUp();
        tab = FollowerViewUIController::Instance.Get();
        ASSERT_NE(tab, nullptr) << "the game scene holds the tab";
        EXPECT_FALSE(tab->GetGameObject().ActiveSelf()) << "hidden after its set-up";
    }
    // Jumps to the index before asking for its cell, since the list hands out cells by what is on
    // screen. The index must be one the list holds.
    FollowerCellView& Cell(int index) {
        tab->Scroller->JumpToDataIndex(index);
        return *dynamic_cast<FollowerCellView*>(tab->Scroller->VisibleCell(index));
    }
    // Disabling first makes the enabling count as a new showing, even when the test has shown the
    // tab before.
    void Show() {
        tab->OnComponentDisable();
        tab->OnComponentEnable();
    }
    bool BarShown(int index) { return Cell(index).StackView_Likability->GetGameObject().ActiveSelf(); }
};

TEST_F(FollowerViewTest, EveryCharacterHasACellAndThePlayersIsTaller) {
    Show();
    engine::ListView& list = *tab->Scroller;
    ASSERT_EQ(list.NumberOfCells(), kCharacters);
    EXPECT_FLOAT_EQ(tab->GetCellViewSize(list, 0), 460);
    for (int i = 1; i < kCharacters; ++i) EXPECT_FLOAT_EQ(tab->GetCellViewSize(list, i), 350) << i;
    EXPECT_TRUE(Cell(0).Image_Guideline->GetGameObject().ActiveSelf());
    EXPECT_EQ(Cell(0).Text_Follower->GetText(), "Everyone you meet appears below.");
    EXPECT_FALSE(Cell(1).Text_Follower->GetGameObject().ActiveSelf());
    // A frame runs with the cells in place before their world rectangles are measured.
    ui.Step();
    // The caption speaks of the cells below it: it sits under the player's card, above the
    // line that ends the player's cell.
    auto rect = [](engine::Component* part) { return engine::RectTransform::Of(part->GetGameObject())->WorldRect(); };
    FollowerCellView& player = Cell(0);
    // Taken without another jump, so that the player's cell and the one after it are measured at
    // the same scroll position.
    auto& second = *dynamic_cast<FollowerCellView*>(tab->Scroller->VisibleCell(1));
    const engine::Rect card = rect(player.Button_ShowContent.Get());
    const engine::Rect caption = rect(player.Text_Follower.Get());
    const engine::Rect line = rect(player.Image_Guideline.Get());
    // Y is a rectangle's lower edge and grows upwards, so Y + Height is its top. A caption at Y
    // 100 with height 40 needs the card to start at 140 or higher.
    EXPECT_LE(caption.Y + caption.Height, card.Y) << "the caption runs into the player's card";
    EXPECT_GE(caption.Y, line.Y + line.Height) << "the caption runs over the line under the player's cell";
    const engine::Rect next = rect(second.Button_ShowContent.Get());
    EXPECT_GE(line.Y, next.Y + next.Height) << "the line runs into the next card";
}

TEST_F(FollowerViewTest, MetCharactersShowNameAndPortraitAndTheBarOnlyWithReliability) {
    for (std::int32_t id : {2, 6}) GameData::SetCharacterUnlocked(id, true);
    GameData::SetReliability(2, 35);
    Show();
    struct Case {
        int Index;
        const char* Name;
        bool Bar;
    };
    // The three cases are a met character with a bar, a met one without, and a locked one. Index 5
    // shows that being unlocked is not enough for the bar.
    for (const Case& c : {Case{1, "Ostrin", true}, Case{5, "Quill", false}, Case{2, "???", false}}) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(Cell(c.Index).Text_Name->GetText(), c.Name);
        EXPECT_EQ(BarShown(c.Index), c.Bar);
    }
    EXPECT_EQ(Cell(1).StackView_Likability->Text_Likability->GetText(), "Reliability");
    EXPECT_FLOAT_EQ(Cell(1).StackView_Likability->Slider_Likability->Value(), 35);
    EXPECT_EQ(Cell(2).Image_Thumbnail->GetSprite(), engine::LoadSprite(FollowerCellView::DefaultPortrait));
    // Without this check the test would also pass if every cell showed the default portrait.
    EXPECT_NE(Cell(1).Image_Thumbnail->GetSprite(), engine::LoadSprite(FollowerCellView::DefaultPortrait));
}

TEST_F(FollowerViewTest, AnUnlockedCellOpensItsProfileAndALockedOneNothingEvenWhenRecycled) {
    GameData::SetCharacterUnlocked(3, true);
    Show();
    ProfileViewUIController& profile = *ProfileViewUIController::Instance;
    // The pointer is kept because the second half must refill this very cell, with the press
    // handler left from character 3.
    FollowerCellView* cell = &Cell(2);
    cell->Button_ShowContent->Press();
    ASSERT_TRUE(profile.GetGameObject().ActiveSelf());
    EXPECT_EQ(profile.ShownID(), 3);
    ASSERT_TRUE(profile.CloseContent());
    // Lets the slide-out end. Otherwise the profile would still be active and the last check could
    // not tell a refused press from an unfinished closing.
    ui.StepSeconds(0.35);

    // A cell that showed an unlocked character, refilled with a locked one, opens nothing.
    cell->SetData(4);
    EXPECT_EQ(cell->Text_Name->GetText(), "???");
    cell->Button_ShowContent->Press();
    EXPECT_FALSE(profile.GetGameObject().ActiveSelf());
}

TEST_F(FollowerViewTest, ATableWithAGapInItsIdsShowsEachCharacterAtItsOwnPlace) {
    Table::Characters.Clear();
    for (std::int32_t id : {1, 2, 4}) {
        Characters record;
        record.Num = id;
        // Gives names 8001, 8002 and 8004, so the cell at index 2 must use 8004. Taking index + 1
        // as the id would look for character 3, which the table lacks.
        record.Name = 8000 + id;
        Table::Characters.TryAdd(id, std::move(record));
        GameData::SetCharacterUnlocked(id, true);
    }
    Show();
    ASSERT_EQ(tab->Scroller->NumberOfCells(), 3);
    EXPECT_EQ(Cell(2).Text_Name->GetText(), "Tobin");
}

TEST_F(FollowerViewTest, AReliabilityChangeShowsAtTheTabsNextShowing) {
    GameData::SetCharacterUnlocked(4, true);
    GameData::SetReliability(4, 10);
    Show();
    EXPECT_FLOAT_EQ(Cell(3).StackView_Likability->Slider_Likability->Value(), 10);
    GameData::AddReliability(4, 15);
    // The stored value is already 10 + 15 = 25, but the cell keeps 10: neither the change nor the
    // jump inside Cell refreshes it, only the next Show.
    EXPECT_FLOAT_EQ(Cell(3).StackView_Likability->Slider_Likability->Value(), 10);
    Show();
    EXPECT_FLOAT_EQ(Cell(3).StackView_Likability->Slider_Likability->Value(), 25);
}

}  // namespace
}  // namespace quorvel
