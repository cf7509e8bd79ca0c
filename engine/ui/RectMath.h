#pragma once
// The layout maths of the user interface, as small pure functions. Y points up and a
// rectangle is measured from its parent's lower-left corner:
//   size  = parentSize ⊙ (anchorMax − anchorMin) + sizeDelta
//   pivot = parentSize ⊙ lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// An object's own space has its pivot at the origin; its scale applies around it.

#include <utility>

#include "engine/core/Vector.h"
#include "engine/render/Rect.h"

namespace engine {

// Maps a point of an object's space to its parent's (or the screen's): Offset + Scale ⊙ p.
struct Transform2D {
    Vector2 Offset;
    Vector2 Scale{1, 1};

    // The point of the parent's space a point maps to.
    constexpr Vector2 Apply(Vector2 p) const { return {Offset.X + Scale.X * p.X, Offset.Y + Scale.Y * p.Y}; }
    // The point of this space that maps to p; a zero scale maps everything to the offset.
    Vector2 Inverse(Vector2 p) const;
    // This transform after child: first child, then this.
    constexpr Transform2D Then(const Transform2D& child) const {
        return {Apply(child.Offset), {Scale.X * child.Scale.X, Scale.Y * child.Scale.Y}};
    }
    // The rectangle a rectangle maps to.
    Rect Apply(const Rect& r) const { return Rect::FromMinMax(Apply(r.Min()), Apply(r.Max())); }
};

// The fields of a layout rectangle.
struct RectLayout {
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 AnchoredPosition;
    Vector2 SizeDelta{100, 100};
};

// Where a rectangle lies in its parent: its size and its pivot's position from the
// parent's lower-left corner.
struct RectPlacement {
    Vector2 Size;
    Vector2 PivotPosition;
};

// Places a rectangle inside a parent of the given size.
RectPlacement PlaceRect(Vector2 parentSize, const RectLayout& layout);
// The rectangle in its own space: lower-left corner at −pivot ⊙ size.
Rect LocalRect(Vector2 size, Vector2 pivot);
// The size delta that gives a rectangle the size under its anchors.
Vector2 SizeDeltaFor(Vector2 parentSize, Vector2 anchorMin, Vector2 anchorMax, Vector2 size);
// The object-to-parent transform of a placed rectangle whose parent has its pivot at parentPivot.
Transform2D ChildTransform(Vector2 parentSize, Vector2 parentPivot, const RectPlacement& placement, Vector2 scale);
// Scale of a canvas that scales with the screen:
//   2^lerp(log2(screen.X / reference.X), log2(screen.Y / reference.Y), match).
float ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match);
// Anchors that make a full-screen-parented rectangle cover the safe area: min and max.
std::pair<Vector2, Vector2> SafeAreaAnchors(const Rect& safeArea, Vector2 screen);
// The largest rectangle of the content's aspect ratio centred inside the area.
Rect FitInside(const Rect& area, Vector2 contentSize);

}  // namespace engine
