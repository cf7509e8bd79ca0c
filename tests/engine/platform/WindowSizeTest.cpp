/*
 * Checks where a window is placed and how large it becomes for a wanted size and the usable part
 * of a display. A table gives exact results for typical and odd displays, and a second test tries
 * further sizes only for their shape. FitWindow is called with plain numbers throughout, so no
 * display is needed.
 */
#include "engine/platform/WindowSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace engine {

// Lets a failed comparison print the rectangle in readable form. It stands outside the unnamed
// namespace, beside WindowRect, so that the test library finds it by argument lookup.
std::ostream& operator<<(std::ostream& out, const WindowRect& r) {
    return out << r.X << "," << r.Y << " " << r.Width << " x " << r.Height;
}

namespace {

constexpr WindowSize kDefault{540, 980};

// One row of the table. Usable and Expected share the desktop's coordinates, so on a second
// display at x 1920 the expected position starts from there too.
struct FitCase {
    const char* Name;
    WindowSize Wanted;
    WindowRect Usable;
    WindowRect Expected;
};

// Usable areas as desktops report them: the display less its task bar, top bar or dock.
// The frame takes 40 units above the window and 8 on each other side.
const FitCase kCases[] = {
    {"1080p, task bar below: the default fits", kDefault, {0, 0, 1920, 1040}, {690, 46, 540, 980}},
    {"1080p, nothing taken", kDefault, {0, 0, 1920, 1080}, {690, 66, 540, 980}},
    {"1366 x 768 laptop: shrunk to the height", kDefault, {0, 0, 1366, 728}, {496, 40, 374, 680}},
    {"720p with a top bar: below the bar", kDefault, {0, 32, 1280, 688}, {464, 72, 352, 640}},
    {"4K", kDefault, {0, 0, 3840, 2110}, {1650, 581, 540, 980}},
    {"portrait display", kDefault, {0, 0, 1080, 1872}, {270, 462, 540, 980}},
    {"second display to the right, shorter", kDefault, {1920, 0, 1280, 984}, {2302, 40, 515, 936}},
    {"remembered size that fits is kept", {700, 900}, {0, 0, 1920, 1040}, {610, 86, 700, 900}},
    {"remembered size too tall for this display", {1200, 1600}, {0, 0, 1920, 1040}, {588, 40, 744, 992}},
    {"remembered size too wide: shrunk to the width", {1600, 500}, {0, 0, 1024, 768}, {8, 242, 1008, 315}},
    {"remembered size of nothing: the default", {0, 0}, {0, 0, 1920, 1040}, {690, 46, 540, 980}},
    {"remembered negative size: the default", {-5, 900}, {0, 0, 1920, 1040}, {690, 46, 540, 980}},
    {"remembered size too small to be real: the default", {60, 60}, {0, 0, 1920, 1040}, {690, 46, 540, 980}},
    {"tiny display: still inside it", kDefault, {0, 0, 200, 150}, {72, 40, 56, 102}},
    {"display unknown: the size as it is", kDefault, {0, 0, 0, 0}, {0, 0, 540, 980}},
    {"display smaller than its frame: the size as it is", kDefault, {0, 0, 10, 30}, {0, 0, 540, 980}},
};

TEST(WindowSizeTest, TheWindowFitsTheUsableAreaWithItsFrameKeepingItsAspectRatio) {
    for (const FitCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        // For 1366 x 728 the height left is 728 - 40 - 8 = 680, and 680 * 540 / 980 gives 374,
        // rounded down. The window is centred in what is left: x is (1366 - 374) / 2 = 496, and y
        // is 40.
        WindowRect placed = FitWindow(c.Wanted, kDefault, c.Usable);
        EXPECT_EQ(placed, c.Expected);
        // Where the display is unknown or smaller than the frame, as with 10 x 30, the size is
        // kept and put at 0, 0, so nothing could be inside.
        if (c.Usable.Width > 2 * WindowBorderAllowance && c.Usable.Height > WindowTitleBarAllowance + WindowBorderAllowance) {
            // Frame and all inside the usable area.
            EXPECT_GE(placed.X - WindowBorderAllowance, c.Usable.X);
            EXPECT_GE(placed.Y - WindowTitleBarAllowance, c.Usable.Y);
            EXPECT_LE(placed.X + placed.Width + WindowBorderAllowance, c.Usable.X + c.Usable.Width);
            // Exact in the laptop row: 40 + 680 + 8 = 728, the whole usable height.
            EXPECT_LE(placed.Y + placed.Height + WindowBorderAllowance, c.Usable.Y + c.Usable.Height);
        }
    }
}

TEST(WindowSizeTest, AShrunkWindowKeepsTheAspectRatioOfTheSizeItWanted) {
    // Wide, tall and very narrow shapes, so that either the width or the height can be the side
    // that limits.
    for (WindowSize wanted : {kDefault, WindowSize{1200, 1600}, WindowSize{1600, 500}, WindowSize{333, 1999}}) {
        for (WindowRect usable : {WindowRect{0, 0, 1366, 728}, WindowRect{0, 0, 1024, 768}, WindowRect{0, 0, 800, 600}}) {
            WindowSize size = FitWindow(wanted, kDefault, usable).Size();
            // Both ratios are taken as doubles, since whole-number division would turn 540 / 980
            // into 0.
            const double want = static_cast<double>(wanted.Width) / wanted.Height;
            const double got = static_cast<double>(size.Width) / size.Height;
            // Within a unit's rounding of the shorter side.
            EXPECT_NEAR(got, want, want / std::min(size.Width, size.Height) + 1e-9)
                << wanted.Width << " x " << wanted.Height << " in " << usable.Width << " x " << usable.Height;
        }
    }
}

}  // namespace
}  // namespace engine
