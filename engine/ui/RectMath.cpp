/*
 * Computes where rectangles lie and how their spaces map, keeping no state, so each result depends
 * on its arguments alone. PlaceRect resolves a layout against its parent's size, and
 * ChildTransform turns that placement into a transform that can be chained towards the root. The
 * remaining functions derive sizes, scales and anchors, with fallback answers where an empty
 * screen or content would mean dividing by zero.
 */
#include "engine/ui/RectMath.h"

#include <algorithm>

#include "engine/core/PortableMath.h"

namespace engine {

Vector2 Transform2D::Inverse(Vector2 p) const {
    return {Scale.X == 0 ? 0 : (p.X - Offset.X) / Scale.X, Scale.Y == 0 ? 0 : (p.Y - Offset.Y) / Scale.Y};
}

RectPlacement PlaceRect(Vector2 parentSize, const RectLayout& layout) {
    RectPlacement placement;
    placement.Size = {parentSize.X * (layout.AnchorMax.X - layout.AnchorMin.X) + layout.SizeDelta.X,
                      parentSize.Y * (layout.AnchorMax.Y - layout.AnchorMin.Y) + layout.SizeDelta.Y};
    // With a parent 200 wide, anchors 0 and 1, pivot 0.5 and anchored position 10, the pivot lies
    // at 200 * 0.5 + 10 = 110.
    Vector2 reference{Lerp(layout.AnchorMin.X, layout.AnchorMax.X, layout.Pivot.X),
                 Lerp(layout.AnchorMin.Y, layout.AnchorMax.Y, layout.Pivot.Y)};
    placement.PivotPosition = {parentSize.X * reference.X + layout.AnchoredPosition.X,
                               parentSize.Y * reference.Y + layout.AnchoredPosition.Y};
    return placement;
}

Rect LocalRect(Vector2 size, Vector2 pivot) { return {-pivot.X * size.X, -pivot.Y * size.Y, size.X, size.Y}; }

Vector2 SizeDeltaFor(Vector2 parentSize, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    return {size.X - parentSize.X * (anchorMax.X - anchorMin.X), size.Y - parentSize.Y * (anchorMax.Y - anchorMin.Y)};
}

Transform2D ChildTransform(Vector2 parentSize, Vector2 parentPivot, const RectPlacement& placement, Vector2 scale) {
    // PivotPosition counts from the parent's lower-left corner, but the parent's space has its
    // origin at the pivot, so the corner's position is added.
    Vector2 parentMin{-parentPivot.X * parentSize.X, -parentPivot.Y * parentSize.Y};
    return {parentMin + placement.PivotPosition, scale};
}

float ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match) {
    if (screen.X <= 0 || screen.Y <= 0 || reference.X <= 0 || reference.Y <= 0) return 1;
    // Logarithms let doubling and halving cancel: ratios 2 and 0.5 give 1 and -1, so match 0.5
    // yields 2^0 = 1, not 1.25.
    float logWidth = static_cast<float>(Log2(screen.X / reference.X));
    float logHeight = static_cast<float>(Log2(screen.Y / reference.Y));
    return static_cast<float>(Exp2(Lerp(logWidth, logHeight, std::clamp(match, 0.f, 1.f))));
}

std::pair<Vector2, Vector2> SafeAreaAnchors(const Rect& safeArea, Vector2 screen) {
    if (screen.X <= 0 || screen.Y <= 0) return {{0, 0}, {1, 1}};
    return {{safeArea.X / screen.X, safeArea.Y / screen.Y},
            {(safeArea.X + safeArea.Width) / screen.X, (safeArea.Y + safeArea.Height) / screen.Y}};
}

Rect FitInside(const Rect& area, Vector2 contentSize) {
    if (contentSize.X <= 0 || contentSize.Y <= 0 || area.IsEmpty()) return area;
    // The smaller ratio keeps both sides inside: 100 x 100 in an area of 200 x 100 scales by 1 and
    // leaves 50 left and right.
    float scale = std::min(area.Width / contentSize.X, area.Height / contentSize.Y);
    Vector2 size{contentSize.X * scale, contentSize.Y * scale};
    return {area.X + (area.Width - size.X) / 2, area.Y + (area.Height - size.Y) / 2, size.X, size.Y};
}

}  // namespace engine
