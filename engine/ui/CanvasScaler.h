#pragma once
// How a root canvas maps layout units to screen pixels: a constant factor, or scaling
// with the screen size against a reference resolution, matching its width (0), its
// height (1) or a blend (RectMath.h's ScaleWithScreenSize). Scaling with the screen, a
// minimum width keeps the canvas at least that many units wide on a screen narrower
// than that would leave it (it grows taller instead), so a layout made for that width
// fits any window however narrow.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
public:
    // The settings; each setter re-sizes the canvas when the value changes.
    ScaleMode GetScaleMode() const { return mode_; }
    Vector2 ReferenceResolution() const { return reference_; }
    float MatchWidthOrHeight() const { return match_; }
    float ConstantScaleFactor() const { return constant_; }
    // 0: none.
    float MinimumWidth() const { return minimumWidth_; }

    void SetScaleMode(ScaleMode mode);
    void SetReferenceResolution(Vector2 reference);
    void SetMatchWidthOrHeight(float match);
    void SetConstantScaleFactor(float factor);
    void SetMinimumWidth(float width);

    // The scale for a screen of the given size in pixels.
    float ScaleFor(Vector2 screen) const;

    void OnEnable() override { Refresh(); }

private:
    // Re-applies the canvas on the same object after a change.
    void Refresh();

    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    Vector2 reference_{1080, 1960};
    float match_ = 0;
    float constant_ = 1;
    float minimumWidth_ = 0;
};

}  // namespace engine
