/*
 * Checks the easing curves in two ways: at chosen points against values worked out by hand, and at
 * both ends for exact results. The points allow a small rounding error, while the ends allow none.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;
using engine::Evaluate;

// Kept by hand, so a new curve is checked at its ends only once it is added here.
const Ease kEveryEase[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,   Ease::OutExpo,   Ease::InOutExpo, Ease::InBack,     Ease::OutBack,
    Ease::InOutBack,
};

TEST(TweenEaseTest, CurvesAtChosenPoints) {
    struct Case {
        Ease ease;
        float u;
        double expected;
    };
    const double halfSqrt2 = std::sqrt(2.0) / 2;
    // An in-out curve squeezes its in form into the first half: InOutCubic at 0.25 is 0.5 cubed,
    // halved, or 0.0625. InBack at 0.25 comes to about -0.064 and OutBack mirrors it at about
    // 1.064. Progress that is not a number counts as 0.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3},
        {Ease::OutQuad, 0.25f, 0.4375},  // -u(u-2)
        {Ease::OutQuad, 0.5f, 0.75},
        {Ease::InQuad, 0.5f, 0.25},
        {Ease::InOutQuad, 0.25f, 0.125},
        {Ease::InOutQuad, 0.75f, 0.875},
        {Ease::OutExpo, 0.5f, 1 - 1.0 / 32},  // 1 - 2^(-10u)
        {Ease::OutExpo, 0.1f, 0.5},
        {Ease::InExpo, 0.5f, 1.0 / 32},  // 2^(10(u-1))
        {Ease::InExpo, 0.9f, 0.5},
        {Ease::InOutExpo, 0.25f, 1.0 / 64},
        {Ease::InOutExpo, 0.5f, 0.5},
        {Ease::InCubic, 0.5f, 0.125},
        {Ease::OutCubic, 0.5f, 0.875},
        {Ease::InOutCubic, 0.25f, 0.0625},
        {Ease::InQuart, 0.5f, 0.0625},
        {Ease::OutQuart, 0.5f, 0.9375},
        {Ease::InSine, 0.5f, 1 - halfSqrt2},
        {Ease::OutSine, 0.5f, halfSqrt2},
        {Ease::InOutSine, 0.5f, 0.5},
        // Back overshoots: below 0 early on the way in, above 1 late on the way out.
        {Ease::InBack, 0.25f, 2.70158 / 64 - 1.70158 / 16},
        {Ease::OutBack, 0.75f, 1 - 2.70158 / 64 + 1.70158 / 16},
        {Ease::InOutBack, 0.5f, 0.5},
        // Progress outside [0, 1] is clamped.
        {Ease::OutQuad, -0.5f, 0},
        {Ease::OutBack, 1.5f, 1},
        {Ease::Linear, NAN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.u), c.expected, 1e-6)
            << "ease " << static_cast<int>(c.ease) << " at " << c.u;
    }
}

TEST(TweenEaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Tweens rely on exact ends: a value must land on its end value, not next to it.
    for (Ease ease : kEveryEase) {
        // The plain formula 1 - 2^(-10u) gives 1023/1024 at u = 1, so an exponential curve passes
        // only if its ends are handled apart or corrected.
        EXPECT_EQ(Evaluate(ease, 0.f), 0.f) << static_cast<int>(ease);
        EXPECT_EQ(Evaluate(ease, 1.f), 1.f) << static_cast<int>(ease);
        EXPECT_EQ(engine::EvaluatePrecise(ease, 1.0), 1.0) << static_cast<int>(ease);
    }
}

}  // namespace
