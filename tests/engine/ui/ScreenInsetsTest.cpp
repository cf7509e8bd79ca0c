#include "engine/ui/ScreenInsets.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct InsetCase {
    const char* Name;
    int Width, Height;
    ScreenInsets Insets;  // top, right, bottom, left, in page units
    float Ratio;
    Rect SafeArea;  // pixels, Y up
};

TEST(ScreenInsetsTest, TheSafeAreaLeavesOutEachInsetInPixelsMeasuredFromTheBottom) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const InsetCase cases[] = {
        {"none", 1080, 2220, {}, 3, {0, 0, 1080, 2220}},
        // A notch above and the home bar below, at three pixels a unit: the bottom inset is Y.
        {"portrait notch and home bar", 1080, 2220, {44, 0, 34, 0}, 3, {0, 102, 1080, 2220 - 132 - 102}},
        {"landscape notch on the left", 2220, 1080, {0, 0, 21, 44}, 3, {132, 63, 2220 - 132, 1080 - 63}},
        {"fractional units round to pixels", 1000, 1000, {10.4f, 0, 0, 0}, 1.5f, {0, 0, 1000, 984}},
        {"negative and unreadable insets count as none", 800, 600, {-5, nan, 0, 0}, 2, {0, 0, 800, 600}},
        // Overlapping insets meet where they divide the screen, inside it.
        {"insets wider than the screen", 300, 600, {0, 200, 0, 100}, 2, {100, 0, 0, 600}},
    };
    for (const InsetCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Screen screen = InsetScreen(c.Width, c.Height, c.Insets, c.Ratio);
        EXPECT_EQ(screen.Width, c.Width);
        EXPECT_EQ(screen.Height, c.Height);
        EXPECT_FLOAT_EQ(screen.SafeArea.X, c.SafeArea.X);
        EXPECT_FLOAT_EQ(screen.SafeArea.Y, c.SafeArea.Y);
        EXPECT_FLOAT_EQ(screen.SafeArea.Width, c.SafeArea.Width);
        EXPECT_FLOAT_EQ(screen.SafeArea.Height, c.SafeArea.Height);
    }
}

}  // namespace
}  // namespace engine
