/*
 * Looks up the button's layout rectangle on its own object at each call.
 */
#include "game/widgets/UIElement_Button.h"

#include "engine/ui/RectTransform.h"

namespace quorvel {

engine::RectTransform* UIElement_Button::rectTransform() const {
    return engine::RectTransform::Of(GetGameObject());
}

}  // namespace quorvel
