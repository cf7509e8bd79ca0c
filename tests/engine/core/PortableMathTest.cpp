#include "engine/core/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr long double kPiLong = 3.141592653589793238462643383279502884L;

// How many units in the last place of a double got lies from the exact value.
double UlpsOff(double got, long double exact) {
    const double nearest = static_cast<double>(exact);
    const double ulp = std::nextafter(std::fabs(nearest), kInfinity) - std::fabs(nearest);
    return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) / ulp);
}

// Each function against the C library's extended precision over the ranges the engine
// calls it with (and wider, to the ends of the double range), at random points.
TEST(PortableMathTest, WithinThreeUnitsInTheLastPlace) {
    struct Case {
        const char* name;
        double (*function)(double);
        long double (*exact)(long double);
        double low, high;
        bool logarithmic;  // points spread evenly over log2 of [low, high]
        bool nearZero = false;  // the reference stays exact where the result nears 0
    };
    const Case cases[] = {
        {"SinPi", SinPi, [](long double x) { return std::sin(kPiLong * x); }, -4, 4, false},
        {"SinPi, an ease's half turn", SinPi, [](long double x) { return std::sin(kPiLong * x); }, 0, 0.5, false},
        {"CosPi", CosPi, [](long double x) { return std::cos(kPiLong * x); }, -4, 4, false},
        {"CosPi, an ease's turn", CosPi, [](long double x) { return std::cos(kPiLong * x); }, 0, 1, false},
        // Beside a zero, through sin(π·(3 + d)) = cos(π·(2.5 + d)) = −sin(π·d),
        // with d what 3 + d and 2.5 + d keep of it.
        {"SinPi beside its zero at 3", [](double d) { return SinPi(3 + d); },
         [](long double d) { return -std::sin(kPiLong * ((3 + static_cast<double>(d)) - 3)); }, -0.0625, 0.0625, false,
         true},
        {"CosPi beside its zero at 2.5", [](double d) { return CosPi(2.5 + d); },
         [](long double d) { return -std::sin(kPiLong * ((2.5 + static_cast<double>(d)) - 2.5)); }, -0.0625, 0.0625,
         false, true},
        {"Exp2, the expo eases", Exp2, [](long double x) { return std::exp2(x); }, -10, 0, false},
        {"Exp2", Exp2, [](long double x) { return std::exp2(x); }, -1020, 1023, false},
        {"Exp2 near overflow", Exp2, [](long double x) { return std::exp2(x); }, 1023, 1023.999, false},
        {"Exp2 into the subnormals", Exp2, [](long double x) { return std::exp2(x); }, -1074, -1022, false},
        {"Log2 near 1", Log2, [](long double x) { return std::log2(x); }, 0.5, 2, false},
        {"Log2", Log2, [](long double x) { return std::log2(x); }, 1e-300, 1e300, true},
        {"Pow, a rate per second over a frame", [](double y) { return Pow(0.135, y); },
         [](long double y) { return std::pow(0.135L, y); }, 0, 0.5, false},
    };
    std::mt19937_64 random(24);
    for (const Case& c : cases) {
        std::uniform_real_distribution<double> pick(c.logarithmic ? std::log2(c.low) : c.low,
                                                    c.logarithmic ? std::log2(c.high) : c.high);
        double worst = 0, worstAt = 0;
        for (int i = 0; i < 20000; ++i) {
            const double x = c.logarithmic ? std::exp2(pick(random)) : pick(random);
            const long double exact = c.exact(x);
            // Near a zero of the sine and cosine the reference's own rounding of π·x
            // would outweigh the result; the zeros are checked on their own.
            if (!c.nearZero && std::fabs(exact) < 0.0625L) continue;
            const double off = UlpsOff(c.function(x), exact);
            if (off > worst) worst = off, worstAt = x;
        }
        EXPECT_LE(worst, 3.0) << c.name << " at " << worstAt;
    }
}

