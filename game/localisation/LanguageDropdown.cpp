/*
 * Runs the base drop-down's click first, then the action if one is set.
 */
#include "game/localisation/LanguageDropdown.h"

namespace quorvel {

void LanguageDropdown::OnPointerClick(engine::PointerEventData& data) {
    engine::Dropdown::OnPointerClick(data);
    if (OnPointerClickedAction) OnPointerClickedAction();
}

}  // namespace quorvel
