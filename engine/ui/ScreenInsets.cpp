#include "engine/ui/ScreenInsets.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Pixels(float units, float pixelsPerUnit) {
    const float pixels = units * pixelsPerUnit;
    return std::isfinite(pixels) && pixels > 0 ? std::round(pixels) : 0.f;
}

// The near and far edge of the safe span along one axis of length size.
std::pair<float, float> Span(float size, float nearInset, float farInset) {
    if (nearInset + farInset <= size) return {nearInset, size - farInset};
    // Insets that overlap meet at the point that divides the screen as they do.
    const float meet = std::round(size * nearInset / (nearInset + farInset));
    return {meet, meet};
}

}  // namespace

Screen InsetScreen(int width, int height, const ScreenInsets& insets, float pixelsPerUnit) {
    Screen screen;
    screen.Width = std::max(width, 0);
    screen.Height = std::max(height, 0);
    const float w = static_cast<float>(screen.Width), h = static_cast<float>(screen.Height);
    const auto [left, right] = Span(w, Pixels(insets.Left, pixelsPerUnit), Pixels(insets.Right, pixelsPerUnit));
    const auto [topEdge, bottomEdge] = Span(h, Pixels(insets.Top, pixelsPerUnit), Pixels(insets.Bottom, pixelsPerUnit));
    // The spans are measured Y down; the safe area Y up from the bottom edge.
    screen.SafeArea = {left, h - bottomEdge, right - left, bottomEdge - topEdge};
    return screen;
}

}  // namespace engine
