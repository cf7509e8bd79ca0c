// A character's profile over the game scene: the reliability bar, the list of unlocked
// information with its measured heights, the empty list, the slides, the focus and the
// back key.

#include "game/progress_views/ProfileViewUIController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/scenes/GameSceneUIController.h"
#include "tests/game/progress_views/CollectionFixture.h"

namespace quorvel {
namespace {

// Opens the profile directly by character id and checks its list, bar and movement. Show starts
// the slide-in and steps time until it has ended, after which the list's cells have their measured
// heights. The profile shares two things with the game scene: the focus flag, which it takes on
// opening and gives back on closing, and the back-key stack, where it puts its handler. A profile
// that is already open ignores another opening, so tests close it and wait before showing the next
// character.
class ProfileViewTest : public testing::CollectionTest {
protected:
    ProfileViewUIController* profile = nullptr;

    void SetUp() override {
        CollectionTest::SetUp();
        profile = ProfileViewUIController::Instance.Get();
        ASSERT_NE(profile, nullptr) << "the game scene makes the profile";
    }
    // ShowContent only starts the slide; the exit button and the final position are settled once
    // 0.35 s have passed.
    void Show(std::int32_t id) {
        profile->ShowContent(id);
        ui.StepSeconds(0.35);
    }
    // Does not scroll first, so it reaches only cells already on screen. The lists here have at
    // most three entries.
    InformationCellView& Cell(int index) { return *dynamic_cast<InformationCellView*>(profile->Scroller()->VisibleCell(index)); }
    bool ExitInteractable() const { return profile->StackView_TitleBar->Button_Exit->IsInteractable(); }
    bool Focused() const { return GameSceneUIController::Instance->bIsFocusedOn; }
};

TEST(InformationCellHeight, TextHeightPlusMarginWithAMinimumBelowEighty) {
    struct Case {
        float Text;
        float Margin;
        float Minimum;
        float Height;
    };
    // An ordinary entry (margin 160, minimum 240) and a highlighted one (100, 180).
    for (const Case& c : {Case{60, 160, 240, 240}, Case{100, 160, 240, 260}, Case{80, 160, 240, 240},
                          Case{100, 100, 180, 200}, Case{50, 100, 180, 180}, Case{79.5f, 100, 180, 180}}) {
        EXPECT_FLOAT_EQ(InformationCellView::CellHeight(c.Text, c.Margin, c.Minimum), c.Height) << c.Text;
    }
}

TEST_F(ProfileViewTest, TheListShowsTheUnlockedEntriesInIdOrderEachAsHighAsItMeasured) {
    // Added out of order and without 9002, so the list has to sort the ids and must leave out the
    // entry that was not unlocked.
    for (std::int32_t info : {9004, 9001, 9003}) GameData::AddCharacterInformation(4, info);
    Show(4);
    EXPECT_EQ(profile->ListedIDs(), (std::vector<std::int32_t>{9001, 9003, 9004}));
    EXPECT_EQ(profile->StackView_TitleBar->Text_Title->GetText(), "Tobin");
    EXPECT_NE(profile->Image_WallImage->GetSprite(), nullptr);
    EXPECT_NE(profile->Image_Thumbnail->GetSprite(), nullptr);
    engine::ListView& list = *profile->Scroller();
    ASSERT_EQ(list.NumberOfCells(), 3);

    // The ordinary entry with a picture, the highlighted one in white, the plain one.
    EXPECT_TRUE(Cell(2).Image_QuestIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cell(0).Image_QuestIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(Cell(1).Text_InformationText->GetText(), "<color=white>Walked the causeway the night Renno vanished.</color>");
    // The node sprites are told apart by position: 0 for the empty list, 1 for an ordinary entry,
    // 2 for a highlighted one.
    EXPECT_EQ(Cell(1).Image_Node->GetSprite(), Cell(1).NodeSprite.at(2));
    EXPECT_EQ(Cell(0).Image_Node->GetSprite(), Cell(0).NodeSprite.at(1));
    std::vector<float> tops;
    std::vector<float> heights;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        InformationCellView& cell = Cell(i);
        // Entry 9003, at index 1, is the highlighted one, so it alone is measured with margin 100
        // and minimum 180.
        const bool key = i == 1;
        // The expected height is worked out from the text height the cell really has, so the test
        // does not depend on the font or on line breaks.
        const float text = engine::RectTransform::Of(cell.Text_InformationText->GetGameObject())->SizeDelta().Y;
        const float height = InformationCellView::CellHeight(text, key ? 100 : 160, key ? 180 : 240);
        // The second pass laid each position out with its measured height.
        EXPECT_FLOAT_EQ(profile->GetCellViewSize(list, i), height);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(cell.GetGameObject())->SizeDelta().Y, height);
        tops.push_back(engine::RectTransform::Of(cell.GetGameObject())->AnchoredPosition().Y);
        heights.push_back(height);
    }
    // Positions fall towards the bottom of the list, so each step down equals the height of the
    // cell above plus the spacing. An ordinary cell with a text height of 100 puts the next one
    // 260 plus spacing lower. A cell placed by an unmeasured height would overlap or leave a gap.
    for (int i = 1; i < 3; ++i) EXPECT_FLOAT_EQ(tops[i - 1] - tops[i], heights[i - 1] + list.Spacing) << i;
}

TEST_F(ProfileViewTest, ACharacterWithNothingKnownShowsOneCellOf240) {
    Show(2);
    // An empty list still has one cell, which carries the message in place of an entry.
    ASSERT_EQ(profile->Scroller()->NumberOfCells(), 1);
    EXPECT_EQ(Cell(0).Text_InformationText->GetText(), "Nothing is known yet.");
    EXPECT_EQ(Cell(0).Image_Node->GetSprite(), Cell(0).NodeSprite.at(0));
    EXPECT_FLOAT_EQ(profile->GetCellViewSize(*profile->Scroller(), 0), InformationCellView::EmptyHeight);
}

TEST_F(ProfileViewTest, OnlyCharactersWithReliabilityShowTheBar) {
    GameData::SetReliability(2, 35);
    Show(2);
    ASSERT_TRUE(profile->StackView_Likability->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(profile->StackView_Likability->Slider_Likability->Value(), 35);
    EXPECT_EQ(profile->StackView_Likability->Text_Likability->GetText(), "35");
    ASSERT_TRUE(profile->CloseContent());
    ui.StepSeconds(0.35);
    // These characters get a reliability of 50 and still show no bar: the character decides, not
    // the stored value.
    for (std::int32_t id : {1, 6, 7}) {
        SCOPED_TRACE(id);
        GameData::SetReliability(id, 50);
        Show(id);
        EXPECT_FALSE(profile->StackView_Likability->GetGameObject().ActiveSelf());
        // Closing and waiting is needed in each round, because an opening while the profile is
        // still up would be ignored and leave the previous character on show.
        ASSERT_TRUE(profile->CloseContent());
        ui.StepSeconds(0.35);
    }
}

TEST_F(ProfileViewTest, ItSlidesInOnceTakingTheFocusAndTheBackKeyClosesIt) {
    const std::size_t before = Handlers();
    profile->ShowContent(3);
    EXPECT_FALSE(Focused());
    // The handler is there as soon as the opening starts, so the back key already works during the
    // slide.
    EXPECT_EQ(Handlers(), before + 1);
    ui.Step();
    // After one frame the profile is still above its place; it comes down to Y 0.
    EXPECT_GT(engine::RectTransform::Of(profile->GetGameObject())->WorldPosition().Y, 0);
    ui.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(profile->GetGameObject())->WorldPosition().Y, 0);
    EXPECT_TRUE(ExitInteractable());
    // A second opening while it is open changes nothing.
    profile->ShowContent(4);
    EXPECT_EQ(profile->ShownID(), 3);
    EXPECT_EQ(Handlers(), before + 1);

    ui.PressBack();
    ui.Step();
    // The focus returns and the exit button goes off as the closing starts, while the profile is
    // still sliding out.
    EXPECT_TRUE(Focused());
    EXPECT_FALSE(ExitInteractable());
    ui.StepSeconds(0.35);
    EXPECT_FALSE(profile->GetGameObject().ActiveSelf());
    // Closing a profile that is already closed reports false.
    EXPECT_FALSE(profile->CloseContent());

    // The exit button stays off until the next slide-in has ended.
    profile->ShowContent(3);
    // At 0.1 s the slide is still under way; the further 0.3 s bring it to 0.4 s, past its end.
    ui.StepSeconds(0.1);
    EXPECT_FALSE(ExitInteractable());
    ui.StepSeconds(0.3);
    EXPECT_TRUE(ExitInteractable());
}

}  // namespace
}  // namespace quorvel
