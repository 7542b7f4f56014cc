#pragma once
// The one door through which simulation code reaches floating-point maths.
// Every client of a match must get the same bits, so the few places that step
// out of fixed point call these wrappers: should a platform's library differ,
// this is the single file to pin to a portable implementation.
//
// sqrt is correctly rounded by IEEE 754 on every conforming machine; the
// transcendental functions come from the C library and are rounded by their
// callers to a few decimals.

#include <cmath>

namespace SimMath {

inline double Sqrt(double x) { return std::sqrt(x); }
inline float Sqrt(float x) { return std::sqrt(x); }
inline double Atan2(double y, double x) { return std::atan2(y, x); }
inline double Acos(double x) { return std::acos(x); }
inline double Pow(double x, double y) { return std::pow(x, y); }
inline double Cos(double x) { return std::cos(x); }
inline double Sin(double x) { return std::sin(x); }

}  // namespace SimMath
