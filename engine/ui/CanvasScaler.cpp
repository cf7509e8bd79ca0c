/*
 * Computes the factor that Canvas::ApplyScreen divides the screen by. A setter that changes a
 * value calls Refresh, which has the canvas on the same object read ScaleFor again.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMath.h"

namespace engine {

void CanvasScaler::SetScaleMode(ScaleMode mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    Refresh();
}

void CanvasScaler::SetReferenceResolution(Vector2 reference) {
    if (reference_ == reference) return;
    reference_ = reference;
    Refresh();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    if (match_ == match) return;
    match_ = match;
    Refresh();
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    if (constant_ == factor) return;
    constant_ = factor;
    Refresh();
}

void CanvasScaler::SetMinimumWidth(float width) {
    if (minimumWidth_ == width) return;
    minimumWidth_ = width;
    Refresh();
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    // A factor of 0 or less falls back to 1, since the canvas divides by the result.
    if (mode_ == ScaleMode::ConstantPixelSize) return constant_ > 0 ? constant_ : 1;
    const float scale = ScaleWithScreenSize(screen, reference_, match_);
    // For a minimum of 400, a 300 pixel screen at scale 1 gets 0.75 instead.
    if (minimumWidth_ > 0 && screen.X > 0 && screen.X / scale < minimumWidth_) return screen.X / minimumWidth_;
    return scale;
}

void CanvasScaler::Refresh() {
    if (Canvas* canvas = GetGameObject().GetComponent<Canvas>()) canvas->ApplyScreen();
}

}  // namespace engine
