/*
 * Slides a tab viewport sideways by tweening its rectangle, and does without the slide when there
 * is none.
 */
#include "game/core/UITabViewUIController.h"

#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace quorvel {

engine::Tween UITabViewUIController::ShowViewWithTweening(float FromX, float ToX, float Delay) {
    engine::RectTransform* rect = RectTransform();
    if (!rect) {
        engine::Debug::LogWarning("UITabViewUIController: no rectangle to move", this);
        return {};
    }
    // ShowViewWithTweening(800, 0, 0.3) puts the viewport at X 800, then slides it to 0 in 0.3 s.
    return engine::TweenAnchoredX(*rect, ToX, Delay).From(FromX);
}

engine::RectTransform* UITabViewUIController::RectTransform() const {
    return engine::RectTransform::Of(GetGameObject());
}

}  // namespace quorvel
