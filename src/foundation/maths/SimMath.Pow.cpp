// x^y as 2^(y log2 x), carried in double-double so that the one rounding
// at the end decides the result: powers that are exact (2^10, 10^2, 4^0.5)
// come out exact.
#include <limits>

#include "foundation/maths/SimMath.h"
#include "foundation/maths/SimMathDoubleDouble.h"

using SimMath::detail::Add;
using SimMath::detail::Div;
using SimMath::detail::DoubleDouble;
using SimMath::detail::FastTwoSum;
using SimMath::detail::Mul;
using SimMath::detail::TwoSum;

namespace {

constexpr DoubleDouble kLn2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr DoubleDouble kInvLn2 = {0x1.71547652b82fep+0, 0x1.777d0ffda0d24p-56};
constexpr double kSqrtHalf = 0x1.6a09e667f3bcdp-1;

// 1/(2k+1) and 1/n! as double-double, built once by the same operations on
// every machine.
struct SeriesTerms {
  DoubleDouble odd_reciprocal[24];
  DoubleDouble inverse_factorial[26];
  SeriesTerms() {
    for (int k = 0; k < 24; ++k) odd_reciprocal[k] = Div({1.0, 0.0}, {2.0 * k + 1.0, 0.0});
    inverse_factorial[0] = {1.0, 0.0};
    for (int n = 1; n < 26; ++n) inverse_factorial[n] = Div(inverse_factorial[n - 1], {static_cast<double>(n), 0.0});
  }
};

const SeriesTerms& Terms() {
  static const SeriesTerms terms;
  return terms;
}

// ln m for m in [sqrt(1/2), sqrt(2)): 2 atanh s with s = (m - 1)/(m + 1),
// |s| <= 0.172, whose odd series has shrunk below 2^-110 by its 24th term.
DoubleDouble LogNearOne(double m) {
  const SeriesTerms& t = Terms();
  DoubleDouble s = Div({m - 1.0, 0.0}, TwoSum(m, 1.0));
  DoubleDouble s2 = Mul(s, s);
  DoubleDouble p = t.odd_reciprocal[23];
  for (int k = 23; k-- > 0;) p = Add(Mul(p, s2), t.odd_reciprocal[k]);
  return Mul(Mul(p, s), 2.0);
}

// e^g for |g| <= 0.35 by its Taylor series (the 26th term is below 2^-120).
DoubleDouble ExpSmall(DoubleDouble g) {
  const SeriesTerms& t = Terms();
  DoubleDouble p = t.inverse_factorial[25];
  for (int n = 25; n-- > 0;) p = Add(Mul(p, g), t.inverse_factorial[n]);
  return p;
}

bool IsInteger(double y) { return std::floor(y) == y; }
bool IsOddInteger(double y) { return IsInteger(y) && std::fabs(y) < 0x1.0p53 && !IsInteger(0.5 * y); }

// |x|^y for finite x > 0 and finite y.
double PowPositive(double x, double y) {
  int e = 0;
  double m = std::frexp(x, &e);
  if (m < kSqrtHalf) {
    m *= 2.0;
    --e;
  }
  DoubleDouble log2x = Add(Mul(LogNearOne(m), kInvLn2), static_cast<double>(e));
  // Past these the result is out of range either way (and the exact
  // product below would overflow its splitting).
  const double rough = log2x.hi * y;
  if (rough > 2048.0) return std::numeric_limits<double>::infinity();
  if (rough < -2048.0) return 0.0;
  DoubleDouble t = Mul(log2x, y);
  if (t.hi >= 1025.0) return std::numeric_limits<double>::infinity();
  if (t.hi <= -1076.0) return 0.0;
  double n = std::floor(t.hi + 0.5);
  DoubleDouble f = FastTwoSum(t.hi - n, t.lo);  // t.hi - n is exact
  DoubleDouble r = ExpSmall(Mul(f, kLn2));
  return std::ldexp(r.hi + r.lo, static_cast<int>(n));
}

}  // namespace

namespace SimMath {

double Pow(double x, double y) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  if (y == 0.0 || x == 1.0) return 1.0;
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x);
  if (std::isinf(y)) {
    if (ax == 1.0) return 1.0;
    return (ax > 1.0) == (y > 0.0) ? kInf : 0.0;
  }
  const bool odd = IsOddInteger(y);
  if (ax == 0.0 || std::isinf(ax)) {
    // 0^y and inf^y are 0 or inf; the sign survives only an odd power.
    const bool huge = (ax == 0.0) == (y < 0.0);
    const double r = huge ? kInf : 0.0;
    return odd && std::signbit(x) ? -r : r;
  }
  if (x < 0.0) {
    if (!IsInteger(y)) return std::numeric_limits<double>::quiet_NaN();
    if (ax == 1.0) return odd ? -1.0 : 1.0;
    const double r = PowPositive(ax, y);
    return odd ? -r : r;
  }
  return PowPositive(x, y);
}

}  // namespace SimMath
