/*
 * Holds a value within a range and mirrors it in the anchors of a fill and a handle. Changes to
 * the value, the range or the rounding pass through Set, which limits the value, updates the
 * visuals and then notifies. Pointer presses and drags are turned into a fraction of the track
 * first.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Slider::SetMinValue(float value) {
    if (min_ == value) return;
    min_ = value;
    // Moving both ends takes two calls, each limiting the value: from 0–1 at 0.5, a minimum of 10
    // gives 1, then a maximum of 20 gives 10, and listeners hear both.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (max_ == value) return;
    max_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole_ == whole) return;
    whole_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// A reversed range works too: from 10 to 0, a value of 7.5 reads 0.25.
float Slider::NormalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Lerp(min_, max_, std::clamp(normalized, 0.f, 1.f))); }

void Slider::Set(float value, bool notify) {
    // The clamp needs its bounds in order, and the minimum may be above the maximum.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    value = std::clamp(value, lo, hi);
    if (whole_) value = std::round(value);
    bool changed = value != value_;
    value_ = value;
    // This runs even for an unchanged value, since a new range moves its place on the track.
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

RectTransform* Slider::Track() const {
    if (RectTransform* handle = HandleRect.Get()) {
        if (RectTransform* parent = handle->ParentRect()) return parent;
    }
    if (RectTransform* fill = FillRect.Get()) {
        if (RectTransform* parent = fill->ParentRect()) return parent;
    }
    return RectTransform::Of(GetGameObject());
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool reverse = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    bool vertical = Direction == SliderDirection::BottomToTop || Direction == SliderDirection::TopToBottom;
    if (RectTransform* fill = FillRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        float& lo = vertical ? min.Y : min.X;
        float& hi = vertical ? max.Y : max.X;
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (reverse) lo = 1 - t; else hi = t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = HandleRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        float at = reverse ? 1 - t : t;
        // Both anchors meet at the value along the track and stay stretched across it.
        if (vertical) min.Y = max.Y = at; else min.X = max.X = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(Vector2 screenPoint) {
    RectTransform* track = Track();
    if (!track) return;
    Rect area = track->WorldRect();
    bool vertical = Direction == SliderDirection::BottomToTop || Direction == SliderDirection::TopToBottom;
    bool reverse = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    float length = vertical ? area.Height : area.Width;
    if (length <= 0) return;
    float t = vertical ? (screenPoint.Y - area.Y) / length : (screenPoint.X - area.X) / length;
    t = std::clamp(t, 0.f, 1.f);
    // On a right-to-left track, a press 30% from the left gives 0.7.
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsInteractableNow()) return;
    Selectable::OnPointerDown(data);
    FollowPointer(data.Position);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsInteractableNow()) return;
    FollowPointer(data.Position);
}

}  // namespace engine
