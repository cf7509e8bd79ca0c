#include "engine/core/PortableMath.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

// Only correctly rounded operations below: + − × ÷, and std::round, std::frexp and the
// classification functions, whose results are exact by definition. Every polynomial is
// a truncated Taylor series whose first left-out term is far below half a unit in the
// last place, evaluated by Horner's rule; its coefficients are the series' exact values
// rounded to double.

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The polynomial with these coefficients (the highest power's first) at x, by Horner's rule.
template <std::size_t N>
double Polynomial(const double (&coefficients)[N], double x) {
    double p = coefficients[0];
    for (std::size_t i = 1; i < N; ++i) p = p * x + coefficients[i];
    return p;
}

// sin(π·t) for |t| ≤ 1/4: the terms (−1)^k π^(2k+1) / (2k+1)! for k = 8 … 0, over t².
constexpr double kSine[] = {7.952054001475513e-07,  -2.1915353447830217e-05, 0.00046630280576761255,
                            -0.0073704309457143504, 0.08214588661112823,     -0.5992645293207921,
                            2.5501640398773455,     -5.16771278004997,       3.141592653589793};
double SinKernel(double t) { return Polynomial(kSine, t * t) * t; }

// cos(π·t) for |t| ≤ 1/4: the terms (−1)^k π^(2k) / (2k)! for k = 9 … 0, over t².
constexpr double kCosine[] = {-1.3878952462213771e-07, 4.303069587032947e-06, -0.0001046381049248457,
                              0.0019295743094039231,   -0.02580689139001406,  0.2353306303588932,
                              -1.3352627688545895,     4.0587121264167685,    -4.934802200544679,
                              1.0};
double CosKernel(double t) { return Polynomial(kCosine, t * t); }

// 2^f for |f| ≤ 1/2: the terms ln(2)^n / n! for n = 14 … 0.
constexpr double kPowerOfTwo[] = {6.778726354822545e-14,  1.3691488853904128e-12, 2.5678435993488206e-11,
                                  4.4455382718708116e-10, 7.054911620801123e-09,  1.01780860092397e-07,
                                  1.321548679014431e-06,  1.5252733804059841e-05, 0.0001540353039338161,
                                  0.0013333558146428443,  0.009618129107628477,   0.05550410866482158,
                                  0.24022650695910072,    0.6931471805599453,     1.0};

// log2(m) = (2 / ln 2)·atanh(s), s = (m − 1) / (m + 1), |s| ≤ 0.172: the terms
// 2 / ((2k+1)·ln 2) for k = 10 … 0, over s², times s.
constexpr double kLogarithm[] = {0.1373995277037108,  0.15186263588304877, 0.16972882833987804, 0.19235933878519512,
                                 0.22195308321368667, 0.2623081892525388,  0.3205988979753252,  0.4121985831111324,
                                 0.5770780163555853,  0.9617966939259756,  2.8853900817779268};

// sin(π·(x + quarter/2)): whole turns (x by 2) drop out exactly, then the nearest quarter
// turn (x by 1/2) picks the kernel and its sign.
double TurnSine(double x, int quarter) {
    if (!std::isfinite(x)) return kNaN;
    // r = x − 2·round(x/2) is exact: a multiple of x's last place, at most 1 in size.
    const double r = x - 2 * std::round(x / 2);
    const double q = std::round(2 * r);
    const double t = r - q / 2;  // exact again, |t| ≤ 1/4
    switch ((static_cast<int>(q) + quarter + 8) % 4) {
        case 0: return SinKernel(t);
        case 1: return CosKernel(t);
        case 2: return -SinKernel(t);
        default: return -CosKernel(t);
    }
}

// 2^n for a whole n of a normal double's range, from its bits.
double PowerOfTwo(int n) {
    const std::uint64_t bits = static_cast<std::uint64_t>(n + 1023) << 52;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

double SinPi(double x) {
    if (x == 0) return x;
    return TurnSine(x, 0);
}

double CosPi(double x) { return TurnSine(x, 1); }

double Exp2(double x) {
    if (std::isnan(x)) return x;
    if (x >= 1024) return kInfinity;
    if (x < -1075) return 0;
    const double k = std::round(x);
    const double f = x - k;  // exact, |f| ≤ 1/2
    const double p = Polynomial(kPowerOfTwo, f);
    const int n = static_cast<int>(k);
    if (n > 1023) return p * PowerOfTwo(1023) * 2;
    // Below the normal range the last multiplication is the one rounding.
    if (n < -1022) return p * PowerOfTwo(n + 64) * PowerOfTwo(-64);
    return p * PowerOfTwo(n);
}

double Log2(double x) {
    if (std::isnan(x) || x < 0) return kNaN;
    if (x == 0) return -kInfinity;
    if (x == kInfinity) return x;
    int e = 0;
    double m = std::frexp(x, &e);  // x = m·2^e, m in [1/2, 1)
    if (m < 0.70710678118654752440) {
        m *= 2;
        --e;
    }
    const double s = (m - 1) / (m + 1);
    return static_cast<double>(e) + Polynomial(kLogarithm, s * s) * s;
}

double Pow(double x, double y) {
    if (y == 0) return 1;
    if (std::isnan(x) || std::isnan(y) || x < 0) return kNaN;
    if (x == 1) return 1;
    if (x == 0) return y > 0 ? 0 : kInfinity;
    return Exp2(y * Log2(x));
}

}  // namespace engine
