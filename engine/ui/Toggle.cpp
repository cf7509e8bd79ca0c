/*
 * Keeps an on/off state and its check mark in step, with clicks and both setters passing through
 * one method.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    bool changed = on_ != on;
    on_ = on;
    if (Graphic* mark = Checkmark.Get()) mark->SetEnabled(on_);
    // Invoked last, so listeners already see the new state and mark.
    if (changed && notify) OnValueChanged.Invoke(on_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (Graphic* mark = Checkmark.Get()) mark->SetEnabled(on_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractableNow()) return;
    SetIsOn(!on_);
}

}  // namespace engine
