#pragma once
// The margins of a screen that a notch, rounded corners or the system's bars cover, as a
// browser or a phone reports them: from each edge, in the platform's own units (a page's
// CSS pixels), which pixelsPerUnit turns into screen pixels.

#include "engine/ui/Screen.h"

namespace engine {

struct ScreenInsets {
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;
};

// The screen of width × height pixels whose safe area leaves out the insets. Negative or
// unreadable insets count as none; insets wider than the screen leave an empty safe area
// at the middle, never one that reaches outside the screen.
Screen InsetScreen(int width, int height, const ScreenInsets& insets, float pixelsPerUnit);

}  // namespace engine
