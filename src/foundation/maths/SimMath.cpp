#include "foundation/maths/SimMath.h"

#include <limits>

#include "foundation/maths/SimMathDoubleDouble.h"

using SimMath::detail::Add;
using SimMath::detail::Div;
using SimMath::detail::FastTwoSum;
using SimMath::detail::Mul;
using SimMath::detail::DoubleDouble;
using SimMath::detail::TwoProd;
using SimMath::detail::TwoSum;

namespace {

// pi/2 as three parts; the first two have 33 significant bits, so their
// products with a quadrant count are exact in double-double.
constexpr double kHalfPi1 = 0x1.921fb54400000p+0;
constexpr double kHalfPi2 = 0x1.0b4611a600000p-34;
constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// Multiples of pi as a rounded value and the rest.
constexpr double kHalfPiHi = 0x1.921fb54442d18p+0;
constexpr double kHalfPiLo = 0x1.1a62633145c07p-54;
constexpr double kQuarterPiHi = 0x1.921fb54442d18p-1;
constexpr double kQuarterPiLo = 0x1.1a62633145c07p-55;
constexpr double kPiHi = 0x1.921fb54442d18p+1;
constexpr double kPiLo = 0x1.1a62633145c07p-53;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;
// The same in double-double, and atan(1/2).
constexpr DoubleDouble kHalfPi = {kHalfPiHi, kHalfPiLo};
constexpr DoubleDouble kQuarterPi = {kQuarterPiHi, kQuarterPiLo};
constexpr DoubleDouble kPi = {kPiHi, kPiLo};
constexpr DoubleDouble kAtanHalf = {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56};

DoubleDouble Neg(DoubleDouble a) { return {-a.hi, -a.lo}; }

// Below this, sin x rounds to x and cos x to 1.
constexpr double kTiny = 0x1.0p-27;

constexpr double Factorial(int n) { return n <= 1 ? 1.0 : n * Factorial(n - 1); }

// The Taylor terms of sin and cos past the first, exact factorials
// (every one used is exact in a double) divided once. On |r| <= pi/4 the
// first term left out is below 2^-75 of the result.
constexpr double kSinTerms[] = {
    -1.0 / Factorial(3),  1.0 / Factorial(5),  -1.0 / Factorial(7),  1.0 / Factorial(9),
    -1.0 / Factorial(11), 1.0 / Factorial(13), -1.0 / Factorial(15), 1.0 / Factorial(17),
    -1.0 / Factorial(19), 1.0 / Factorial(21)};
constexpr double kCosTerms[] = {
    1.0 / Factorial(4),   -1.0 / Factorial(6),  1.0 / Factorial(8),   -1.0 / Factorial(10),
    1.0 / Factorial(12),  -1.0 / Factorial(14), 1.0 / Factorial(16),  -1.0 / Factorial(18),
    1.0 / Factorial(20)};

// Horner's rule over terms[0] + terms[1] z + ... .
template <size_t N>
double Polynomial(const double (&terms)[N], double z) {
  double p = terms[N - 1];
  for (size_t i = N - 1; i-- > 0;) p = p * z + terms[i];
  return p;
}

// x = k pi/2 + r with |r| about pi/4 at most; r in double-double, and k mod 4.
// k pi/2 comes exactly out of the first two parts while k < 2^30.
struct Reduced {
  DoubleDouble r;
  int quadrant = 0;
};

Reduced ReduceByHalfPi(double x) {
  if (std::fabs(x) <= kQuarterPiHi) return {{x, 0.0}, 0};
  // Far angles, which no match meets, still give the same bits everywhere:
  // the remainder by the double nearest 2 pi is exact, though that double
  // is not 2 pi, so their digits differ from the true ones.
  if (std::fabs(x) >= 0x1p30) x = std::fmod(x, 2.0 * kPiHi);
  double k = std::floor(x * kTwoOverPi + 0.5);
  double k_mod_4 = k - 4.0 * std::floor(k * 0.25);
  DoubleDouble a = TwoProd(k, kHalfPi1);
  DoubleDouble b = TwoProd(k, kHalfPi2);
  DoubleDouble r = TwoSum(x, -a.hi);
  r = Add(r, -a.lo);
  r = Add(r, -b.hi);
  r = Add(r, -b.lo);
  r = Add(r, -(k * kHalfPi3));
  return {r, static_cast<int>(k_mod_4)};
}

// sin(hi + lo) for |hi| <= pi/4 and lo below half an ulp of hi.
double SinKernel(DoubleDouble x) {
  double z = x.hi * x.hi;
  double tail = x.hi * z * Polynomial(kSinTerms, z);
  return x.hi + (tail + x.lo * (1.0 - 0.5 * z));
}

// cos(hi + lo); 1 - z/2 is formed so that its rounding error is recovered.
double CosKernel(DoubleDouble x) {
  DoubleDouble z = TwoProd(x.hi, x.hi);
  double half_z = 0.5 * z.hi;
  double w = 1.0 - half_z;
  double w_error = ((1.0 - w) - half_z) - 0.5 * z.lo;
  double tail = z.hi * z.hi * Polynomial(kCosTerms, z.hi) - x.hi * x.lo;
  return w + (w_error + tail);
}

// Alternating terms of atan past the first: -1/3, 1/5, -1/7 ...; on
// |u| <= 7/16 the first left out is below 2^-60 of the result.
struct AtanTerms {
  double v[24];
  constexpr AtanTerms() : v() {
    for (int k = 0; k < 24; ++k) v[k] = (k % 2 == 0 ? -1.0 : 1.0) / (2 * k + 3);
  }
};
constexpr AtanTerms kAtanTerms;

// atan(hi + lo) for |hi| <= 7/16: the low part enters through the slope.
DoubleDouble AtanKernel(DoubleDouble u) {
  double z = u.hi * u.hi;
  double p = kAtanTerms.v[23];
  for (int k = 23; k-- > 0;) p = p * z + kAtanTerms.v[k];
  return FastTwoSum(u.hi, u.hi * z * p + u.lo / (1.0 + z));
}

// atan t for t in [0, 1], moved near 0, 1/2 or 1 where the series is short;
// the moves are carried in double-double so that they add no rounding.
DoubleDouble AtanUnit(DoubleDouble t) {
  if (t.hi < 0.4375) return AtanKernel(t);
  if (t.hi < 0.6875) {
    DoubleDouble u = Div(Add(Mul(t, 2.0), -1.0), Add(t, 2.0));
    return Add(kAtanHalf, AtanKernel(u));
  }
  DoubleDouble u = Div(Add(t, -1.0), Add(t, 1.0));
  return Add(kQuarterPi, AtanKernel(u));
}

// atan(num/den) in [0, pi/2] for num, den >= 0, not both zero, finite.
DoubleDouble AtanOfRatio(DoubleDouble num, DoubleDouble den) {
  // The smaller over the larger never overflows.
  if (num.hi <= den.hi) return AtanUnit(Div(num, den));
  return Add(kHalfPi, Neg(AtanUnit(Div(den, num))));
}

// The square root of a double-double >= 0, one correction step past sqrt.
DoubleDouble SqrtDoubleDouble(DoubleDouble a) {
  if (a.hi <= 0.0) return {0.0, 0.0};
  double s = std::sqrt(a.hi);
  DoubleDouble p = TwoProd(s, s);
  double r = (((a.hi - p.hi) - p.lo) + a.lo) / (2.0 * s);
  return FastTwoSum(s, r);
}

}  // namespace

