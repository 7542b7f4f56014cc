/*
 * Checks the two-component fixed-point vector: construction, arithmetic, lengths, angles, stepping
 * towards a target and conversions. Components count ten-thousandths in 64-bit integers, and the
 * expected values pin down where each operation rounds or truncates, down to the last unit.
 * Vectors built from plain numbers are scaled, while those from the Raw helpers carry the stored
 * integers unchanged. A change in the order of multiplying, dividing and summing shows up here
 * even when the result stays nearly equal.
 */
#include "foundation/rvo/Vector2.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using RVO::Vector2;

// Two 64-bit components with no padding, which can be copied bytewise.
static_assert(sizeof(Vector2) == 16 && std::is_trivially_copyable_v<Vector2>);
// Evaluated at compile time, so the constants, constructors and comparison must all stay
// constexpr.
static_assert(Vector2::up == Vector2(0, 1) && Vector2::zero == Vector2());

IntFloat Raw(int64_t raw) { return IntFloat::makeNew(raw); }
Vector2 Raw(int64_t x, int64_t y) { return {Raw(x), Raw(y)}; }

TEST(RvoVector2Test, ConstructorsScaleLikeIntFloat) {
  EXPECT_EQ(Vector2(0.001f, -0.001f), Raw(10, -10));
  EXPECT_EQ(Vector2(1, 2), Raw(10000, 20000));
  // Floats are rounded to the nearest unit: -0.00015 is -1.5 units and becomes -2, where
  // truncation would give -1.
  EXPECT_EQ(Vector2(Vector2f{0.1f, -0.00015f}), Raw(1000, -2));
}

TEST(RvoVector2Test, ScalingTruncatesEachComponentTowardZero) {
  struct Case {
    Vector2 v;
    IntFloat s;
    Vector2 product;
  };
  // Half of one unit becomes zero for either sign. A rounding down, as an arithmetic shift does,
  // would turn raw -1 into -1 instead of 0.
  for (auto [v, s, product] : {Case{Vector2(1, 1), IntFloat::half, Raw(5000, 5000)},
                               {Raw(1, 0), IntFloat::half, Vector2::zero},
                               {Raw(-1, 0), IntFloat::half, Vector2::zero},
                               {Raw(30000, -15), IntFloat(-2), Raw(-60000, 30)}}) {
    EXPECT_EQ(v * s, product);
    EXPECT_EQ(s * v, product);
  }
  // Division by zero yields the zero vector and does not trap.
  EXPECT_EQ(Vector2(1, 2) / IntFloat::zero, Vector2::zero);
  // 10000 × 10000 / 30000 is 3333.3 and the negative part is -6666.7; both lose their fraction
  // toward zero.
  EXPECT_EQ(Vector2(1, -2) / IntFloat(3), Raw(3333, -6666));
}

TEST(RvoVector2Test, SumsDifferencesAndDotProduct) {
  Vector2 a = Raw(12345, -20000), b = Raw(-5, 30000);
  EXPECT_EQ(a + b, Raw(12340, 10000));
  EXPECT_EQ(a - b, Raw(12350, -50000));
  EXPECT_EQ(-a, Raw(-12345, 20000));
  // Each product truncated before the sum: raw -6 (from -61725 / 10000) + -60000.
  EXPECT_EQ((a * b).value, -60006);
  EXPECT_EQ(Vector2::Dot(a, b), a * b);
}

// `absSq` truncates each square, `sqrDistance` and the length sum the raw
// squares first: crowd code relies on which is which.
TEST(RvoVector2Test, SquaredLengthsDifferByWhereTheyTruncate) {
  // 71 squared is 5041, below one unit of 10000, so truncating each square gives 0. Summed first,
  // 10082 / 10000 leaves 1.
  Vector2 tiny = Raw(71, 71);
  EXPECT_EQ(tiny.sqrMagnitude().value, 0);
  EXPECT_EQ(Vector2::sqrDistance(Vector2::zero, tiny).value, 1);
  EXPECT_EQ(Vector2::sqrDistance(Vector2(1, 1), Vector2(4, 5)).value, 250000);
  EXPECT_EQ(tiny.magnitude().value, 100);  // sqrt(0.0001)
}

