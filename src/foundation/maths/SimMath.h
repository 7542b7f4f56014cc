#pragma once
// The one door through which simulation code reaches floating-point maths.
// Every client of a match must get the same bits, so the few places that step
// out of fixed point call these functions instead of the C library.
//
// sqrt is correctly rounded by IEEE 754 on every conforming machine and stays
// the hardware's. The C library's transcendental functions are not pinned:
// their results may differ between library versions and processors, which
// would split two clients of one match. So the ones the simulation uses are
// computed here from the basic operations alone (add, subtract, multiply,
// divide, sqrt, and exact bit-level steps such as frexp and ldexp), which
// IEEE arithmetic makes exact and portable. The build keeps the compiler from
// fusing them (-ffp-contract=off, no fast-math).
//
// Accuracy is within about one unit in the last place of the true value over
// the ranges the simulation uses; special values (NaN, infinities, signed
// zeros) follow the C library's rules.

#include <cmath>

namespace SimMath {

inline double Sqrt(double x) { return std::sqrt(x); }
inline float Sqrt(float x) { return std::sqrt(x); }

double Sin(double x);
double Cos(double x);
// The angle of (x, y) in (-pi, pi].
double Atan2(double y, double x);
// In [0, pi]; NaN outside [-1, 1].
double Acos(double x);
double Pow(double x, double y);

}  // namespace SimMath
