/*
 * Checks that a panel's anchors are the screen's safe area expressed as fractions of the screen
 * size, first on creation and then after the screen turns.
 */
#include "game/core/SafeAreaController.h"

#include <gtest/gtest.h>

#include "engine/testing/UiHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace quorvel {
namespace {

struct SafeAreaCase {
    const char* Name;
    engine::Screen Screen;
    engine::Vector2 Min;
    engine::Vector2 Max;
};

TEST(SafeAreaControllerTest, AnchorsThePanelToTheSafeAreaAndFollowsARotation) {
    // The safe area is given as x, y, width and height. In the last case the left edge is 50 /
    // 1000 = 0.05, the right (50 + 900) / 1000 = 0.95 and the top (100 + 1700) / 2000 = 0.9.
    const SafeAreaCase cases[] = {
        {"top notch of 100 in 2000", {1080, 2000, {0, 0, 1080, 1900}}, {0, 0}, {1, 0.95f}},
        {"no notch", {1080, 1960, {0, 0, 1080, 1960}}, {0, 0}, {1, 1}},
        {"insets on every side", {1000, 2000, {50, 100, 900, 1700}}, {0.05f, 0.05f}, {0.95f, 0.9f}},
    };
    for (const SafeAreaCase& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::UiHarness harness(c.Screen.Width, c.Screen.Height);
        // Set before the component is added, since the anchors are checked below without stepping
        // a frame.
        harness.Backend().SetScreen(c.Screen);
        engine::GameObject& panel = harness.GetEngine().CreateObject("Panel");
        engine::RectTransform& rect = panel.AddComponent<engine::RectTransform>();
        panel.AddComponent<SafeAreaController>();
        EXPECT_NEAR(rect.AnchorMin().X, c.Min.X, 1e-6);
        EXPECT_NEAR(rect.AnchorMin().Y, c.Min.Y, 1e-6);
        EXPECT_NEAR(rect.AnchorMax().X, c.Max.X, 1e-6);
        EXPECT_NEAR(rect.AnchorMax().Y, c.Max.Y, 1e-6);
        // Turned to landscape with the notch on the left: the next frame follows.
        engine::Screen rotated{c.Screen.Height, c.Screen.Width, {100, 0, static_cast<float>(c.Screen.Height) - 100,
                                                                 static_cast<float>(c.Screen.Width)}};
        harness.Backend().SetScreen(rotated);
        // One frame must be enough to notice the new screen. For a former height of 2000 the left
        // anchor becomes 100 / 2000 = 0.05.
        harness.Step();
        EXPECT_NEAR(rect.AnchorMin().X, 100.f / static_cast<float>(c.Screen.Height), 1e-6);
        EXPECT_NEAR(rect.AnchorMax().X, 1, 1e-6);
        EXPECT_NEAR(rect.AnchorMax().Y, 1, 1e-6);
    }
}

}  // namespace
}  // namespace quorvel
