/*
 * Checks how the loading screen turns the saved position into the next scene, and what it shows
 * and ignores before that. Scene 0 is the loading screen, 1 the lobby and 2 the game. A pure
 * choice is tested first, then the same rule through a real touch, with its fade out, scene change
 * and reveal. The remaining tests cover the splash, the back key and an old save file converted at
 * start-up. Anything that should affect the destination has to be stored before the touch.
 */
#include "game/scenes/LoadingSceneUIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "tests/game/scenes/ShellFixture.h"

namespace quorvel {
namespace {

using testing::ShellTest;

// The choice needs no running scene, so it is called directly with ids. An id ending in 0100
// starts a chapter and gives the lobby, except 10000100, which goes to the game: 20000100 gives 1,
// but 20000101 gives 2.
TEST(LoadingSceneChoiceTest, TheSavedPositionChoosesTheScene) {
    struct Case {
        std::int32_t DataId;
        int Scene;
    };
    const Case cases[] = {
        {10000100, 2},  // nothing saved, or the very first node: the prologue
        {20000100, 1},  // first node of a later chapter: the lobby
        {30000100, 1},
        {10000105, 2},  // inside a chapter: resume
        {20000113, 2},
        {20000101, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.DataId);
        EXPECT_EQ(LoadingSceneUIController::ChooseScene(c.DataId), c.Scene);
    }
}

// One saved position with the scene and the reveal effect it must lead to. The name becomes both
// the test's suffix and part of its screenshot's file name.
struct TouchCase {
    const char* Name;
    std::int32_t Saved;  // 0: nothing saved
    int Scene;
    engine::ScreenEffect Reveal;
};

class LoadingSceneTouchTest : public ShellTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(LoadingSceneTouchTest, TheTouchLeadsToTheChosenSceneAndUncoversIt) {
    const TouchCase& c = GetParam();
    Start();
    RunUntilTouchable();
    // Zero skips the save, so the run starts with no stored position and must end at the default
    // id 10000100.
    if (c.Saved) {
        ASSERT_TRUE(GameData::Data_ID_Save(c.Saved));
    }
    SuperManager* root = SuperManager::Instance.Get();
    engine::ScreenTransition& kit = *root->TransitionController.TransitionComponent;

    ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
    EXPECT_FALSE(Touchable());
    // The way out is always Lighten here; the effect that depends on the destination is set later,
    // for the reveal.
    EXPECT_EQ(kit.Effect, engine::ScreenEffect::Lighten);
    // A second touch cannot start a second departure.
    EXPECT_FALSE(harness.Click("LoadingScene/TouchArea") && Touchable());
    // After 0.9 s the fade still covers the old scene, so the index must not have changed yet. The
    // next three seconds leave room for the load and the whole reveal.
    harness.StepSeconds(0.9);
    EXPECT_EQ(root->CurrentSceneIndex(), 0);
    harness.StepSeconds(3);
    EXPECT_EQ(root->CurrentSceneIndex(), c.Scene);
    EXPECT_EQ(GameData::Data_ID(), c.Saved ? c.Saved : 10000100);
    RootUIController* sceneRoot = ActiveSceneRoot(engine);
    ASSERT_NE(sceneRoot, nullptr);
    EXPECT_NE(sceneRoot->OnESCActionStack, nullptr);
    EXPECT_EQ(kit.Effect, c.Reveal);
    EXPECT_FALSE(kit.IsFading());
    EXPECT_EQ(kit.Amount(), 0);
    // A single root shows that the loading scene's own root went away with its scene.
    EXPECT_EQ(RootCount(), 1);
    if (const char* shots = std::getenv("QUORVEL_SCREENSHOT_DIR")) {
        harness.Screenshot(std::string(shots) + "/scene-" + c.Name + ".png");
    }
    // The two scene controllers exclude each other: the one for the chosen scene exists and the
    // other does not.
    EXPECT_EQ(static_cast<bool>(LobbySceneUIController::Instance), c.Scene == 1);
    EXPECT_EQ(static_cast<bool>(GameSceneUIController::Instance), c.Scene == 2);
}

// The last argument names the cases, so a failure reads as NothingSaved rather than as an index.
INSTANTIATE_TEST_SUITE_P(
    Positions, LoadingSceneTouchTest,
    ::testing::Values(TouchCase{"NothingSaved", 0, 2, engine::ScreenEffect::Greyscale},
                      TouchCase{"LaterChapterStart", 20000100, 1, engine::ScreenEffect::Lighten},
                      TouchCase{"InsideAChapter", 20000105, 2, engine::ScreenEffect::Greyscale}),
    [](const ::testing::TestParamInfo<TouchCase>& param) { return std::string(param.param.Name); });

TEST_F(ShellTest, TheSplashShowsTheLogoOverItsBackdropAtHalfTheWidth) {
    Start();
    // One second is the middle of the two-second splash, when the logo is fully opaque.
    harness.StepSeconds(1);
    engine::SplashScreen* splash = Loading()->Splash.Get();
    ASSERT_NE(splash, nullptr);
    ASSERT_FALSE(splash->IsFinished());
    ASSERT_TRUE(splash->Logo && !splash->Logo->IsEmpty());
    EXPECT_EQ(splash->Logo->Name, "Splash/Logo");

    // Rendering has to come first, because the draw list examined below is the one this call
    // leaves behind.
    const engine::FrameBuffer& frame = harness.Backend().Render();
    const std::uint32_t backdrop = 0x0e141bffu;
    // Two opposite corners of the 1080 by 1960 frame must show the bare backdrop, and the centre
    // at 540, 980 must not.
    EXPECT_EQ(frame.PixelAt(20, 20), backdrop);
    EXPECT_EQ(frame.PixelAt(1060, 1940), backdrop);
    EXPECT_NE(frame.PixelAt(540, 980), backdrop);
    int logos = 0;
    for (const engine::DrawCommand& command : harness.Backend().LastDrawList().Commands()) {
        if (command.Texture != splash->Logo) continue;
        ++logos;
        // Only the longer side is fixed, at half of 1080, so the logo may have any proportions.
        EXPECT_FLOAT_EQ(std::max(command.Destination.Width, command.Destination.Height), 540);
        EXPECT_FLOAT_EQ(command.Destination.Center().X, 540);
        EXPECT_FLOAT_EQ(command.Destination.Center().Y, 980);
        EXPECT_FLOAT_EQ(command.Tint.A, 1);  // between its fades
    }
    EXPECT_EQ(logos, 1);
    // Over after its two seconds.
    harness.StepSeconds(1.1);
    EXPECT_TRUE(splash->IsFinished());
}

TEST_F(ShellTest, TheBackKeyOnTheLoadingScreenDoesNothing) {
    Start();
    // The first press comes while the screen is still loading and the second once it can be
    // touched, as both states must ignore the key.
    harness.PressBack();
    RunUntilTouchable();
    harness.PressBack();
    EXPECT_TRUE(Touchable());
    EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 0);
    // After a reload, Setup gives an empty stack whose empty case does nothing.
    EnterLobby();
    SuperManager* root = SuperManager::Instance.Get();
    // Runs the routine that follows a loaded cloud save, which brings the game from the lobby back
    // to scene 0 with a newly set up loading screen.
    root->StartRoutine(root->OnCloudSaveLoaded());
    RunUntilTouchable();
    harness.PressBack();
    EXPECT_TRUE(Touchable());
    EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 0);
    EXPECT_TRUE(Loading()->OnESCActionStack->empty());
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

TEST_F(ShellTest, ALegacySaveConvertedAtStartUpDecidesWhereTheTouchLeads) {
    std::filesystem::path legacy = GameData::DataPath();
    std::filesystem::create_directories(legacy);
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // Start looks for it. Its ID, 20000100, starts a later chapter and must therefore lead to the
    // lobby.
    std::ofstream(legacy / "GameState.json") << R"({"ID":20000100,"RouteID":1010,"CriticalEventIDs":[],)"
                                             << R"("isPlaying":false,"PlayedMusic":"","GameCompleted":false})";
    Start();
    RunUntilTouchable();
    // The old file is removed by the conversion, so a later start cannot convert it over newer
    // progress.
    EXPECT_FALSE(std::filesystem::exists(legacy / "GameState.json"));
    ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
    harness.StepSeconds(4);
    EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 1);
    EXPECT_EQ(GameData::Data_ID(), 20000100);
}

}  // namespace
}  // namespace quorvel
