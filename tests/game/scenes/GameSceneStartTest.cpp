/*
 * Drives the game scene from the loading screen's touch and checks what it shows, plays and saves
 * from then on. The position saved before the touch decides the course: an id inside a chapter
 * goes straight to the conversation, while a chapter's first id stops at the prologue. The flag
 * bSaveGameData links the tests, because pausing and quitting write the position and conversation
 * only while it is set. Positions are therefore checked in pairs, with Data_ID changing the
 * running value and LoadData_ID reading back what was really stored.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/SoundController.h"
#include "game/scenes/CreditViewUIController.h"
#include "game/scenes/PrologueViewUIController.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace quorvel {
namespace {

using testing::GameSceneTest;
using testing::SceneEvents;
using Events = std::vector<std::string>;

const char* const kPrologue = "GameScene/UICanvas/UICanvas_Prologue";

std::string MusicPlaying() {
    // Each link is tested before it is followed, so a missing controller, source or clip gives the
    // fallback name instead of a null dereference.
    SoundController* sound = SoundController::Instance.Get();
    return sound && sound->AudioSource_BGM && sound->AudioSource_BGM->Clip ? sound->AudioSource_BGM->Clip->Name() : "";
}

TEST_F(GameSceneTest, AGameInProgressResumesWithItsSavedMusicAfterTheFadeIn) {
    EnglishTexts();
    Start();
    RunUntilTouchable();
    // Music and position must both be stored before the touch, because the touch starts the
    // departure that reads them.
    ASSERT_TRUE(GameData::Data_Music("bgm_04.causeway"));
    ASSERT_TRUE(GameData::Data_ID_Save(20000113));
    ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
    StepUntilGameSceneSetUp();
    EXPECT_EQ(harness.Find(kPrologue), nullptr);
    EXPECT_TRUE(Scene().bIsFocusedOn);
    EXPECT_EQ(Scene().CurrentSelectedViewport, eSelectedViewportType::CHATVIEW);
    EXPECT_EQ(Title(), "Chapter 1");
    // The two waits bracket the start: nothing has begun at 0.95 s, and by 1.05 s the flag is set
    // and exactly one start event has arrived.
    harness.StepSeconds(0.95);
    EXPECT_FALSE(Scene().bSaveGameData);
    EXPECT_TRUE(SceneEvents.empty());
    harness.StepSeconds(0.1);
    EXPECT_TRUE(Scene().bSaveGameData);
    EXPECT_EQ(SceneEvents, Events{"start"});
    harness.StepSeconds(1);
    // The clip's name may hold more than the saved one, so the test searches in it rather than
    // comparing the whole.
    EXPECT_NE(MusicPlaying().find("bgm_04.causeway"), std::string::npos) << MusicPlaying();
    Shot("game-chat-tab");
}

TEST_F(GameSceneTest, TheSceneMakesAHiddenCreditsWindowUnderTheMenuThatACreditsButtonOpens) {
    EnterFrom(20000113);
    CreditViewUIController* credits = CreditViewUIController::Instance.Get();
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->GetGameObject().GetParent(), &Scene().RectTransform_UICanvas->GetGameObject());
    EXPECT_FALSE(credits->GetGameObject().ActiveSelf());
    engine::GameObject* menu = harness.Find("GameScene/UICanvas/UICanvas_Menu");
    ASSERT_NE(menu, nullptr);
    // A lower sibling index draws earlier in the shared canvas, so the menu stays on top of the
    // credits.
    EXPECT_LT(credits->GetGameObject().GetSiblingIndex(), menu->GetSiblingIndex());
    // OnClick is called directly on a component added for the test, so no button in the layout is
    // needed.
    Scene().GetGameObject().AddComponent<UICreditButtonView>().OnClick();
    EXPECT_TRUE(credits->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Scene().bIsFocusedOn);
}

TEST_F(GameSceneTest, AChapterStartShowsThePrologueAndSavesTheChapterStartSnapshot) {
    EnterFrom(10000100);
    ASSERT_NE(harness.Find(kPrologue), nullptr);
    EXPECT_FALSE(Scene().bSaveGameData);
    // Loading succeeds although the test saved no snapshot itself, so entering the chapter must
    // have written it.
    EXPECT_TRUE(GameData::LoadData_OnChapterStart());
    harness.StepSeconds(5);
    EXPECT_TRUE(SceneEvents.empty());  // the conversation waits for the prologue's button
}

TEST_F(GameSceneTest, PausingOrQuittingSavesOnlyWhileTheConversationRuns) {
    EnterFrom(10000100);
    harness.StepSeconds(2);
    // Moves only the running position, so a save made by mistake would show up as 10000107 instead
    // of 10000100.
    GameData::Data_ID(10000107);
    engine.Pause(true);
    engine.Quit();
    EXPECT_EQ(GameData::LoadData_ID(), 10000100);  // prologue shown: nothing saved
    EXPECT_TRUE(GameData::LoadData_ChatData(0).empty());

    ASSERT_TRUE(harness.Click(std::string(kPrologue) + "/Continue"));
    harness.StepSeconds(1.1);
    ASSERT_TRUE(Scene().bSaveGameData);
    engine.Pause(false);  // coming back saves nothing
    EXPECT_EQ(GameData::LoadData_ID(), 10000100);
    engine.Pause(true);
    EXPECT_EQ(GameData::LoadData_ID(), 10000107);
    EXPECT_EQ(GameData::LoadData_ChatData(0), (std::vector<GameChatData::Data>{{10000101, true}, {10000101, false}}));
    // A new id tells the two paths apart: 10000108 can only have been stored by the quit, since
    // the pause before it stored 10000107.
    GameData::Data_ID(10000108);
    engine.Quit();
    EXPECT_EQ(GameData::LoadData_ID(), 10000108);

    Scene().bSaveGameData = false;  // a death, dream or ending screen is shown
    GameData::Data_ID(10000109);
    engine.Pause(true);
    EXPECT_EQ(GameData::LoadData_ID(), 10000108);
}

TEST_F(GameSceneTest, WithoutAChatEngineTheSavedConversationIsKept) {
    EnterRunningGame();
    const std::vector<GameChatData::Data> saved{{10000103, false}};
    ASSERT_TRUE(GameData::SaveData_ChatData(0, saved));
    // Emptying the link leaves the pause no conversation to read, and the stored entry must
    // survive rather than be replaced by an empty list.
    Scene().ChatLink = {};
    engine.Pause(true);
    EXPECT_EQ(GameData::LoadData_ChatData(0), saved);
}

}  // namespace
}  // namespace quorvel
