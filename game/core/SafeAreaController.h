#pragma once
// Fits a panel to the screen's safe area (the part no notch or rounded corner covers),
// once, when its object is created; a later change (a rotation) is not followed.

#include "engine/core/Component.h"

namespace quorvel {

class SafeAreaController : public engine::Component {
public:
    // Sets the anchors to the safe area as fractions of the screen:
    // min (x / W, y / H), max ((x + width) / W, (y + height) / H).
    void Awake() override;
};

}  // namespace quorvel
