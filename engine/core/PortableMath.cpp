#include "engine/core/PortableMath.h"

#include <cmath>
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

// sin(π·t) for |t| ≤ 1/4: the terms (−1)^k π^(2k+1) / (2k+1)! for k = 0 … 8.
double SinKernel(double t) {
    const double t2 = t * t;
    double p = 7.952054001475513e-07;
    p = p * t2 + -2.1915353447830217e-05;
    p = p * t2 + 0.00046630280576761255;
    p = p * t2 + -0.0073704309457143504;
    p = p * t2 + 0.08214588661112823;
    p = p * t2 + -0.5992645293207921;
    p = p * t2 + 2.5501640398773455;
    p = p * t2 + -5.16771278004997;
    p = p * t2 + 3.141592653589793;
    return p * t;
}

// cos(π·t) for |t| ≤ 1/4: the terms (−1)^k π^(2k) / (2k)! for k = 0 … 9.
double CosKernel(double t) {
    const double t2 = t * t;
    double p = -1.3878952462213771e-07;
    p = p * t2 + 4.303069587032947e-06;
    p = p * t2 + -0.0001046381049248457;
    p = p * t2 + 0.0019295743094039231;
    p = p * t2 + -0.02580689139001406;
    p = p * t2 + 0.2353306303588932;
    p = p * t2 + -1.3352627688545895;
    p = p * t2 + 4.0587121264167685;
    p = p * t2 + -4.934802200544679;
    return p * t2 + 1.0;
}

// sin(π·(x + quarter/2)): whole turns drop out exactly, then the nearest half-quarter of
// a turn picks the kernel and its sign.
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
    // 2^f: the terms ln(2)^n / n! for n = 0 … 14.
    double p = 6.778726354822545e-14;
    p = p * f + 1.3691488853904128e-12;
    p = p * f + 2.5678435993488206e-11;
    p = p * f + 4.4455382718708116e-10;
    p = p * f + 7.054911620801123e-09;
    p = p * f + 1.01780860092397e-07;
    p = p * f + 1.321548679014431e-06;
    p = p * f + 1.5252733804059841e-05;
    p = p * f + 0.0001540353039338161;
    p = p * f + 0.0013333558146428443;
    p = p * f + 0.009618129107628477;
    p = p * f + 0.05550410866482158;
    p = p * f + 0.24022650695910072;
    p = p * f + 0.6931471805599453;
    p = p * f + 1.0;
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
    // log2(m) = (2 / ln 2)·atanh(s), s = (m − 1) / (m + 1), |s| ≤ 0.172: the terms
    // 2 / ((2k+1)·ln 2)·s^(2k+1) for k = 0 … 10.
    const double s = (m - 1) / (m + 1);
    const double s2 = s * s;
    double p = 0.1373995277037108;
    p = p * s2 + 0.15186263588304877;
    p = p * s2 + 0.16972882833987804;
    p = p * s2 + 0.19235933878519512;
    p = p * s2 + 0.22195308321368667;
    p = p * s2 + 0.2623081892525388;
    p = p * s2 + 0.3205988979753252;
    p = p * s2 + 0.4121985831111324;
    p = p * s2 + 0.5770780163555853;
    p = p * s2 + 0.9617966939259756;
    p = p * s2 + 2.8853900817779268;
    return static_cast<double>(e) + p * s;
}

double Pow(double x, double y) {
    if (y == 0) return 1;
    if (std::isnan(x) || std::isnan(y) || x < 0) return kNaN;
    if (x == 1) return 1;
    if (x == 0) return y > 0 ? 0 : kInfinity;
    return Exp2(y * Log2(x));
}

}  // namespace engine
