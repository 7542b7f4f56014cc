/*
 * Checks the fixed-point scalar and vector maths: clamping, roots, lengths, line geometry,
 * interpolation, angles and random draws. A value is held as a 64-bit integer counting
 * ten-thousandths, so 1.5 is raw 15000, and results are compared exactly rather than within a
 * tolerance. Plain numbers pass through the scaling constructors, while the Raw helpers set the
 * stored integer directly to reach single units. The random test seeds the shared source itself,
 * so it does not depend on which tests ran before it.
 */
#include "foundation/rvo/RVOMath.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/random/SharedRandom.h"

namespace {

using RVO::RVOMath;
using RVO::Vector2;

// Takes the stored integer as it is, without scaling: Raw(10000) equals IntFloat(1).
IntFloat Raw(int64_t raw) { return IntFloat::makeNew(raw); }
Vector2 Raw(int64_t x, int64_t y) { return {Raw(x), Raw(y)}; }

TEST(RvoMathTest, EpsilonsComeFromTheirFloats) {
  EXPECT_EQ(RVOMath::RVO_EPSILON.value, 10);
  EXPECT_EQ(RVOMath::RVO_EPSILON_NEGATIVE.value, -10);
}

TEST(RvoMathTest, MinMaxClampAndAbs) {
  EXPECT_EQ(RVOMath::min(IntFloat(2), IntFloat(-3)), IntFloat(-3));
  EXPECT_EQ(RVOMath::max(IntFloat(2), IntFloat(-3)), IntFloat(2));
  struct Case {
    int a, begin, end, result;
  };
  // The last two rows have begin above end. The lower bound wins there: 2 with bounds 3 and 1
  // gives 3, where applying the upper bound last would give 1.
  for (auto [a, begin, end, result] : {Case{5, 1, 3, 3}, {0, 1, 3, 1}, {2, 1, 3, 2}, {2, 3, 1, 3}, {0, 3, 1, 3}}) {
    EXPECT_EQ(RVOMath::clamp(IntFloat(a), IntFloat(begin), IntFloat(end)), IntFloat(result));
  }
  EXPECT_EQ(RVOMath::fabs(Raw(-12345)).value, 12345);
  EXPECT_EQ(RVOMath::fabs(Raw(7)).value, 7);
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // The smallest 64-bit value has no positive counterpart, so it comes back unchanged and still
  // negative. Callers cannot take the result as non-negative for this one input.
  EXPECT_EQ(RVOMath::fabs(Raw(kMin)).value, kMin);
  EXPECT_EQ(RVOMath::sqr(Raw(-15000)).value, 22500);
}

TEST(RvoMathTest, SqrtTruncatesToFourDecimals) {
  struct Case {
    int64_t in, out;
  };
  // The raw root is the root of raw × 10000, cut to an integer: 20000 gives the root of 200000000,
  // or 14142. The smallest step, raw 1, gives 100 (0.01), and a negative input gives 0 instead of
  // an error.
  for (auto [in, out] : {Case{20000, 14142}, {1, 100}, {250000, 50000}, {0, 0}, {90000, 30000}, {-10000, 0}}) {
    EXPECT_EQ(RVOMath::sqrt(Raw(in)).value, out) << in;
  }
}

TEST(RvoMathTest, NormalizeAndNewLength) {
  EXPECT_EQ(RVOMath::normalize(Vector2::zero), Vector2::zero);
  // The length is 5, so the parts are 3/5 and 4/5, raw 6000 and 8000.
  EXPECT_EQ(RVOMath::normalize(Vector2(3, 4)), Raw(6000, 8000));
  EXPECT_EQ(RVOMath::normalize(Vector2(1, 1)), Raw(7071, 7071));
  EXPECT_EQ(RVOMath::new_length(Vector2(3, 4), IntFloat(10)), Vector2(6, 8));
  // One division of the 64-bit product: 1 × 10 / 1.4142 is 7.0711, where
  // scaling the truncated unit vector 0.7071 would give 7.071.
  EXPECT_EQ(RVOMath::new_length(Vector2(1, 1), IntFloat(10)), Raw(70711, 70711));
  EXPECT_EQ(RVOMath::new_length(Vector2::zero, IntFloat(3)), Vector2::zero);
  EXPECT_EQ(RVOMath::absSq(Vector2(3, 4)), IntFloat(25));
  EXPECT_EQ(RVOMath::abs(Vector2(3, 4)), IntFloat(5));
}

TEST(RvoMathTest, DeterminantAndSideOfLine) {
  EXPECT_EQ(RVOMath::det(Vector2(1, 0), Vector2(0, 1)), IntFloat(1));
  EXPECT_EQ(RVOMath::det(Vector2(0, 1), Vector2(1, 0)), IntFloat(-1));
  struct Case {
    Vector2 c;
    IntFloat side;
  };
  // With the line running from the origin to (1, 0), the result is simply the y of c: positive to
  // the left, negative to the right, zero on the line even beyond its end. It is a scaled area and
  // not just a sign, hence 3 for (2, 3).
  for (auto [c, side] : {Case{Vector2(0, 1), IntFloat(1)}, {Vector2(0, -1), IntFloat(-1)},
                         {Vector2(5, 0), IntFloat::zero}, {Vector2(2, 3), IntFloat(3)}}) {
    EXPECT_EQ(RVOMath::leftOf(Vector2(0, 0), Vector2(1, 0), c), side);
  }
}

TEST(RvoMathTest, DistanceFromPointToSegmentUsesTheNearestPart) {
  struct Case {
    Vector2 a, b, c;
    IntFloat distSq;
  };
  // For the diagonal, the nearest point to (0, 3) is (1.5, 1.5), so the squared distance is 2.25 +
  // 2.25 = 4.5, raw 45000. The zero-length segment gives the distance to its single point.
  for (auto [a, b, c, distSq] : {
           Case{Vector2(0, 0), Vector2(2, 0), Vector2(1, 1), IntFloat(1)},    // beside the middle
           {Vector2(0, 0), Vector2(2, 0), Vector2(-1, 1), IntFloat(2)},        // before a
           {Vector2(0, 0), Vector2(2, 0), Vector2(3, -1), IntFloat(2)},        // past b
           {Vector2(0, 0), Vector2(2, 0), Vector2(2, 0), IntFloat::zero},      // on b
           {Vector2(1, 1), Vector2(1, 1), Vector2(2, 1), IntFloat(1)},         // zero-length segment
           {Vector2(0, 0), Vector2(3, 3), Vector2(0, 3), Raw(45000)},          // diagonal
       }) {
    EXPECT_EQ(RVOMath::distSqPointLineSegment(a, b, c), distSq);
  }
}

TEST(RvoMathTest, LerpAndScalarMoveTowards) {
  EXPECT_EQ(RVOMath::Lerp(IntFloat(1), IntFloat(3), IntFloat::half), IntFloat(2));
  EXPECT_EQ(RVOMath::Lerp(IntFloat(1), IntFloat(3), IntFloat(2)), IntFloat(5));  // t not clamped
  struct Case {
    int a, b;
    double disp, result;
  };
  // A step longer than the gap stops at the target in both directions. A negative step moves away
  // from it: 0 towards 10 by -1 gives -1.
  for (auto [a, b, disp, result] :
       {Case{0, 10, 3, 3}, {0, 10, 30, 10}, {10, 0, 3, 7}, {10, 0, 30, 0}, {5, 5, 1, 5}, {0, 10, -1, -1}}) {
    EXPECT_EQ(RVOMath::MoveTowards(IntFloat(a), IntFloat(b), IntFloat(disp)), IntFloat(result))
        << a << " -> " << b << " by " << disp;
  }
}

TEST(RvoMathTest, PowAndAtan2RoundBackToFixedPoint) {
  EXPECT_EQ(RVOMath::pow(IntFloat(2), IntFloat(3)), IntFloat(8));
  EXPECT_EQ(RVOMath::pow(IntFloat(2), IntFloat::half).value, 14142);
  EXPECT_EQ(RVOMath::pow(IntFloat(0.25), IntFloat(-1)), IntFloat(4));
  // These results are rounded to the nearest unit, not truncated: a quarter of pi is 0.785398,
  // which gives 7854 where truncation would give 7853.
  EXPECT_EQ(RVOMath::Atan2(IntFloat(1), IntFloat(1)).value, 7854);
  EXPECT_EQ(RVOMath::Atan2(IntFloat(1), IntFloat::zero).value, 15708);
  EXPECT_EQ(RVOMath::Atan2(IntFloat::zero, IntFloat(-1)).value, 31416);
}

TEST(RvoMathTest, RandomRangeDrawsWithinTheBoundsFromTheSharedSource) {
  SharedRandom::Seed(7);
  IntFloat first = RVOMath::RandomRange(IntFloat(-2), IntFloat(3));
  for (int i = 0; i < 100; ++i) {
    IntFloat r = RVOMath::RandomRange(IntFloat(-2), IntFloat(3));
    // Both bounds may be drawn, so the upper check is not strict.
    EXPECT_GE(r, IntFloat(-2));
    EXPECT_LE(r, IntFloat(3));
  }
  // The same seed must replay the same first draw, whatever was drawn in between.
  SharedRandom::Seed(7);
  EXPECT_EQ(RVOMath::RandomRange(IntFloat(-2), IntFloat(3)), first);
  EXPECT_EQ(RVOMath::RandomRange(IntFloat(0.5), IntFloat(0.5)), IntFloat(0.5));
}

}  // namespace
