// The death screen's reveal, its button and its way back into the game scene.

#include "game/scenes/DeathViewUIController.h"

#include <gtest/gtest.h>

#include "game/scenes/GameSceneUIController.h"
#include "tests/game/scenes/StoryScreenFixture.h"

namespace quorvel {
namespace {

using testing::StoryScreenTest;

// Steps the death screen along the virtual clock and checks it just before and just after each
// timed change. Setup fills the texts and starts the reveal from full transparency, the button
// opens once the 5 s are over, and pressing it covers the screen for 1 s before the game scene is
// loaded afresh. A second test gives the screen an id without a record, then a controller without
// its parts.
TEST_F(StoryScreenTest, DeathRevealsForFiveSecondsThenItsButtonReloadsTheGameScene) {
    ASSERT_TRUE(GameData::Data_Music("bgm_03.knock"));
    DeathViewUIController* death = Make<DeathViewUIController>(DeathViewUIController::TemplatePath);
    ASSERT_NE(death, nullptr);
    death->Setup(3001);
    EXPECT_EQ(death->Text_Title->GetText(), "It Sounded Like Her");
    EXPECT_EQ(death->Text_Subtitle->GetText(), "You opened the door.");
    EXPECT_EQ(death->Text_Continue->GetText(), "Tap to continue");
    // The start colours apply when the sequence is built.
    EXPECT_EQ(death->Image_Background->GetColor().A, 0);
    EXPECT_EQ(death->Text_Title->GetColor().A, 0);
    EXPECT_EQ(death->Text_Subtitle->GetColor().A, 0);

    ui.StepSeconds(0.6);
    EXPECT_EQ(Music(), "Sounds/bgm_08.death");
    EXPECT_FALSE(SoundController::Instance->AudioSource_BGM->Loop);
    // The death music plays without being stored: the saved track keeps the value it had before
    // Setup.
    EXPECT_EQ(GameData::Data_Music(), "bgm_03.knock");
    EXPECT_FALSE(death->Text_Continue->GetGameObject().ActiveSelf());

    // 1 s of delay and 4 s of steps: the button stays off until the end.
    ui.StepSeconds(4.3);
    EXPECT_FALSE(death->Button_Continue->IsInteractable());
    // Only 4.9 s have passed, so this press must do nothing; a fade would mean the screen can be
    // left too early.
    death->Button_Continue->Press();
    EXPECT_FALSE(Kit().IsFading());
    ui.StepSeconds(0.2);
    EXPECT_TRUE(death->Button_Continue->IsInteractable());
    EXPECT_TRUE(death->Text_Continue->GetGameObject().ActiveSelf());
    EXPECT_EQ(death->Image_Background->GetColor().A, 1);
    EXPECT_EQ(death->Text_Title->GetColor().A, 1);
    EXPECT_EQ(death->Text_Subtitle->GetColor().A, 1);

    // These references turn false when their objects are destroyed, so the old screen and scene
    // can still be asked about after the reload, when the raw pointer no longer may.
    engine::Ref<DeathViewUIController> screen = death;
    engine::Ref<GameSceneUIController> before = GameSceneUIController::Instance;
    ASSERT_TRUE(ui.Click(SceneObject().GetName() + "/UICanvas_Death/ContinueArea"));
    EXPECT_FALSE(death->Button_Continue->IsInteractable());
    EXPECT_EQ(Kit().Effect, engine::ScreenEffect::FadeToColor);
    EXPECT_TRUE(Kit().IsFading());
    // 0.9 s falls inside the 1 s cover and 1.2 s past it: banner and reload wait for the full
    // cover.
    ui.StepSeconds(0.9);
    EXPECT_TRUE(screen);
    EXPECT_EQ(Banner().find("Death banner"), std::string::npos);
    ui.StepSeconds(0.3);
    EXPECT_NE(Banner().find("Death banner"), std::string::npos);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(before);
    EXPECT_EQ(Scene(), 2);
    EXPECT_TRUE(GameSceneUIController::Instance);
}

TEST_F(StoryScreenTest, DeathWithAMissingRecordOrPartsDoesNotFail) {
    engine::Debug::Capture log;
    DeathViewUIController* death = Make<DeathViewUIController>(DeathViewUIController::TemplatePath);
    ASSERT_NE(death, nullptr);
    death->Setup(3999);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "3999"));
    // 5.5 s outlasts the reveal, so the sequence reaches its end and opens the button even without
    // a record.
    ui.StepSeconds(5.5);
    EXPECT_TRUE(death->Button_Continue->IsInteractable());

    // A bare controller without its template's parts only logs.
    auto& bare = SceneObject().AddComponent<DeathViewUIController>();
    bare.Setup(3001);
    ui.StepSeconds(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DeathViewUIController"));
}

}  // namespace
}  // namespace quorvel
