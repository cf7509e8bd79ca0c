/*
 * Cross-fades a tint on real time and draws with colour times tint; a fade is running while
 * fadeElapsed_ is below fadeDuration_.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::CrossFadeTint(Color target, double duration) {
    if (duration <= 0) {
        tint_ = fadeFrom_ = fadeTo_ = target;
        fadeDuration_ = fadeElapsed_ = 0;
        return;
    }
    // Repeating the request for a running fade must not restart it, or asking every frame would
    // hold the tint back.
    if (target == fadeTo_ && fadeElapsed_ < fadeDuration_) return;
    // Starting from the current tint lets a fade interrupted halfway turn without a jump.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
}

Color Graphic::DrawnColor() const { return Multiply(color_, tint_); }

bool Graphic::HitTest(Vector2 screenPoint) const {
    RectTransform* rect = RectTransform::Of(GetGameObject());
    return rect && rect->WorldRect().Contains(screenPoint);
}

void Graphic::Update() {
    if (fadeElapsed_ >= fadeDuration_) return;
    GetEngine().WantFrame();
    fadeElapsed_ = std::min(fadeDuration_, fadeElapsed_ + GetEngine().GetTime().UnscaledDeltaTime);
    tint_ = Lerp(fadeFrom_, fadeTo_, static_cast<float>(fadeElapsed_ / fadeDuration_));
}

}  // namespace engine
