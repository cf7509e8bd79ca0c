/*
 * Moves a content rectangle under a viewport by changing its anchored position. Drag and wheel
 * events set the position directly, while LateUpdate adds what happens over time: springing back,
 * gliding, and measuring the drag speed that the glide starts with. These paths share
 * CalculateOffset, which gives the correction back to the bounds, and SetContentPosition, which
 * respects the enabled axes and tells the listeners. Edges are compared in the viewport's space,
 * where Y grows upwards.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/PortableMath.h"

namespace engine {
namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.X : v.Y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.X : v.Y; }

// How far past the bounds a drag shows, shrinking as the overstretch grows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.f : 1.f;
    // The result nears viewSize but never reaches it: in a view of 400, an overstretch of 100
    // shows as about 48.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // This polynomial stands in for exp(-x). With a smoothTime of 0.1 and a step of 0.02, x is 0.4
    // and decay about 0.67; from rest at 0 towards 10, the first step reaches about 0.62.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        // Landing on the target also clears the velocity, so the next call starts from rest.
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = Viewport.Get()) return view;
    return RectTransform::Of(GetGameObject());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    return view ? view->LocalRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* content = Content.Get();
    // Without a content the rectangle is empty, so callers that go on to move something check
    // Content themselves.
    if (!view || !content) return {};
    Transform2D viewWorld = view->WorldTransform();
    Rect world = content->WorldRect();
    return Rect::FromMinMax(viewWorld.Inverse(world.Min()), viewWorld.Inverse(world.Max()));
}

Vector2 ScrollRect::ToView(Vector2 screenPoint) const {
    RectTransform* view = ViewRect();
    return view ? view->WorldTransform().Inverse(screenPoint) : screenPoint;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (Movement == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds();
    Rect content = ContentBounds();
    // The bounds are measured where the content is now, so delta must be relative to its present
    // position, not to where a drag began.
    Vector2 min = content.Min() + delta, max = content.Max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !Horizontal : !Vertical) continue;
        float viewMin = Axis(view.Min(), axis), viewMax = Axis(view.Max(), axis);
        float contentMin = Axis(min, axis), contentMax = Axis(max, axis);
        float contentSize = contentMax - contentMin, viewSize = viewMax - viewMin;
        // Content smaller than the view rests against its top (vertical) or left edge.
        if (contentSize < viewSize) {
            float rest = axis == 1 ? viewMax - contentMax : viewMin - contentMin;
            Axis(offset, axis) = rest;
            continue;
        }
        // Content at least as large as the view can leave a gap at one edge at most. With a view
        // of 0 to 100 and content from -150 to 50, the offset is 50, which closes the gap at the
        // far edge.
        if (contentMin > viewMin) Axis(offset, axis) = viewMin - contentMin;
        else if (contentMax < viewMax) Axis(offset, axis) = viewMax - contentMax;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = Content.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    // An axis that is switched off keeps its position, whatever the caller worked out for it.
    if (!Horizontal) position.X = current.X;
    if (!Vertical) position.Y = current.Y;
    // Listeners hear nothing when the content stays put, for instance while a drag pushes against
    // a clamped bound.
    if (position == current) return;
    content->SetAnchoredPosition(position);
    OnValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect view = ViewBounds();
    Rect content = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float viewMin = Axis(view.Min(), axis), contentMin = Axis(content.Min(), axis);
        float range = Axis(content.Size(), axis) - Axis(view.Size(), axis);
        // Without this branch, content of the same size as the view would divide by zero.
        if (range <= 0) {
            Axis(result, axis) = viewMin > contentMin + 0.001f ? 1.f : 0.f;
            continue;
        }
        // A view from 0 to 100 over content from -200 to 100 has a range of 200 and reads 1, the
        // top. The result is not clamped, so stretched content reads below 0 or above 1.
        Axis(result, axis) = (viewMin - contentMin) / range;
    }
    return result;
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
    RectTransform* content = Content.Get();
    if (!content) return;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    float range = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    // This inverts NormalizedPosition: with a view starting at 0 and a range of 200, a value of 1
    // puts the content's lower edge at -200. For content smaller than the view the range counts as
    // 0, and the lower edges line up.
    float wantedMin = Axis(view.Min(), axis) - value * std::max(0.f, range);
    float delta = wantedMin - Axis(bounds.Min(), axis);
    // The content moves in its parent's units; the view's space is assumed to be that parent's.
    Vector2 position = content->AnchoredPosition();
    Axis(position, axis) += delta;
    // Differences this small are rounding, and acting on them would call the listeners for no
    // visible move.
    if (std::abs(delta) < 0.0001f) return;
    content->SetAnchoredPosition(position);
    OnValueChanged.Invoke(NormalizedPosition());
}

// The axes are set one after the other, so listeners can be called twice, the first time with just
// the horizontal part moved. Neither call looks at the Horizontal and Vertical switches or stops a
// glide.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetAxisNormalized(0, position.X);
    SetAxisNormalized(1, position.Y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetAxisNormalized(0, value); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetAxisNormalized(1, value); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A second finger landing while the first drags leaves the glide to the first.
    if (!dragging_) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !Content || dragging_) return;
    dragging_ = true;
    dragPointer_ = data.PointerId;
    // Both starting points are kept so that OnDrag works from the whole distance dragged. Adding
    // up single moves would apply the rubber effect to positions it had already shortened.
    pointerStart_ = ToView(data.Position);
    contentStart_ = Content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !Content || data.PointerId != dragPointer_) return;
    Vector2 delta = ToView(data.Position) - pointerStart_;
    Vector2 position = contentStart_ + delta;
    // The offset answers for the unstretched position under the pointer, measured from where the
    // content is now.
    Vector2 offset = CalculateOffset(position - Content->AnchoredPosition());
    position = position + offset;
    if (Movement == MovementType::Elastic) {
        Rect view = ViewBounds();
        // The position is on the bound by now, and the offset points back inside, so subtracting
        // goes outwards again. Pulled 100 past the edge of a 400 view, the content shows about 48
        // past it.
        if (offset.X != 0) position.X -= RubberDelta(offset.X, view.Width);
        if (offset.Y != 0) position.Y -= RubberDelta(offset.Y, view.Height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.PointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !Content) return;
    Vector2 delta = data.ScrollDelta;
    // Only one axis scrolls: the vertical one when it can, else the wheel moves sideways.
    if (Vertical && !Horizontal) {
        // The stronger of the two wheel directions drives the one axis: a step of (3, 1) becomes
        // (0, 3).
        if (std::abs(delta.X) > std::abs(delta.Y)) delta.Y = delta.X;
        delta.X = 0;
    } else if (Horizontal && !Vertical) {
        if (std::abs(delta.Y) > std::abs(delta.X)) delta.X = delta.Y;
        delta.Y = 0;
    }
    delta.X = -delta.X;
    // A positive vertical step lowers the content and so brings the view nearer the top; at a
    // sensitivity of 40, one step is 40 units.
    Vector2 position = Content->AnchoredPosition() + Vector2{delta.X, -delta.Y} * ScrollSensitivity;
    // Wheel steps never stretch past the bounds.
    position = position + CalculateOffset(position - Content->AnchoredPosition());
    // A glide left running would carry the content on after the wheel step.
    StopMovement();
    SetContentPosition(position);
}

namespace {
// How near its bound content springing back comes to rest on it, in layout units.
constexpr float kRestDistance = 0.01f;
}  // namespace

void ScrollRect::LateUpdate() {
    RectTransform* content = Content.Get();
    if (!content) return;
    float dt = static_cast<float>(GetEngine().GetTime().UnscaledDeltaTime);
    // The drag speed below divides by dt.
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({});
    // The bounds come from transformed rectangles, a little off in the last digits: content
    // this near a bound is on it. Else the spring would chase that error by steps of a
    // ten-thousandth of a unit, frame after frame, and a still view would never be still.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(Axis(offset, axis)) < kRestDistance) Axis(offset, axis) = 0;
    }
    // During a drag OnDrag alone places the content; a spring running here would pull against the
    // pointer.
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (Movement == MovementType::Elastic && Axis(offset, axis) != 0) {
                float speed = Axis(velocity_, axis);
                float smooth = Elasticity;
                const float target = Axis(position, axis) + Axis(offset, axis);
                Axis(position, axis) = SmoothDamp(Axis(position, axis), target, speed, smooth, dt);
                // Under one unit a second the speed counts as zero, which lets the next test end
                // the spring.
                if (std::abs(speed) < 1) speed = 0;
                // Slow and near the bound, it rests on it.
                if (speed == 0 && std::abs(target - Axis(position, axis)) < kRestDistance) Axis(position, axis) = target;
                Axis(velocity_, axis) = speed;
            } else if (Inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to about 135 after a second, however many frames
                // that took.
                Axis(velocity_, axis) *= static_cast<float>(Pow(DecelerationRate, dt));
                if (std::abs(Axis(velocity_, axis)) < 1) Axis(velocity_, axis) = 0;
                Axis(position, axis) += Axis(velocity_, axis) * dt;
            } else {
                Axis(velocity_, axis) = 0;
            }
        }
        // A clamped view glides freely above and is then put back on the bound in the same frame.
        if (Movement == MovementType::Clamped) position = position + CalculateOffset(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && Inertia && hasPrevious_) {
        Vector2 moved = (content->AnchoredPosition() - previousPosition_) * (1 / dt);
        // The speed is blended over several frames, so one uneven frame doesn't decide the throw.
        // A frame of 0.02 s moves it a fifth of the way; from 0.1 s on, the new speed is taken
        // whole.
        velocity_ = Lerp(velocity_, moved, std::min(1.f, dt * 10));
    }
    // This is recorded after the speed is measured, and without a drag too, so a new drag's first
    // frame is not compared with a stale position.
    previousPosition_ = content->AnchoredPosition();
    hasPrevious_ = true;
}

}  // namespace engine
