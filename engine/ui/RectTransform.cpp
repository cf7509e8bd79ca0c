/*
 * Answers layout queries by walking up the chain of parent rectangles and applying the RectMath
 * functions at each step. Sizes are cached against the engine's layout change count, while
 * transforms are worked out anew on every call. SetSize and SetWorldPosition convert the wanted
 * result back into layout fields and leave the anchors as they were.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (RectTransform* existing = Of(object)) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    // Objects without a rectangle are passed over, so the nearest ancestor that has one acts as
    // the parent.
    for (GameObject* p = GetGameObject().GetParent(); p; p = p->GetParent()) {
        if (RectTransform* rect = Of(*p)) return rect;
    }
    return nullptr;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->Size() : Vector2{};
}

Vector2 RectTransform::Size() const {
    const std::uint64_t now = GetEngine().LayoutChanges();
    if (sizeAt_ != now) {
        // ParentSize calls the parent's Size, so one query also refreshes every stale ancestor up
        // to the root.
        size_ = PlaceRect(ParentSize(), layout_).Size;
        sizeAt_ = now;
    }
    return size_;
}

void RectTransform::SetSize(Vector2 size) {
    Resize(layout_.SizeDelta, SizeDeltaFor(ParentSize(), layout_.AnchorMin, layout_.AnchorMax, size));
}

Rect RectTransform::LocalRect() const { return engine::LocalRect(Size(), layout_.Pivot); }

Transform2D RectTransform::WorldTransform() const {
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    Vector2 parentPivot = parent ? parent->Pivot() : Vector2{};
    Transform2D local = ChildTransform(parentSize, parentPivot, PlaceRect(parentSize, layout_), {scale_.X, scale_.Y});
    return parent ? parent->WorldTransform().Then(local) : local;
}

Rect RectTransform::WorldRect() const { return WorldTransform().Apply(LocalRect()); }

Vector2 RectTransform::WorldPosition() const { return WorldTransform().Offset; }

void RectTransform::SetWorldPosition(Vector2 position) {
    RectTransform* parent = ParentRect();
    Vector2 scale = parent ? parent->WorldTransform().Scale : Vector2{1, 1};
    Vector2 current = WorldPosition();
    // Screen distance becomes parent units: at scale 2, a move of 10 pixels changes the anchored
    // position by 5; a zero scale changes nothing on that axis.
    Vector2 delta{scale.X == 0 ? 0 : (position.X - current.X) / scale.X,
                  scale.Y == 0 ? 0 : (position.Y - current.Y) / scale.Y};
    layout_.AnchoredPosition = layout_.AnchoredPosition + delta;
}

}  // namespace engine