TEST(PortableMathTest, ExactWhereTheCurvesNeedIt) {
    // Every half turn lands on 0 or ±1 exactly, so a sine ease ends where it should.
    for (int k = -8; k <= 8; ++k) {
        const double x = k / 2.0;
        const double sine = (k % 2 == 0) ? 0 : ((k % 4 + 4) % 4 == 1 ? 1 : -1);
        const double cosine = (k % 2 != 0) ? 0 : ((k % 4 + 4) % 4 == 0 ? 1 : -1);
        EXPECT_EQ(SinPi(x), sine) << x;
        EXPECT_EQ(CosPi(x), cosine) << x;
    }
    // Whole powers, normal and subnormal, both ways.
    for (int k = -1074; k <= 1023; ++k) {
        const double power = std::ldexp(1.0, k);
        ASSERT_EQ(Exp2(k), power) << k;
        ASSERT_EQ(Log2(power), k) << k;
    }
    EXPECT_EQ(Pow(0.135, 0), 1);
    EXPECT_EQ(Pow(1, 1e300), 1);
    EXPECT_EQ(Pow(4, 0.5), 2);
    EXPECT_EQ(Pow(0.25, -1.5), 8);
}

TEST(PortableMathTest, EdgesOfTheDomain) {
    struct Case {
        const char* name;
        double got;
        double expected;  // NaN: a NaN is expected
    };
    const Case cases[] = {
        {"SinPi(NaN)", SinPi(kNaN), kNaN},
        {"SinPi(inf)", SinPi(kInfinity), kNaN},
        {"CosPi(-inf)", CosPi(-kInfinity), kNaN},
        {"SinPi of a huge even number", SinPi(0x1p60), 0},
        {"CosPi of a huge even number", CosPi(0x1p60), 1},
        {"SinPi of a tiny number", SinPi(1e-300), 3.141592653589793e-300},
        {"Exp2(NaN)", Exp2(kNaN), kNaN},
        {"Exp2 overflows", Exp2(1024), kInfinity},
        {"Exp2(-inf)", Exp2(-kInfinity), 0},
        {"Exp2 underflows", Exp2(-1076), 0},
        {"Log2(0)", Log2(0), -kInfinity},
        {"Log2 of a negative", Log2(-1), kNaN},
        {"Log2(inf)", Log2(kInfinity), kInfinity},
        {"Log2 of the smallest subnormal", Log2(0x1p-1074), -1074},
        {"Pow of a negative base", Pow(-2, 0.5), kNaN},
        {"Pow(0, positive)", Pow(0, 2), 0},
        {"Pow(0, negative)", Pow(0, -2), kInfinity},
        {"Pow(NaN, 0)", Pow(kNaN, 0), 1},
        {"Pow(2, NaN)", Pow(2, kNaN), kNaN},
    };
    for (const Case& c : cases) {
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(c.got)) << c.name << " gave " << c.got;
        } else {
            EXPECT_EQ(c.got, c.expected) << c.name;
        }
    }
    EXPECT_TRUE(std::signbit(SinPi(-0.0)));
}

// The bits themselves, over the inputs a frame's eases and canvas scale use. The page's
// compiler gives these very bits; so does GCC at any optimisation, but GCC allowed to fuse
// multiply-adds on a processor that has them (-march=haswell without -ffp-contract=off)
// gives others, and so would a function that went back to the C library.
TEST(PortableMathTest, TheSameBitsOnEveryBuild) {
    std::uint64_t digest = 14695981039346656037ull;
    auto mix = [&](double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        digest = (digest ^ bits) * 1099511628211ull;
    };
    for (int i = 0; i <= 6000; ++i) {
        const double u = i / 6000.0;
        mix(SinPi(u / 2));
        mix(CosPi(u));
        mix(Exp2(-10 * u));
        mix(Log2(0.25 + u));
        mix(Pow(0.135, u / 10));
    }
    EXPECT_EQ(digest, 0x7b0780c86edbd3f7ull) << std::hex << digest;
}

}  // namespace
}  // namespace engine
