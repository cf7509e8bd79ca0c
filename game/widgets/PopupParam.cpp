/*
 * Reads a popup's slots without assuming that they exist or hold the expected type.
 */
#include "game/widgets/PopupParam.h"

#include "engine/core/Debug.h"

namespace quorvel {

std::string PopupText(const PopupParam& param, std::size_t slot) {
    if (slot >= param.size()) return {};
    if (const auto* text = std::get_if<std::string>(&param[slot])) return *text;
    return {};
}

void RunPopupAction(const PopupParam& param, std::size_t slot) {
    const PopupAction* action = slot < param.size() ? std::get_if<PopupAction>(&param[slot]) : nullptr;
    // An empty std::function is caught here too, because calling it would throw
    // std::bad_function_call.
    if (!action || !*action) {
        engine::Debug::LogWarning(engine::Str("A popup button has no action in slot ", slot));
        return;
    }
    (*action)();
}

}  // namespace quorvel
