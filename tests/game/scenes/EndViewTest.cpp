// The ending screen: the dream's steps with the ending's picture and music, the end
// credits roll, and the way back to the lobby.

#include "game/scenes/EndViewUIController.h"

#include <gtest/gtest.h>

#include <iterator>

#include "game/scenes/CreditViewUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "tests/game/scenes/StoryScreenFixture.h"

namespace quorvel {
namespace {

using testing::StoryScreenTest;

TEST_F(StoryScreenTest, EndingTapsThroughTheCreditsRollToTheLobby) {
    GameData::Data_ID(10000100);
    ASSERT_TRUE(GameData::Data_Music("bgm_04.causeway"));
    EndViewUIController* end = Make<EndViewUIController>(DreamViewUIController::TemplatePath);
    ASSERT_NE(end, nullptr);
    end->Setup(5001);
    EXPECT_EQ(end->Text_Title->GetText(), "Who Rings the Bell");
    EXPECT_EQ(end->Text_Content->GetText(), "The fog has let go.");
    ASSERT_NE(end->Image_Content->GetSprite(), nullptr);
    EXPECT_EQ(GameData::Data_Music(), "");
    ui.StepSeconds(0.6);
    EXPECT_EQ(Music(), "Sounds/bgm_07.ending");

    auto tap = [end] {
        engine::PointerEventData data;
        end->OnPointerClick(data);
    };
    ui.StepSeconds(2.5);
    ASSERT_TRUE(end->OnClick);
    tap();
    ui.StepSeconds(2.6);
    ASSERT_TRUE(end->OnClick);
    EXPECT_FALSE(end->CreditView);
    tap();

    // The roll is placed over the backdrop, under the texts.
    ASSERT_TRUE(end->CreditView);
    UIEndCreditView& credits = *end->CreditView;
    engine::GameObject& roll = credits.RectTransform_Roll->GetGameObject();
    ASSERT_GT(roll.ChildCount(), 0u);
    ui.Step();
    EXPECT_EQ(credits.GetGameObject().GetSiblingIndex(), 1u);

    // Frame by frame: while the texts fade and the backdrop turns black no line is on the
    // screen at all, at any size; then the roll rises, its first line coming in through
    // the bottom edge and climbing steadily.
    const engine::Rect screen{0, 0, 1080, 1960};
    auto onScreen = [&](std::size_t line) {
        const engine::Rect at = engine::RectTransform::Of(roll.GetChild(line))->WorldRect();
        return !engine::Rect::Intersect(screen, at).IsEmpty();
    };
    float firstTop = -1e9f;
    bool seen = false;
    for (int frame = 0; frame < 150; ++frame) {
        SCOPED_TRACE(frame);
        const bool rolling = credits.Animator->Current() == "EndCredit";
        const engine::Rect first = engine::RectTransform::Of(roll.GetChild(0))->WorldRect();
        if (!rolling) {
            for (std::size_t line = 0; line < roll.ChildCount(); ++line) EXPECT_FALSE(onScreen(line)) << "line " << line;
        } else {
            EXPECT_EQ(first.Height, UIEndCreditView::LineHeight);  // full size, never scaled
            EXPECT_GE(first.YMax(), firstTop);
            if (!seen && onScreen(0)) {
                seen = true;
                EXPECT_LT(first.Y, 0);     // still partly below the edge
                EXPECT_LT(first.YMax(), 20);  // only just in
            }
        }
        firstTop = rolling ? first.YMax() : firstTop;
        ui.Step();
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(credits.Animator->Current(), "EndCredit");
    EXPECT_EQ(end->Text_Title->GetColor().A, 0);
    EXPECT_EQ(end->GetGameObject().GetComponent<engine::RawImage>()->GetColor().A, 1);

    // The roll: one line a record, in key order, drawn with the template its Type_Node picks.
    ASSERT_EQ(roll.ChildCount(), Table::Credit.Count());
    for (std::size_t i = 0; i < roll.ChildCount(); ++i) {
        const Credit& line = Table::Credit[static_cast<std::int32_t>(i)];
        CreditCell* cell = roll.GetChild(i).GetComponent<CreditCell>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Text_Content->GetText(), line.Content);
        const char* names[] = {"CreditCell_0_Heading", "CreditCell_1_Name", "CreditCell_2_Detail"};
        ASSERT_LT(static_cast<std::size_t>(line.Type_Node), std::size(names));
        EXPECT_EQ(roll.GetChild(i).GetName(), names[line.Type_Node]);
    }

    // Taps do nothing until the roll has ended, 27 s after the tap (1 s of fading, 26 s
    // of roll); 2.5 s have passed.
    ui.StepSeconds(24.05);
    EXPECT_FALSE(end->OnClick);
    EXPECT_FALSE(end->Text_Continue->GetGameObject().ActiveSelf());
    ui.StepSeconds(0.6);
    ASSERT_TRUE(end->OnClick);
    EXPECT_TRUE(end->Text_Continue->GetGameObject().ActiveSelf());

    tap();
    // The last tap leaves the prompt shown while the screen covers.
    EXPECT_TRUE(end->Text_Continue->GetGameObject().ActiveSelf());
    EXPECT_EQ(Kit().Effect, engine::ScreenEffect::FadeToColor);
    ui.StepSeconds(1.2);
    EXPECT_NE(Banner().find("Ending banner"), std::string::npos);
    EXPECT_EQ(Scene(), 1);
    EXPECT_TRUE(LobbySceneUIController::Instance);
    EXPECT_EQ(Kit().Effect, engine::ScreenEffect::Lighten);
    EXPECT_TRUE(Kit().IsFading());
}

}  // namespace
}  // namespace quorvel
