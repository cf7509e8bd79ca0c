#pragma once
// A view that scrolls its content inside a viewport (which usually has a Mask): by
// dragging (the mouse, or one finger at a time), with inertia after the release, with
// the mouse wheel, and through the normalized position. Normalized (0, 0) is the
// bottom-left, vertical 1 the top; when the content is not larger than the viewport an
// axis reads 0 or 1.

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    Ref<RectTransform> Content;
    // The visible window; this object's rectangle when unset.
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    // Seconds the content takes to spring back inside the bounds.
    float Elasticity = 0.1f;
    bool Inertia = true;
    // Fraction of the speed left after one second of gliding.
    float DecelerationRate = 0.135f;
    // Layout units scrolled per wheel step.
    float ScrollSensitivity = 40;
    // Called with the normalized position whenever the content moved.
    Signal<Vector2> OnValueChanged;

    // Gliding speed in layout units a second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    // Stops gliding at once.
    void StopMovement() { velocity_ = {}; }
    // True while the pointer drags the content.
    bool IsDragging() const { return dragging_; }

    // Where the view lies over the content (see above), and moving it there.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().X; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().Y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    // The viewport's rectangle in its own space, and the content's in the same space.
    Rect ViewBounds() const;
    // The content's rectangle in the viewport's space.
    Rect ContentBounds() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    // How far the content must move to be back inside the bounds after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    // A screen point in the viewport's space.
    Vector2 ToView(Vector2 screenPoint) const;
    void SetAxisNormalized(int axis, float value);

    Vector2 velocity_;
    bool dragging_ = false;
    // The pointer whose drag moves the content; other fingers are ignored until it lifts.
    int dragPointer_ = 0;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

// Moves current towards target like a critically damped spring; velocity carries
// between calls. The standard game-programming smoothing formula.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
