/*
 * Pins how the integer vectors convert from float and fixed-point vectors, wrap, measure distance
 * and print, and checks a Hermite curve at its ends and middle. The tests are independent of each
 * other and use literal inputs. The two source types round differently, so the expected cells
 * depend on which type goes in.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/maths/IntVector2.h"
#include "foundation/maths/IntVector4.h"
#include "foundation/maths/MathUtil.h"

namespace {

TEST(IntVectorTest, CellsFromFloatVectorsTruncateAndFromFixedPointRoundToEven) {
  EXPECT_EQ(IntVector2(Vector2f{2.9f, -2.9f}), IntVector2(2, -2));
  EXPECT_EQ(IntVector2(RVO::Vector2(2.5f, 3.5f)), IntVector2(2, 4));
  // -0.6 tells the two rules apart: rounding gives -1, truncation would give 0.
  EXPECT_EQ(IntVector2(RVO::Vector2(-2.5f, -0.6f)), IntVector2(-2, -1));
  EXPECT_EQ(IntVector4(Vector4f{1.9f, -1.9f, 0.5f, -7.0f}), IntVector4(1, -1, 0, -7));
  // A point off any grid saturates instead of reaching an undefined conversion.
  EXPECT_EQ(IntVector2(Vector2f{1e20f, std::numeric_limits<float>::quiet_NaN()}),
            IntVector2(std::numeric_limits<int32_t>::max(), 0));
  EXPECT_EQ(IntVector4(Vector4f{-1e20f, 0, 0, 0}).x, std::numeric_limits<int32_t>::min());
}

TEST(IntVectorTest, ArithmeticWrapsInThirtyTwoBits) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(IntVector2(1, 2) + IntVector2(3, -5), IntVector2(4, -3));
  // Both edges in one sum: the largest value plus 1 becomes the smallest, and the smallest minus 1
  // becomes the largest. Plain signed overflow is undefined in C++, so the wrap has to be
  // deliberate.
  EXPECT_EQ(IntVector2(kMax, kMin) + IntVector2(1, -1), IntVector2(kMin, kMax));
  EXPECT_EQ(IntVector2(kMin, 0) - IntVector2(1, 0), IntVector2(kMax, 0));
  EXPECT_TRUE(IntVector2(1, 2).Equals(IntVector2(1, 2)));
  EXPECT_NE(IntVector2(1, 2), IntVector2(2, 1));
}

TEST(IntVectorTest, DistanceRoundsTheSinglePrecisionLength) {
  struct Case {
    IntVector2 a, b;
    int32_t distance;
  };
  // The length is rounded, not truncated: (-1,-1) to (1,2) is sqrt(13), about 3.61, and gives 4,
  // while (0,0) to (1,1) is about 1.41 and gives 1.
  for (auto [a, b, distance] : {Case{{0, 0}, {3, 4}, 5}, {{0, 0}, {1, 1}, 1}, {{0, 0}, {1, 2}, 2},
                                {{-1, -1}, {1, 2}, 4}, {{5, 5}, {5, 5}, 0}, {{0, 0}, {2, 2}, 3}}) {
    EXPECT_EQ(IntVector2::Distance(a, b), distance);
    EXPECT_EQ(IntVector2::Distance(b, a), distance);
  }
}

TEST(IntVectorTest, TextAndFloatForms) {
  EXPECT_EQ(IntVector2(3, -4).ToString(), "(3,-4)");
  EXPECT_EQ(IntVector2(3, -4).toVector2(), (Vector2f{3.0f, -4.0f}));
  EXPECT_EQ(IntVector4(1, -2, 3, 40).ToString(), "1,-2,3,40");
  EXPECT_EQ(static_cast<Vector4f>(IntVector4(1, -2, 3, 4)), (Vector4f{1.0f, -2.0f, 3.0f, 4.0f}));
}

TEST(IntVectorTest, IsZeroNeedsAllFourComponentsZero) {
  EXPECT_TRUE(IntVector4::zero.isZero());
  EXPECT_FALSE(IntVector4(0, 0, 0, 1).isZero());
  EXPECT_FALSE(IntVector4(1, 0, 0, 0).isZero());
  EXPECT_EQ(IntVector4(1, 2, 3, 4), IntVector4(1, 2, 3, 4));
  EXPECT_NE(IntVector4(1, 2, 3, 4), IntVector4(1, 2, 4, 3));
}

TEST(IntVectorTest, BezierInterpolationRunsFromPToQ) {
  Vector3f P{1.5f, -2.0f, 0.25f}, DP{3.0f, 1.0f, -1.0f}, Q{-4.0f, 7.0f, 2.0f}, DQ{0.5f, -2.0f, 6.0f};
  // At 0 the result must be P exactly; at 1 a few ulps of rounding are allowed.
  EXPECT_EQ(MathUtil::BezierInterpolation(0.0f, P, DP, Q, DQ), P);
  Vector3f end = MathUtil::BezierInterpolation(1.0f, P, DP, Q, DQ);
  EXPECT_FLOAT_EQ(end.x, Q.x);
  EXPECT_FLOAT_EQ(end.y, Q.y);
  EXPECT_FLOAT_EQ(end.z, Q.z);
  // Halfway a Hermite curve is (P + Q) / 2 + (DP - DQ) / 8.
  Vector3f mid = MathUtil::BezierInterpolation(0.5f, P, DP, Q, DQ);
  // For x this is -1.25 + 0.3125 = -0.9375.
  EXPECT_FLOAT_EQ(mid.x, (P.x + Q.x) / 2 + (DP.x - DQ.x) / 8);
  EXPECT_FLOAT_EQ(mid.y, (P.y + Q.y) / 2 + (DP.y - DQ.y) / 8);
  EXPECT_FLOAT_EQ(mid.z, (P.z + Q.z) / 2 + (DP.z - DQ.z) / 8);
}

}  // namespace
