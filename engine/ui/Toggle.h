#pragma once
// A control that is on or off; a click flips it (while interactable) and its check
// mark graphic is shown only while it is on.

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Shown while the toggle is on.
    Ref<Graphic> Checkmark;
    Signal<bool> OnValueChanged;

    // Whether it is on.
    bool IsOn() const { return on_; }
    // Sets the state; listeners hear a change.
    void SetIsOn(bool on);
    // The same without telling the listeners.
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(bool on, bool notify);
    bool on_ = false;
};

}  // namespace engine
