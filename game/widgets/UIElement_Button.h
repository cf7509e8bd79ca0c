#pragma once
// A labelled button: the lobby's start and panel buttons, the cloud save buttons.

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace quorvel {

class UIElement_Button : public engine::Button {
public:
    // The button's label; may be empty for a picture-only button.
    engine::Ref<engine::Text> Text;

    // The button's own layout rectangle, or nullptr when the object has none.
    engine::RectTransform* rectTransform() const;
};

}  // namespace quorvel
