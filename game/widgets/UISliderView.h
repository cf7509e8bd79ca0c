#pragma once
// One slider row of the settings view: a caption and a slider. The row's setting is
// stored and applied when the player lets go of the slider: at the end of a drag, or
// when a tap on the track (which moves the handle there) is released, so the handle
// always shows the value in use.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/UIStackView.h"

namespace quorvel {

class UISliderView : public UIStackView {
public:
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Slider> Slider_ValueSlider;

    // The caption in the global font, the slider at value (no listener hears it), and
    // entries on the slider's event trigger that call OnEndDrag at the end of a drag and
    // at the release of a press that did not drag.
    virtual void Setup(const std::string& title, float value);
    // What the row does with the slider's value when the player lets go; nothing here.
    virtual void OnEndDrag() {}

protected:
    // The slider's value; 0 when the row has no slider.
    float Value() const;
};

// Music volume: stored, and the music playing now takes it at once.
class UIBGMSliderView final : public UISliderView {
public:
    void OnEndDrag() override;
};

// Effect volume: stored, and a click plays at it; every later effect plays at it too.
class UIEFMSliderView final : public UISliderView {
public:
    void OnEndDrag() override;
};

// Text speed: stored; the story's next wait uses it.
class UIGSSliderView final : public UISliderView {
public:
    void OnEndDrag() override;
};

}  // namespace quorvel
