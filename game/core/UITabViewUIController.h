#pragma once
// The base of the game scene's four tab viewports, whose slide the scene root drives.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace quorvel {

class UITabViewUIController : public engine::Component {
public:
    // The viewport's own set-up; nothing in the base.
    virtual void Setup() {}
    // A tween, not yet started, that moves the viewport's anchored X to ToX over Delay
    // seconds (a duration, not a wait) with the default ease. The anchored X becomes
    // FromX at once; Y is untouched. An empty tween when the object has no rectangle.
    virtual engine::Tween ShowViewWithTweening(float FromX, float ToX, float Delay);
    // The viewport stopped being shown or lost the focus; nothing in the base.
    virtual void OnComponentDisable() {}
    // The viewport became the shown, focused one; nothing in the base.
    virtual void OnComponentEnable() {}
    // The object's layout rectangle, or nullptr.
    engine::RectTransform* RectTransform() const;
};

}  // namespace quorvel
