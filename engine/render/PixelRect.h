#pragma once
// A rectangle of whole pixels of a frame buffer: columns X0 to X1 and rows Y0 to Y1,
// each end exclusive, Y down from the top row.

#include <algorithm>

namespace engine {

struct PixelRect {
    int X0 = 0;
    int Y0 = 0;
    int X1 = 0;
    int Y1 = 0;

    // True when it holds no pixel.
    constexpr bool IsEmpty() const { return X0 >= X1 || Y0 >= Y1; }
    // Number of pixels (0 when empty).
    constexpr long long Area() const { return IsEmpty() ? 0 : 1LL * (X1 - X0) * (Y1 - Y0); }
    // The smallest rectangle holding both; an empty one adds nothing.
    static constexpr PixelRect Union(const PixelRect& a, const PixelRect& b) {
        if (a.IsEmpty()) return b;
        if (b.IsEmpty()) return a;
        return {std::min(a.X0, b.X0), std::min(a.Y0, b.Y0), std::max(a.X1, b.X1), std::max(a.Y1, b.Y1)};
    }
    // The pixels in both (empty when they do not meet).
    static constexpr PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
        return {std::max(a.X0, b.X0), std::max(a.Y0, b.Y0), std::min(a.X1, b.X1), std::min(a.Y1, b.Y1)};
    }

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine
