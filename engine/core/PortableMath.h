#pragma once
// The few transcendental functions a frame needs (eases, the canvas scale, scrolling
// inertia), computed the same to the last bit by every build of the game. The C
// libraries of the desktop and of the browser page round some of theirs differently
// (sine, cosine, the float hypotenuse); a value one bit apart can put a fading alpha or a
// position one step off, so a frame would not be the same pixels everywhere. These are
// built only from operations IEEE 754 rounds exactly (+ − × ÷, rounding to a whole
// number and scaling by a power of two), in double precision, with contraction off.
//
// Accuracy: within 3 units in the last place of the exact result (1 to 2 mostly; see
// PortableMathTest); exact where the curves need exact ends.

namespace engine {

// sin(π·x) and cos(π·x). Exact at multiples of 1/2: 0, ±1 (and +0 or −0 for zero).
// NaN or infinite x gives NaN.
double SinPi(double x);
double CosPi(double x);

// 2^x. Exact at whole x; 0 below −1075, infinity from 1024 on; NaN stays NaN.
double Exp2(double x);

// log2(x). Exact at powers of two; −infinity at 0, NaN below 0 or for NaN, infinity at
// infinity.
double Log2(double x);

// x^y for x ≥ 0, as 2^(y·log2 x): 1 when y is 0 or x is 1; NaN for x < 0. Meant for
// moderate results (a rate per second raised to a frame's time): the error grows with
// |y·log2 x|.
double Pow(double x, double y);

}  // namespace engine
