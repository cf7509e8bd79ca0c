#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps to the
// share of the way its value has gone. Every curve gives exactly 0 at 0 and exactly 1
// at 1; the Back curves overshoot in between.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// The curve's value at progress u; u outside [0, 1] is clamped first.
float Evaluate(Ease ease, float u);
// The same curve in double precision, for positions on long timelines.
double EvaluatePrecise(Ease ease, double u);

}  // namespace engine
