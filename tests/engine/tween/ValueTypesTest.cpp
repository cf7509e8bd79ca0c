// The value types tweens move, and their interpolation.
#include <gtest/gtest.h>

#include "engine/core/Vector.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::Color;
using engine::Lerp;
using engine::Vector2;
using engine::Vector3;

// The inputs are small values that floats hold exactly, so exact comparison is fair.
TEST(TweenValueTypesTest, ArithmeticIsComponentWise) {
    EXPECT_EQ((Vector2{1, 2} + Vector2{10, 20}), (Vector2{11, 22}));
    EXPECT_EQ((Vector2{1, 2} - Vector2{10, 20}), (Vector2{-9, -18}));
    EXPECT_EQ((2.f * Vector2{1, 2}), (Vector2{2, 4}));
    EXPECT_EQ((Vector3{1, 2, 3} + Vector3{1, 1, 1}) * 2.f, (Vector3{4, 6, 8}));
    EXPECT_EQ((Vector3{1, 2, 3} - Vector3{3, 2, 1}), (Vector3{-2, 0, 2}));
    // Alpha is scaled like the other channels and nothing is clamped, so 1 becomes 2.
    EXPECT_EQ((Color{0.5f, 0.25f, 0, 1} * 2.f), (Color{1, 0.5f, 0, 2}));
    EXPECT_EQ((Color{1, 1, 1, 1} - Color{0.5f, 0, 0.25f, 0.5f}), (Color{0.5f, 1, 0.75f, 0.5f}));
    EXPECT_NE((Vector2{1, 2}), (Vector2{2, 1}));
}

TEST(TweenValueTypesTest, LerpIsExactAtBothEndsAndUnclamped) {
    // 0.1 + (0.7 - 0.1) * 1 is not exactly 0.7 in floats; the ends must be.
    const Vector3 a{0.1f, -3.3f, 7.7f};
    const Vector3 b{0.7f, 0.3f, -1.9f};
    // Compared exactly, not within a tolerance, because a finished tween must rest on its end
    // value.
    EXPECT_EQ(Lerp(a, b, 0.f), a);
    EXPECT_EQ(Lerp(a, b, 1.f), b);
    EXPECT_EQ(Lerp(Vector2{0, 10}, Vector2{10, 0}, 0.25f), (Vector2{2.5f, 7.5f}));
    // Factors outside 0 to 1 carry on along the same line: at 1.5 the first component is 0 + 10 *
    // 1.5 = 15 and the second 10 - 10 * 1.5 = -5.
    EXPECT_EQ(Lerp(Vector2{0, 10}, Vector2{10, 0}, 1.5f), (Vector2{15, -5}));
    EXPECT_EQ(Lerp(Vector2{0, 10}, Vector2{10, 0}, -0.5f), (Vector2{-5, 15}));
    // Opacity is interpolated too.
    EXPECT_EQ(Lerp(Color{0, 0, 0, 0}, Color{1, 0.5f, 0.25f, 1}, 0.5f), (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    EXPECT_FLOAT_EQ(Lerp(2.f, 4.f, 0.5f), 3.f);
}

}  // namespace
