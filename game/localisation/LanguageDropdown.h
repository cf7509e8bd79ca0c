#pragma once
// The drop-down of the language row: the engine's drop-down whose opening click also
// runs an action (the row gives the Thai option its own font there).

#include <functional>

#include "engine/ui/Dropdown.h"

namespace quorvel {

class LanguageDropdown final : public engine::Dropdown {
public:
    // Run after the control's own click handling (which opens the option list); may be empty.
    std::function<void()> OnPointerClickedAction;

    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace quorvel
