#pragma once
// The argument of a popup's ShowMessage: a flat array of slots, texts and actions.
// Slot 0 is the message; slots 1 and 2 the label and action of button 1, 3 and 4 of
// button 2, 5 and 6 of button 3. Callers pass 1, 3, 5 or 7 slots.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace quorvel {

using PopupAction = std::function<void()>;
using PopupSlot = std::variant<std::monostate, std::string, PopupAction>;
using PopupParam = std::vector<PopupSlot>;

// The text in a slot; empty when the slot is missing or holds no string.
std::string PopupText(const PopupParam& param, std::size_t slot);
// Runs the action in a slot; a missing slot, or one without an action, is logged and
// does nothing.
void RunPopupAction(const PopupParam& param, std::size_t slot);

}  // namespace quorvel
