#pragma once
// A control that calls its click listeners when it is clicked while interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> OnClick;

    // Calls the click listeners when the button is interactable, active and enabled.
    void Press();
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
