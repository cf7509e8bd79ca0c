#pragma once
// Fits a panel to the screen's safe area (the part no notch or rounded corner covers):
// when its object is created, and again whenever the screen or its safe area changes
// (a rotation, a resized browser window).

#include "engine/core/Component.h"
#include "engine/ui/Screen.h"

namespace quorvel {

class SafeAreaController : public engine::Component {
public:
    // Sets the anchors to the safe area as fractions of the screen:
    // min (x / W, y / H), max ((x + width) / W, (y + height) / H).
    void Awake() override;
    // Follows a screen that changed since the anchors were set.
    void LateUpdate() override;

private:
    void Apply(bool warn);

    engine::Screen applied_;
    bool hasApplied_ = false;
};

}  // namespace quorvel
