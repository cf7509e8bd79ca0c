#pragma once
// The screen transition kit: covers the whole screen, over every canvas, with an effect
// in a fade colour (fade to the colour, lighten towards it, drain to grey then fade,
// dissolve into it) and uncovers it again. Each fade takes the kit's own Duration of
// real time; the effect and colour in force when a fade runs are used.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/ui/ScreenOverlay.h"

namespace engine {

class ScreenTransition final : public Component, public ScreenOverlay {
public:
    Color FadeColor{0, 0, 0, 1};
    ScreenEffect Effect = ScreenEffect::FadeToColor;
    // Seconds a fade takes.
    float Duration = 1;

    // Starts covering the screen (from how covered it is now).
    void FadeOut();
    // Starts uncovering the screen.
    void FadeIn();
    // 0 uncovered … 1 covered.
    float Amount() const { return amount_; }
    // Covers the screen this much at once (0–1), ending any fade.
    void SetAmount(float amount);
    // A fade is under way.
    bool IsFading() const { return direction_ != 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DrawOverlay(DrawList& list, Vector2 screenSize) const override;

private:
    float amount_ = 0;
    int direction_ = 0;
};

}  // namespace engine
