#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace quorvel {
namespace {

using testing::GameSceneTest;
using testing::SceneEvents;
using Events = std::vector<std::string>;

constexpr float W = 1080;

// The slide's curve: the sequence's OutExpo over the whole 0.4 s, the tweens' own
// default OutQuad on top.
float Slid(double seconds) {
    double u = std::min(seconds / 0.4, 1.0);
    double expo = u >= 1 ? 1 : 1 - std::pow(2, -10 * u);
    return static_cast<float>(-expo * (expo - 2));
}

const char* PathOf(int tab) {
    static const char* paths[] = {"", "ChatView", "TimelineView", "FollowerView", "SettingView"};
    return paths[tab];
}
const char* ButtonOf(int tab) {
    static const char* paths[] = {"", "Chat", "Timeline", "Follower", "Setting"};
    return paths[tab];
}

struct SwitchCase {
    int From;
    int To;
    std::int32_t TitleId;  // the text id of the title bar for To; 0: the day title
};

class GameSceneSwitchTest : public GameSceneTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(GameSceneSwitchTest, BothViewportsSlideTogetherForFourTenthsUnderOneOutExpo) {
    const SwitchCase& c = GetParam();
    EnterRunningGame();
    if (c.From != 1) {
        ASSERT_TRUE(harness.Click(std::string("GameScene/SafeArea/TabBar/") + ButtonOf(c.From)));
        harness.StepSeconds(0.5);
        SceneEvents.clear();
    }
    const float d = c.From < c.To ? -1.f : 1.f;
    ASSERT_TRUE(harness.Click(std::string("GameScene/SafeArea/TabBar/") + ButtonOf(c.To)));
    EXPECT_EQ(Title(), c.TitleId ? T(c.TitleId) : "Prologue");  // at once, before the slide
    EXPECT_EQ(static_cast<int>(Scene().CurrentSelectedViewport), c.To);
    EXPECT_EQ(SceneEvents, Events{"enable " + std::to_string(c.To)});

    // Walk the slide frame by frame against the curve, from the frame it began moving.
    double elapsed = 1.0 / 60;
    EXPECT_NEAR(X(PathOf(c.From)), d * W * Slid(elapsed), 0.5);
    for (int frame = 0; frame < 22; ++frame) {
        harness.Step();
        elapsed += 1.0 / 60;
        EXPECT_NEAR(X(PathOf(c.From)), d * W * Slid(elapsed), 0.5) << elapsed;
        EXPECT_NEAR(X(PathOf(c.To)), -d * W + d * W * Slid(elapsed), 0.5) << elapsed;
    }
    EXPECT_EQ(SceneEvents.size(), 1u);  // the old viewport is still enabled
    // 0.4 s is reached in the next frame or, with the clock's rounding, the one after.
    harness.Step(2);
    EXPECT_FLOAT_EQ(X(PathOf(c.From)), d * W);
    EXPECT_FLOAT_EQ(X(PathOf(c.To)), 0);
    EXPECT_EQ(SceneEvents, (Events{"enable " + std::to_string(c.To), "disable " + std::to_string(c.From)}));
}

INSTANTIATE_TEST_SUITE_P(Tabs, GameSceneSwitchTest,
                         ::testing::Values(SwitchCase{1, 2, 5},   // to the right: chat leaves left
                                           SwitchCase{1, 3, 6}, SwitchCase{1, 4, 13},
                                           SwitchCase{4, 1, 0},   // to the left: settings leaves right
                                           SwitchCase{3, 2, 5}));

TEST_F(GameSceneTest, TheShownTabIsNotPressableAndSelectingItAgainChangesNothing) {
    EnterRunningGame();
    auto* chat = harness.Find("GameScene/SafeArea/TabBar/Chat")->GetComponent<engine::Button>();
    EXPECT_FALSE(chat->IsInteractable());
    EXPECT_TRUE(harness.Find("GameScene/SafeArea/TabBar/Timeline")->GetComponent<engine::Button>()->IsInteractable());
    const std::string title = Title();
    Scene().ShowSelectedView(eSelectedViewportType::CHATVIEW);
    harness.StepSeconds(0.5);
    EXPECT_EQ(Title(), title);
    EXPECT_TRUE(SceneEvents.empty());
    EXPECT_EQ(X("ChatView"), 0);
}

TEST_F(GameSceneTest, ASecondTabDuringASlideEndsTheFirstAtOnce) {
    EnterRunningGame();
    ASSERT_TRUE(harness.Click("GameScene/SafeArea/TabBar/Timeline"));
    harness.Step(5);
    ASSERT_TRUE(harness.Click("GameScene/SafeArea/TabBar/Follower"));
    // The first slide jumped to its end: chat out and disabled, timeline in place; then
    // the second began: timeline leaves left, followers come in from the right.
    EXPECT_EQ(X("ChatView"), -W);
    EXPECT_EQ(SceneEvents, (Events{"enable 2", "disable 1", "enable 3"}));
    EXPECT_EQ(Title(), T(6));
    harness.StepSeconds(0.45);
    EXPECT_EQ(X("TimelineView"), -W);
    EXPECT_EQ(X("FollowerView"), 0);
    EXPECT_EQ(SceneEvents, (Events{"enable 2", "disable 1", "enable 3", "disable 2"}));
    Shot("game-followers-tab");
}

TEST_F(GameSceneTest, TwoSwitchesInOneFrameLeaveTheLastTabShown) {
    EnterRunningGame();
    Scene().ShowSelectedView(eSelectedViewportType::TIMELINEVIEW);
    Scene().ShowSelectedView(eSelectedViewportType::SETTINTGVIEW);
    harness.StepSeconds(0.5);
    EXPECT_EQ(Scene().CurrentSelectedViewport, eSelectedViewportType::SETTINTGVIEW);
    EXPECT_EQ(X("SettingView"), 0);
    EXPECT_EQ(X("TimelineView"), -W);
    EXPECT_EQ(SceneEvents, (Events{"enable 2", "disable 1", "enable 4", "disable 2"}));
}

TEST_F(GameSceneTest, FocusChangesReachTheShownViewportOncePerChange) {
    EnterRunningGame();
    Scene().OnComponentFocus(false);
    Scene().OnComponentFocus(false);
    Scene().OnComponentFocus(true);
    Scene().OnComponentFocus(true);
    EXPECT_EQ(SceneEvents, (Events{"disable 1", "enable 1"}));
}

}  // namespace
}  // namespace quorvel
