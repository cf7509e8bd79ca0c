#pragma once
// The layout rectangle that every user-interface object carries: anchors in its
// parent, pivot, anchored position, size delta and scale (RectMath.h has the maths).
// Sizes and positions are computed on demand from the parent chain, so a change is
// seen at once by every query (sizes are kept until something that moves one changes);
// the world is the screen in pixels, Y up.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectMath.h"

namespace engine {

class RectTransform final : public Component {
public:
    // The rectangle on an object, or nullptr.
    static RectTransform* Of(const GameObject& object);
    // The rectangle on an object, added (centred, 100 × 100) when it has none.
    static RectTransform& Ensure(GameObject& object);

    // The fields; setters change only what they name, and every query sees the change.
    Vector2 AnchorMin() const { return layout_.AnchorMin; }
    Vector2 AnchorMax() const { return layout_.AnchorMax; }
    Vector2 Pivot() const { return layout_.Pivot; }
    Vector2 AnchoredPosition() const { return layout_.AnchoredPosition; }
    Vector2 SizeDelta() const { return layout_.SizeDelta; }
    Vector3 LocalScale() const { return scale_; }
    const RectLayout& Layout() const { return layout_; }

    void SetAnchorMin(Vector2 value) { Resize(layout_.AnchorMin, value); }
    void SetAnchorMax(Vector2 value) { Resize(layout_.AnchorMax, value); }
    // Sets both anchors to the same point.
    void SetAnchors(Vector2 min, Vector2 max) { Resize(layout_.AnchorMin, min), Resize(layout_.AnchorMax, max); }
    void SetPivot(Vector2 value) { layout_.Pivot = value; }
    void SetAnchoredPosition(Vector2 value) { layout_.AnchoredPosition = value; }
    void SetSizeDelta(Vector2 value) { Resize(layout_.SizeDelta, value); }
    void SetLocalScale(Vector3 value) { scale_ = value; }
    void SetLayout(const RectLayout& layout) {
        Resize(layout_.AnchorMin, layout.AnchorMin);
        Resize(layout_.AnchorMax, layout.AnchorMax);
        Resize(layout_.SizeDelta, layout.SizeDelta);
        layout_ = layout;
    }

    // The parent's rectangle, or nullptr for a root (whose parent size is zero).
    RectTransform* ParentRect() const;
    // Size of the parent's rectangle; zero for a root.
    Vector2 ParentSize() const;
    // Size of this rectangle.
    Vector2 Size() const;
    // Gives the rectangle this size under its current anchors (changes the size delta).
    void SetSize(Vector2 size);
    // The rectangle in its own space (pivot at the origin, unscaled).
    Rect LocalRect() const;
    // Maps this object's space to the screen (pixels, Y up from the bottom-left).
    Transform2D WorldTransform() const;
    // The rectangle on the screen.
    Rect WorldRect() const;
    // The pivot's position on the screen (no rotation exists).
    Vector2 WorldPosition() const;
    // Moves the pivot to a screen position by changing the anchored position.
    void SetWorldPosition(Vector2 position);

private:
    // Sets a field that sizes depend on; a change makes every cached size stale.
    void Resize(Vector2& field, Vector2 value) {
        if (field.X == value.X && field.Y == value.Y) return;
        field = value;
        if (IsAttached()) GetEngine().NoteLayoutChange();
    }

    RectLayout layout_;
    Vector3 scale_{1, 1, 1};
    // Size() as of the engine's layout change count sizeAt_ (0: none yet). A size
    // depends on the rectangles up to the root, which are many and asked often while
    // a frame lays out; any change of a size field, a parent or a component anywhere
    // makes it stale.
    mutable Vector2 size_;
    mutable std::uint64_t sizeAt_ = 0;
};

}  // namespace engine