namespace SimMath {

double Sin(double x) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(x) < kTiny) return x;
  Reduced red = ReduceByHalfPi(x);
  switch (red.quadrant) {
    case 0: return SinKernel(red.r);
    case 1: return CosKernel(red.r);
    case 2: return -SinKernel(red.r);
    default: return -CosKernel(red.r);
  }
}

double Cos(double x) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(x) < kTiny) return 1.0;
  Reduced red = ReduceByHalfPi(x);
  switch (red.quadrant) {
    case 0: return CosKernel(red.r);
    case 1: return -SinKernel(red.r);
    case 2: return -CosKernel(red.r);
    default: return SinKernel(red.r);
  }
}

double Atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  const bool left = std::signbit(x);
  double a = 0.0;
  if (ay == 0.0) {
    a = left ? kPiHi : 0.0;
  } else if (ax == 0.0) {
    a = kHalfPiHi;
  } else if (std::isinf(ay)) {
    a = std::isinf(ax) ? (left ? kThreeQuarterPi : kQuarterPiHi) : kHalfPiHi;
  } else if (std::isinf(ax)) {
    a = left ? kPiHi : 0.0;
  } else {
    if (ay < ax * 0x1p-60) {
      // atan t rounds to t; dividing directly also keeps a subnormal right.
      a = ay / ax;
      if (left) a = kPiHi - (a - kPiLo);
      return std::copysign(a, y);
    }
    // Scaled so that the larger is near 1: the double-double steps then
    // neither overflow nor lose the smaller to underflow.
    int e = 0;
    std::frexp(std::fmax(ax, ay), &e);
    DoubleDouble r = AtanOfRatio({std::ldexp(ay, -e), 0.0}, {std::ldexp(ax, -e), 0.0});
    if (left) r = Add(kPi, Neg(r));
    a = r.hi + r.lo;
  }
  return std::copysign(a, y);
}

double Acos(double x) {
  if (!(std::fabs(x) <= 1.0)) return std::numeric_limits<double>::quiet_NaN();
  // Half-angle form, acos x = 2 atan(sqrt((1 - x)/(1 + x))): near the ends
  // it loses nothing, where the plain sqrt(1 - x^2) would.
  if (x == -1.0) return kPiHi;
  DoubleDouble r = AtanOfRatio(SqrtDoubleDouble(TwoSum(1.0, -x)), SqrtDoubleDouble(TwoSum(1.0, x)));
  return 2.0 * (r.hi + r.lo);
}

}  // namespace SimMath
