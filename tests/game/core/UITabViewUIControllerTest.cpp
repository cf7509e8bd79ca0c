/*
 * Checks the horizontal slide of a tab's view: the call itself moves the view to its starting X,
 * and the returned tween carries it to the target once a sequence plays it. Y must stay as it was
 * throughout.
 */
#include "game/core/UITabViewUIController.h"

#include <gtest/gtest.h>

#include "engine/testing/UiHarness.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace quorvel {
namespace {

TEST(UITabViewUIControllerTest, SlideStartsAtFromXAtOnceAndReachesToXAfterItsDuration) {
    engine::UiHarness harness;
    engine::GameObject& view = harness.GetEngine().CreateObject("Viewport");
    engine::RectTransform& rect = view.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition({-30, 75});
    auto& tab = view.AddComponent<UITabViewUIController>();

    engine::Tween slide = tab.ShowViewWithTweening(1080, 0, 0.4f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().X, 1080);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().Y, 75);

    harness.GetEngine().Tweens().CreateSequence().Append(slide);
    // Half of the 0.4 s: the view must be strictly between both ends, which leaves the easing
    // curve open.
    harness.StepSeconds(0.2);
    EXPECT_GT(rect.AnchoredPosition().X, 0);
    EXPECT_LT(rect.AnchoredPosition().X, 1080);
    harness.StepSeconds(0.2);
    // One spare frame, so rounding in the summed steps cannot leave the slide just short of its
    // end.
    harness.Step();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().X, 0);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().Y, 75);
}

TEST(UITabViewUIControllerTest, WithoutARectangleTheTweenIsEmpty) {
    engine::UiHarness harness;
    auto& tab = harness.GetEngine().CreateObject("Plain").AddComponent<UITabViewUIController>();
    engine::Tween slide = tab.ShowViewWithTweening(100, 0, 0.4f);
    harness.GetEngine().Tweens().CreateSequence().Append(slide);
    harness.StepSeconds(0.5);
    // Getting here is the check: an empty tween can be appended and played without a crash.
    SUCCEED();
}

}  // namespace
}  // namespace quorvel