TEST(RvoVector2Test, MagnitudeIsTheTruncatedLength) {
  struct Case {
    Vector2 v;
    int64_t raw;
  };
  // The squared length is cut to a fixed-point value before the root is taken. Raw 100 squares to
  // 10000, which is one unit, and its root is 100 again; raw 1 squares to less than a unit and its
  // length is 0.
  for (auto [v, raw] : {Case{Vector2(3, 4), 50000}, {Vector2(1, 1), 14142}, {Vector2(-3, -4), 50000},
                        {Vector2::zero, 0}, {Raw(100, 0), 100}, {Raw(1, 0), 0}}) {
    EXPECT_EQ(v.magnitude().value, raw);
  }
  // Squares beyond 64 bits wrap; whatever that does, it must not trap.
  (void)Raw(int64_t{4} << 30, int64_t{4} << 30).magnitude();
}

TEST(RvoVector2Test, AngleInDegreesKeepsItsFixedPointRounding) {
  struct Case {
    Vector2 from, to;
    int64_t raw;
  };
  // The excess over 90 degrees fits radians rounded to four decimals times 57.2958: 15708 × 572958
  // / 10000 is 900002. The zero vector has no direction and gives the same value as a right angle.
  for (auto [from, to, raw] : {Case{Vector2(1, 0), Vector2(0, 1), 900002},
                               {Vector2(1, 0), Vector2(1, 1), 450001},
                               {Vector2(1, 0), Vector2(-1, 0), 1800004},
                               {Vector2(1, 0), Vector2(1, 0), 0},
                               {Vector2(0, 0), Vector2(1, 0), 900002}}) {
    EXPECT_EQ(Vector2::Angle(from, to).value, raw);
  }
}

TEST(RvoVector2Test, MoveTowardsStopsAtTheTarget) {
  struct Case {
    Vector2 a, b;
    IntFloat disp;
    Vector2 result;
  };
  // The distance from the origin to (3, 4) is 5, so a step of 2.5 covers half of it and a step of
  // 5 or more lands exactly on the target. Equal points must give the target although their
  // distance is zero.
  for (auto [a, b, disp, result] : {
           Case{Vector2(0, 0), Vector2(3, 4), IntFloat(10), Vector2(3, 4)},
           {Vector2(0, 0), Vector2(3, 4), IntFloat(2.5), Raw(15000, 20000)},
           {Vector2(0, 0), Vector2(3, 4), IntFloat(5), Vector2(3, 4)},
           {Vector2(1, 1), Vector2(1, 1), IntFloat::zero, Vector2(1, 1)},
           // The factor 1/3 is truncated to 0.3333 before it scales (3, 4).
           {Vector2(0, 0), Vector2(3, 4), IntFloat(5) / IntFloat(3), Raw(9999, 13332)},
       }) {
    EXPECT_EQ(Vector2::MoveTowards(a, b, disp), result);
  }
}

TEST(RvoVector2Test, EqualityHashAndDisplayForms) {
  EXPECT_TRUE(Vector2(1, 2).Equals(Raw(10000, 20000)));
  EXPECT_FALSE(Vector2(1, 2).Equals(Raw(10000, 20001)));
  EXPECT_NE(Vector2(1, 2), Vector2(2, 1));
  // Unequal vectors share the hash 0, so the hash cannot tell vectors apart; equality has to do
  // that.
  EXPECT_EQ(Vector2(1, 2).GetHashCode(), 0);
  EXPECT_EQ(Raw(12345, -77).GetHashCode(), 0);
  // The text drops trailing zeros: raw -20000 prints as -2, not -2.0000.
  EXPECT_EQ(Raw(12345, -20000).ToString(), "(1.2345,-2)");
  EXPECT_EQ(static_cast<Vector2f>(Raw(12345, -5)), (Vector2f{1.2345f, -0.0005f}));
  EXPECT_EQ(static_cast<Vector3f>(Raw(12345, -5)), (Vector3f{1.2345f, -0.0005f, 0.0f}));
}

}  // namespace
