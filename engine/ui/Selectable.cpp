/*
 * Turns pointer events and the interactable flag into a tint on the target graphic. The handlers
 * record whether the pointer is inside or down, State derives one state from those flags, and
 * ApplyState fades the graphic to its colour.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Dropping the press keeps the control from looking pressed when it is made interactable
    // again; pointerInside_ stays, so it can come back highlighted.
    if (!interactable) pointerDown_ = false;
    ApplyState(false);
}

SelectionState Selectable::State() const {
    // The order decides: disabled beats pressed, and pressed beats highlighted. A press that
    // slides off the control still shows as pressed until the pointer is released.
    if (!interactable_) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!TargetGraphic) TargetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    // Flags left set would show a stale highlight or press on the next OnEnable.
    pointerDown_ = pointerInside_ = false;
    ApplyState(true);
}

void Selectable::ApplyState(bool instant) {
    Graphic* graphic = TargetGraphic.Get();
    if (!graphic) return;
    Color color = Colors.Normal;
    switch (State()) {
        case SelectionState::Normal: color = Colors.Normal; break;
        case SelectionState::Highlighted: color = Colors.Highlighted; break;
        case SelectionState::Pressed: color = Colors.Pressed; break;
        case SelectionState::Disabled: color = Colors.Disabled; break;
    }
    graphic->CrossFadeTint(color * Colors.ColorMultiplier, instant ? 0 : Colors.FadeDuration);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!interactable_) return;
    pointerDown_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState(false);
}

}  // namespace engine
