#pragma once
// Something drawn in a rectangle: it has a colour, takes part in hit-testing when it is
// a raycast target, and can be tinted by a control's state (the tint multiplies the
// colour and cross-fades over a duration).

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/DrawContext.h"

namespace engine {

class Graphic : public Component {
public:
    // The graphic's own colour (tints multiply it).
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Whether the pointer can hit it (and so what lies under it cannot).
    bool RaycastTarget = true;

    // The state tint that multiplies the colour.
    Color Tint() const { return tint_; }
    // Moves the tint to target over duration seconds of real time (at once for 0).
    void CrossFadeTint(Color target, double duration);
    // Colour times tint, as drawn.
    Color DrawnColor() const;

    // Adds this graphic's commands to the draw list.
    virtual void Populate(DrawContext& context) const = 0;
    // True when a screen point (pixels, Y up) hits this graphic.
    virtual bool HitTest(Vector2 screenPoint) const;

    void Update() override;

protected:
    Graphic() = default;

private:
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    Color fadeFrom_{1, 1, 1, 1};
    Color fadeTo_{1, 1, 1, 1};
    double fadeDuration_ = 0;
    double fadeElapsed_ = 0;
};

// Colours multiplied component by component.
constexpr Color Multiply(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }

}  // namespace engine
