#pragma once
// A control that picks a value in a range by dragging along its track. Pressing the
// track jumps there; dragging moves the value while the pointer moves (listeners hear
// every change). The fill and the handle follow the value. End-of-drag listeners go on
// an EventTrigger on the same object.

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    // The filled part of the track, stretched from the start to the value.
    Ref<RectTransform> FillRect;
    // The handle, placed at the value; its parent is the track it slides along.
    Ref<RectTransform> HandleRect;
    SliderDirection Direction = SliderDirection::LeftToRight;
    Signal<float> OnValueChanged;

    // The range and rounding; changing them re-clamps the value.
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    bool WholeNumbers() const { return whole_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool whole);

    // The value, within the range.
    float Value() const { return value_; }
    // Clamps (and rounds for whole numbers), moves the visuals and tells the listeners
    // when the value changed.
    void SetValue(float value);
    // The same without telling the listeners.
    void SetValueWithoutNotify(float value);
    // The value as 0–1 along the range.
    float NormalizedValue() const;
    // Sets the value at 0–1 along the range.
    void SetNormalizedValue(float normalized);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    // Moves the value to where the pointer is along the track.
    void FollowPointer(Vector2 screenPoint);
    RectTransform* Track() const;

    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    float value_ = 0;
};

}  // namespace engine
