/*
 * Checks which view one press of the back key closes. Views push handlers on a stack, and a press
 * pops from the top until a handler returns true; if the stack runs out, the scene root's own
 * action runs. The tests fill the stack with recording handlers, press once and compare the order
 * tried with what is left.
 */
#include "game/core/RootUIController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiHarness.h"

namespace quorvel {
namespace {

// A scene root whose handlers record the order in which they are tried; "live" ones
// close their view (true), "stale" ones find it gone (false).
class BackKeyTest : public ::testing::Test {
protected:
    engine::UiHarness harness;
    // Initialised from harness, so it must stay declared after it.
    RootUIController& root = harness.GetEngine().CreateObject("Root").AddComponent<RootUIController>();
    std::vector<std::string> tried;
    int rootActions = 0;

    void SetUp() override {
        root.OnESCActionStack = std::make_unique<std::stack<OnESCAction>>();
        root.HandleStackHasNoElement = [this] { ++rootActions; };
    }
    // Pushes handlers from the bottom of the stack up.
    void Push(const std::vector<std::string>& handlers) {
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            // The number is the position from the bottom: live below stale gives "live0" and
            // "stale1", and "stale1" is tried first.
            std::string name = handlers[i] + std::to_string(i);
            bool live = handlers[i] == "live";
            // The name and result are captured by value, since the handler runs after this
            // iteration's variables are gone.
            root.OnESCActionStack->push([this, name, live] {
                tried.push_back(name);
                return live;
            });
        }
    }
};

struct BackKeyCase {
    const char* Name;
    std::vector<std::string> Stack;  // bottom first
    std::vector<std::string> Tried;  // in the order tried
    std::size_t Left;
    int RootActions;
};

TEST_F(BackKeyTest, OnePressClosesTheNewestLiveViewAndDiscardsStaleHandlersOnTheWay) {
    const BackKeyCase cases[] = {
        {"empty stack: the scene root's own action", {}, {}, 0, 1},
        {"live on top: only it closes", {"live", "live"}, {"live1"}, 1, 0},
        {"stale above live: both popped, the live one closes", {"live", "stale"}, {"stale1", "live0"}, 0, 0},
        {"two stale above live: all three popped", {"live", "stale", "stale"}, {"stale2", "stale1", "live0"}, 0, 0},
        {"stale alone: discarded, then the root's action, in one press", {"stale"}, {"stale0"}, 0, 1},
        {"stale above live above live: stops at the first live", {"live", "live", "stale"}, {"stale2", "live1"}, 1, 0},
    };
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Called again by hand for a new stack, because some cases leave a handler behind. It does
        // not clear the two records, so they are reset below.
        SetUp();
        tried.clear();
        rootActions = 0;
        Push(c.Stack);
        root.OnPressESC();
        EXPECT_EQ(tried, c.Tried);
        // Handlers under the first live one must stay for the next press; with two live ones, one
        // is left.
        EXPECT_EQ(root.OnESCActionStack->size(), c.Left);
        EXPECT_EQ(rootActions, c.RootActions);
    }
}

TEST_F(BackKeyTest, BeforeSetupAPressOnlyCreatesTheStack) {
    // Stands for a press that arrives before the stack exists. That press makes the stack and ends
    // there, without the root's action.
    root.OnESCActionStack.reset();
    root.OnPressESC();
    ASSERT_NE(root.OnESCActionStack, nullptr);
    EXPECT_TRUE(root.OnESCActionStack->empty());
    EXPECT_EQ(rootActions, 0);
    // The next press meets the empty stack.
    root.OnPressESC();
    EXPECT_EQ(rootActions, 1);
}

TEST_F(BackKeyTest, EmptyStackWithoutAnActionDoesNothing) {
    // The action is optional, so the press has to test for it before calling it.
    root.HandleStackHasNoElement = nullptr;
    root.OnPressESC();
    EXPECT_TRUE(root.OnESCActionStack->empty());
}

TEST_F(BackKeyTest, TheBackKeyFrameRunsOnePress) {
    Push({"live", "live"});
    // A frame without the key must leave the handlers alone.
    harness.Step();
    EXPECT_TRUE(tried.empty());
    harness.PressBack();
    EXPECT_EQ(tried, (std::vector<std::string>{"live1"}));
    // Three more frames must not repeat the press, or the remaining "live0" would be tried as
    // well.
    harness.Step(3);
    EXPECT_EQ(tried.size(), 1u);
}

}  // namespace
}  // namespace quorvel
