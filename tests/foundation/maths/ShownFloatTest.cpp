#include "foundation/maths/ShownFloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

uint32_t ShownBitsOf(int64_t raw) { return std::bit_cast<uint32_t>(ShownFloat(IntFloat::makeNew(raw))); }
uint32_t CastBitsOf(int64_t raw) { return std::bit_cast<uint32_t>(static_cast<float>(IntFloat::makeNew(raw))); }

// Every raw value of a field's span, the edges of the quick path and the
// ends of the range give the cast's very bits.
TEST(ShownFloatTest, GivesTheCastsBits) {
  for (int64_t raw = -3'000'000; raw <= 3'000'000; ++raw) ASSERT_EQ(ShownBitsOf(raw), CastBitsOf(raw)) << raw;
  constexpr int64_t kEdge = int64_t{1} << 40;
  for (int64_t raw : {kEdge - 1, kEdge, kEdge + 1, -kEdge + 1, -kEdge, -kEdge - 1, int64_t{1} << 53,
                      std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
    EXPECT_EQ(ShownBitsOf(raw), CastBitsOf(raw)) << raw;
  }
  // Scattered over every magnitude up to the edge.
  uint64_t state = 0x9e3779b97f4a7c15u;
  for (int i = 0; i < 200'000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const int64_t raw = static_cast<int64_t>(state >> (24 + i % 40)) * (i % 2 == 0 ? 1 : -1);
    ASSERT_EQ(ShownBitsOf(raw), CastBitsOf(raw)) << raw;
  }
  const RVO::Vector2 v(IntFloat::makeNew(-123456789), IntFloat::makeNew(5));
  EXPECT_EQ(ShownVector(v).x, static_cast<Vector2f>(v).x);
  EXPECT_EQ(ShownVector(v).y, static_cast<Vector2f>(v).y);
}

}  // namespace
