/*
 * Computes easing curves in double precision. EvaluatePrecise settles both ends first, so the
 * formulas in its switch see progress strictly between 0 and 1. Most shapes start from an ease-in
 * helper: an ease-out mirrors it as 1 - f(1 - u), and InOut joins two halves of it. Evaluate runs
 * the same path and narrows the result to float.
 */
#include "engine/tween/Ease.h"

#include "engine/core/PortableMath.h"

namespace engine {
namespace {

// Overshoot of the Back curves (about 10 %), and its variant for the two-sided curve.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Both halves meet at 0.5 because in(1) is 1. With Quad, u = 0.25 gives 0.5² / 2 = 0.125 and u =
// 0.75 gives 1 - 0.125 = 0.875.
double InOut(double u, double (*in)(double)) { return u < 0.5 ? in(2 * u) / 2 : 1 - in(2 - 2 * u) / 2; }

double Quad(double u) { return u * u; }
double Cubic(double u) { return u * u * u; }
double Quart(double u) { return u * u * u * u; }
double Expo(double u) { return u <= 0 ? 0 : Exp2(10 * (u - 1)); }
double BackIn(double u) { return (kBack + 1) * u * u * u - kBack * u * u; }
double BackInOut(double u) { return u * u * ((kBackInOut + 1) * u - kBackInOut); }

}  // namespace

double EvaluatePrecise(Ease ease, double u) {
    // Written so that NaN lands here too.
    if (!(u > 0)) return 0;
    if (u >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return u;
        case Ease::InSine: return 1 - CosPi(u / 2);
        case Ease::OutSine: return SinPi(u / 2);
        case Ease::InOutSine: return (1 - CosPi(u)) / 2;
        case Ease::InQuad: return Quad(u);
        case Ease::OutQuad: return -u * (u - 2);
        case Ease::InOutQuad: return InOut(u, Quad);
        case Ease::InCubic: return Cubic(u);
        case Ease::OutCubic: return 1 - Cubic(1 - u);
        case Ease::InOutCubic: return InOut(u, Cubic);
        case Ease::InQuart: return Quart(u);
        case Ease::OutQuart: return 1 - Quart(1 - u);
        case Ease::InOutQuart: return InOut(u, Quart);
        case Ease::InExpo: return Expo(u);
        // Tends to 1 - 1/1024 near the end; the early return for u >= 1 supplies the exact 1.
        case Ease::OutExpo: return 1 - Exp2(-10 * u);
        case Ease::InOutExpo: return InOut(u, Expo);
        case Ease::InBack: return BackIn(u);
        case Ease::OutBack: return 1 - BackIn(1 - u);
        case Ease::InOutBack: return InOut(u, BackInOut);
    }
    return u;
}

float Evaluate(Ease ease, float u) { return static_cast<float>(EvaluatePrecise(ease, u)); }

}  // namespace engine
