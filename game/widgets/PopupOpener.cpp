/*
 * Builds the handler that closes a popup.
 */
#include "game/widgets/PopupOpener.h"

#include <utility>

namespace quorvel {

OnESCAction MakePopupCloseHandler(engine::Component& popup, std::function<void()> beforeClose) {
    // Held as a Ref, not a pointer, since the handler can outlive the popup on the back-key stack.
    engine::Ref<engine::GameObject> object = &popup.GetGameObject();
    return [object, beforeClose = std::move(beforeClose)]() -> bool {
        engine::GameObject* live = object.Get();
        if (!live) return false;
        if (beforeClose) beforeClose();
        live->GetEngine().Destroy(*live);
        return true;
    };
}

}  // namespace quorvel
