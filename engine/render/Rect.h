#pragma once
// An axis-aligned rectangle: its lower-left (or, in frame-buffer space, upper-left)
// corner and its size. The user-interface layout uses Y up; the frame buffer Y down.

#include <algorithm>

#include "engine/core/Vector.h"

namespace engine {

struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    // Right and top edges, corners, size and centre.
    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    // True when the point lies inside or on the lower and left edges.
    constexpr bool Contains(Vector2 p) const { return p.X >= X && p.X < XMax() && p.Y >= Y && p.Y < YMax(); }
    // True when it covers no area.
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    // The rectangle spanning two corners, in any order.
    static constexpr Rect FromMinMax(Vector2 a, Vector2 b) {
        float x0 = std::min(a.X, b.X), y0 = std::min(a.Y, b.Y);
        return {x0, y0, std::max(a.X, b.X) - x0, std::max(a.Y, b.Y) - y0};
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static constexpr Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
        float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
