#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/scenes/PrologueViewUIController.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace quorvel {
namespace {

using testing::GameSceneTest;
using testing::SceneEvents;
using Events = std::vector<std::string>;

class PrologueTest : public GameSceneTest {
protected:
    PrologueViewUIController& Prologue() const { return *PrologueViewUIController::Instance; }
    bool Pressable() const { return Prologue().Button_Continue->IsInteractable(); }
    bool PromptShown() const { return Prologue().Text_Continue->GetGameObject().ActiveInHierarchy(); }
};

TEST_F(PrologueTest, TheDaysTextsPictureAndMusicFillTheView) {
    EnterFrom(10000100);  // day 0
    EXPECT_EQ(Prologue().Text_Title->GetText(), T(500));
    EXPECT_EQ(Prologue().Text_Subtitle->GetText(), T(501));
    EXPECT_EQ(Prologue().Text_Continue->GetText(), T(1));
    EXPECT_NE(Prologue().Image_Content->GetSprite(), nullptr);
    // The day's music becomes the saved music, so a game resumed in this chapter plays it.
    EXPECT_EQ(GameData::Data_Music(), "bgm_01.low_tide");
}

TEST_F(PrologueTest, TheButtonComesOnHalfASecondAfterTheFadeInAndWorksOnce) {
    EnterFrom(10000100);
    EXPECT_FALSE(Pressable());
    EXPECT_FALSE(PromptShown());
    // The grey fade-in takes one second; the button waits half a second more.
    harness.StepSeconds(1.45);
    EXPECT_FALSE(Pressable());
    harness.Click("GameScene/UICanvas/UICanvas_Prologue/Continue");  // too early: ignored
    harness.StepSeconds(0.1);
    EXPECT_TRUE(Pressable());
    EXPECT_TRUE(PromptShown());
    Shot("prologue");

    ASSERT_TRUE(harness.Click("GameScene/UICanvas/UICanvas_Prologue/Continue"));
    EXPECT_FALSE(Pressable());
    EXPECT_FALSE(PromptShown());
    harness.Click("GameScene/UICanvas/UICanvas_Prologue/Continue");  // ignored
    // The view fades for 1 s; the conversation starts 1 s after the press.
    harness.StepSeconds(0.9);
    EXPECT_NE(harness.Find("GameScene/UICanvas/UICanvas_Prologue"), nullptr);
    EXPECT_LT(Prologue().Text_Title->GetColor().A, 0.2f);
    EXPECT_FALSE(Scene().bSaveGameData);
    EXPECT_TRUE(SceneEvents.empty());
    harness.StepSeconds(0.15);
    EXPECT_EQ(harness.Find("GameScene/UICanvas/UICanvas_Prologue"), nullptr);
    EXPECT_TRUE(Scene().bSaveGameData);
    EXPECT_EQ(SceneEvents, Events{"start"});
}

TEST_F(PrologueTest, ADayWithoutARecordStillShowsItsTextsAndGoesOn) {
    EnglishTexts();
    Start();
    RunUntilTouchable();  // no day tables at all
    ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
    StepUntilGameSceneSetUp();
    EXPECT_EQ(Prologue().Text_Title->GetText(), T(500));
    harness.StepSeconds(1.6);
    ASSERT_TRUE(harness.Click("GameScene/UICanvas/UICanvas_Prologue/Continue"));
    harness.StepSeconds(1.1);
    EXPECT_EQ(SceneEvents, Events{"start"});
}

}  // namespace
}  // namespace quorvel
