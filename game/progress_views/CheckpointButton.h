#pragma once
// A quick-start button of the lobby's checkpoint panel: an icon and a label that fade
// in to white as the button rises into place.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quorvel {

class CheckpointButton : public engine::Button {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Text;

    // The label's font and text; the icon shown when enableIcon; the button's graphic,
    // the icon and the label all in initColor; onClickAction added to the clicks. The
    // button stays pressable whatever enableIcon is.
    void Setup(bool enableIcon, const std::string& str, engine::Color initColor, std::function<void()> onClickAction);
    // A new sequence: the anchored Y from startY (applied at once) to endY over
    // deltaTime seconds, with the graphic, label and icon turning opaque white.
    engine::Sequence OnMoveIn(float startY, float endY, double deltaTime);
};

}  // namespace quorvel
