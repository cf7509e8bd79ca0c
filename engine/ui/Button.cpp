/*
 * Clicks go through Press, so both share its interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!IsInteractableNow()) return;
    OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine
