/*
 * Holds the SimMath functions to three measures: closeness to the C library on random inputs,
 * exact bits on pinned inputs, and the C library's behaviour at special values. The random and
 * special-value tests share one yardstick, the count of representable doubles between two results.
 * The pinned tests compare with plain equality instead, so they do not depend on the C library at
 * hand.
 */
#include "foundation/maths/SimMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 0x1.921fb54442d18p+1;

// Distance in representable doubles; signed zeros are one value apart.
int64_t UlpsBetween(double a, double b) {
  // A NaN has no place in the order, so it counts as the largest distance and fails any tolerance,
  // even against another NaN. Callers that accept NaN must test for it first.
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<int64_t>::max();
  auto ordered = [](double d) {
    int64_t i = std::bit_cast<int64_t>(d);
    // The bits of negative doubles grow as the value falls, so they are mirrored to make the
    // integers rise with the doubles. -0.0 has the smallest integer as its bits and maps to 0,
    // like +0.0; the negative double nearest zero maps to -1.
    return i < 0 ? std::numeric_limits<int64_t>::min() - i : i;
  };
  int64_t d = ordered(a) - ordered(b);
  return d < 0 ? -d : d;
}

// The C library is the reference within a tolerance: both are within about
// an ulp of the true value, so they may differ by that much, never more.
TEST(SimMathTest, AgreesWithTheCLibraryWithinTwoUlps) {
  // The seed fixes the engine's sequence, but the standard leaves the distributions' algorithms
  // open, so another standard library may draw other inputs.
  std::mt19937_64 rng(20261227);
  std::uniform_real_distribution<double> angle(-50.0, 50.0), far(-1e5, 1e5), unit(-1.0, 1.0);
  std::uniform_real_distribution<double> base(1e-3, 1e3), exponent(-30.0, 30.0);
  for (int i = 0; i < 20000; ++i) {
    // Every fourth angle comes from the wide range, so that reduction over many turns is tried as
    // well as the few turns within 50.
    double x = i % 4 == 0 ? far(rng) : angle(rng);
    ASSERT_LE(UlpsBetween(SimMath::Sin(x), std::sin(x)), 2) << x;
    ASSERT_LE(UlpsBetween(SimMath::Cos(x), std::cos(x)), 2) << x;
    // Every third w is shrunk a millionfold, which pushes the result close to plus or minus pi/2.
    double y = angle(rng), w = angle(rng) * (i % 3 == 0 ? 1e-6 : 1.0);
    ASSERT_LE(UlpsBetween(SimMath::Atan2(y, w), std::atan2(y, w)), 2) << y << ", " << w;
    double c = unit(rng);
    ASSERT_LE(UlpsBetween(SimMath::Acos(c), std::acos(c)), 2) << c;
    // The base stays positive because a negative one with a fractional exponent gives NaN. The
    // extremes, about 1e90 and 1e-90, stay far from overflow and underflow.
    double b = base(rng), e = exponent(rng);
    ASSERT_LE(UlpsBetween(SimMath::Pow(b, e), std::pow(b, e)), 2) << b << "^" << e;
  }
}

// Results pinned bit for bit: a change here changes every client's match.
TEST(SimMathTest, GoldenValues) {
  struct Trig {
    double x, sin, cos;
  };
  // Hex literals state each double exactly. The fourth row is the double nearest pi, whose sine is
  // about 1.2e-16 and not 0, because that double lies slightly below pi.
  for (const Trig& t : {Trig{0x1p-1, 0x1.eaee8744b05fp-2, 0x1.c1528065b7d5p-1},
                        {0x1p+0, 0x1.aed548f090ceep-1, 0x1.14a280fb5068cp-1},
                        {-0x1.4p+1, -0x1.326af0dcfcabp-1, -0x1.9a2f7ef858b7dp-1},
                        {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, -0x1p+0},
                        {0x1.4p+3, -0x1.1689ef5f34f52p-1, -0x1.ad9ac890c6b1fp-1},
                        {-0x1.91p+6, 0x1.1bf00980dc35cp-2, 0x1.ebec72ba6b0ecp-1},
                        {0x1.81cd6c8b43958p+13, -0x1.687d5890974a5p-1, 0x1.6b94c3bbe24b8p-1}}) {
    EXPECT_EQ(SimMath::Sin(t.x), t.sin) << t.x;
    EXPECT_EQ(SimMath::Cos(t.x), t.cos) << t.x;
  }
  struct Binary {
    double a, b, r;
  };
  // In the last row the quotient is near 2^-1992, below the smallest subnormal 2^-1074, so the
  // angle is 0.
  for (const Binary& t : {Binary{0x1p+0, 0x1p+0, 0x1.921fb54442d18p-1},
                          {-0x1.8p+1, 0x1p-2, -0x1.7cd6f6dc59db4p+0},
                          {0x1.0624dd2f1a9fcp-10, -0x1.cp+2, 0x1.921b06e4e282fp+1},
                          {-0x1.4p+2, -0x1.4p+2, -0x1.2d97c7f3321d2p+1},
                          {0x1.56e1fc2f8f359p-996, 0x1.7e43c8800759cp+996, 0x0p+0}}) {
    EXPECT_EQ(SimMath::Atan2(t.a, t.b), t.r) << t.a << ", " << t.b;
  }
  // The last row is 1.0001 to the power 10000, which magnifies a tiny error in the logarithm ten
  // thousandfold.
  for (const Binary& t : {Binary{0x1p+1, 0x1p-1, 0x1.6a09e667f3bcdp+0},
                          {0x1.ep+2, -0x1.ap+1, 0x1.777bc44e42a56p-10},
                          {0x1.3333333333333p-2, 0x1.8p+3, 0x1.1d50b1e32388cp-21},
                          {0x1.00068db8bac71p+0, 0x1.388p+13, 0x1.5bec34aabbfd3p+1}}) {
    EXPECT_EQ(SimMath::Pow(t.a, t.b), t.r) << t.a << "^" << t.b;
  }
  EXPECT_EQ(SimMath::Acos(0x1.fff2e48e8a71ep-1), 0x1.cf69d216bd74bp-7);
  EXPECT_EQ(SimMath::Acos(-0x1.3333333333333p-2), 0x1.e0200bbc96ad8p+0);
  EXPECT_EQ(SimMath::Acos(0x1.f7ced916872bp-4), 0x1.728e50971dd76p+0);
}

TEST(SimMathTest, ExactCasesStayExact) {
  EXPECT_EQ(SimMath::Sin(0.0), 0.0);
  // -0.0 == 0.0 holds, so only the sign bit shows that the zero kept its sign.
  EXPECT_TRUE(std::signbit(SimMath::Sin(-0.0)));
  EXPECT_EQ(SimMath::Cos(0.0), 1.0);
  // The next term, x^3/6, is about 1.7e-31, far below half an ulp of x, so x itself is the nearest
  // double.
  EXPECT_EQ(SimMath::Sin(1e-10), 1e-10);
  EXPECT_EQ(SimMath::Acos(1.0), 0.0);
  EXPECT_EQ(SimMath::Acos(-1.0), kPi);
  EXPECT_EQ(SimMath::Acos(0.0), kPi / 2);
  EXPECT_EQ(SimMath::Atan2(1.0, 0.0), kPi / 2);
  EXPECT_EQ(SimMath::Atan2(0.0, -1.0), kPi);
  // Powers whose value is a double come out as that double.
  struct Case {
    double x, y, r;
  };
  for (const Case& c : {Case{2, 10, 1024}, {10, 2, 100}, {4, 0.5, 2}, {-2, 3, -8}, {-2, 2, 4}, {0.5, -3, 8},
                        {3, 4, 81}, {10, -1, 0.1}, {2, -1074, 0x1p-1074}, {2, 1023, 0x1p1023}, {9, 1.5, 27}}) {
    EXPECT_EQ(SimMath::Pow(c.x, c.y), c.r) << c.x << "^" << c.y;
  }
}

// The C library's rules for the edges, which callers may meet through a
// zero-length vector or a degenerate angle.
TEST(SimMathTest, SpecialValuesFollowTheCLibrary) {
  const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, -2.0, 3.0, -3.0, 2.5, kInf, -kInf, kNaN, 1e308, -1e-310};
  for (double a : values) {
    // NaN pairs are accepted first, since UlpsBetween would put them the maximum apart.
    auto same = [](double got, double want) {
      return (std::isnan(got) && std::isnan(want)) ||
             (got == want && std::signbit(got) == std::signbit(want)) || UlpsBetween(got, want) <= 2;
    };
    // Of these values only 1e308 takes the other branch.
    if (std::fabs(a) < 1e9 || !std::isfinite(a)) {
      EXPECT_TRUE(same(SimMath::Sin(a), std::sin(a))) << "sin " << a;
      EXPECT_TRUE(same(SimMath::Cos(a), std::cos(a))) << "cos " << a;
    } else {
      // Far angles keep only their range, not the C library's digits.
      EXPECT_LE(std::fabs(SimMath::Sin(a)), 1.0);
      EXPECT_LE(std::fabs(SimMath::Cos(a)), 1.0);
    }
    EXPECT_TRUE(same(SimMath::Acos(a), std::acos(a))) << "acos " << a;
    for (double b : values) {
      EXPECT_TRUE(same(SimMath::Atan2(a, b), std::atan2(a, b))) << "atan2 " << a << ", " << b;
      EXPECT_TRUE(same(SimMath::Pow(a, b), std::pow(a, b))) << "pow " << a << ", " << b;
    }
  }
  EXPECT_EQ(SimMath::Pow(10.0, 400.0), kInf);
  EXPECT_EQ(SimMath::Pow(10.0, -400.0), 0.0);
  // The argument is the next double above 1, so the domain check may not round it down to 1.
  EXPECT_TRUE(std::isnan(SimMath::Acos(1.0000000000000002)));
}

}  // namespace
