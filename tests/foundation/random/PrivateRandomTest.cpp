/*
 * Checks PrivateRandom against fixed expected numbers, from the raw stream up to the ranges,
 * booleans, directions and circle points derived from it. Each draw moves the state of one
 * generator, so the order and number of calls in a test are part of what it expects. Adding,
 * removing or swapping a call shifts the results after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/random/PrivateRandom.h"

namespace {

// Expected values from scripts/gen_private_random_values.py, an implementation
// of the generator written apart from this one.
struct SeedStream {
  int32_t seed;
  int32_t first[5];
};
// The sign of the seed is dropped, so 42 and -42 give one stream. INT32_MIN has no positive
// counterpart in 32 bits and shares the stream of 2147483647. Seed 0 differs from that one only in
// the third value shown.
const SeedStream kFirstFive[] = {
    {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
    {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
    {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
    {-42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
    {123456789, {1091672793, 381850644, 1335622286, 865414785, 1968738143}},
    {2147483647, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
    {-2147483647, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
    {INT32_MIN, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
};

TEST(PrivateRandom, RawStreamsMatchTheReference) {
  for (const auto& row : kFirstFive) {
    PrivateRandom random(row.seed);
    for (int32_t expected : row.first) EXPECT_EQ(random.NextRaw(), expected) << "seed " << row.seed;
  }
  // Far into the stream, after both cursors have wrapped many times.
  struct {
    int32_t seed, thousandth;
  } far[] = {{1, 88617824}, {-7, 1427051232}, {20260101, 2067386342}};
  for (const auto& row : far) {
    PrivateRandom random(row.seed);
    // Skips 999 values, so the next one is the thousandth.
    for (int i = 0; i < 999; ++i) random.NextRaw();
    EXPECT_EQ(random.NextRaw(), row.thousandth) << "seed " << row.seed;
  }
}

TEST(PrivateRandom, DerivedDrawsConsumeTheRightNumberOfValues) {
  // One stream of mixed calls: a miscounted draw shifts every later result.
  PrivateRandom random(2024);
  // The doubles are compared exactly, with no tolerance, because the same seed must give the same
  // bits.
  EXPECT_EQ(random.Sample(), 0.11507918877297975);
  EXPECT_EQ(random.Next(100), 69);
  EXPECT_EQ(random.Next(5, 15), 10);
  EXPECT_EQ(random.Next(7, 7), 7);  // still draws once
  EXPECT_EQ(random.Next(-10, 10), -10);
  EXPECT_EQ(random.Next(INT32_MIN, INT32_MAX), 704472389);  // two draws
  // The width of 4000000000 is also above INT32_MAX, so this range cannot be handled as a 32-bit
  // difference.
  EXPECT_EQ(random.Next(-2000000000, 2000000000), -1702818343);
  EXPECT_FALSE(random.BoolRandom(0.0f));  // draws nothing
  EXPECT_FALSE(random.BoolRandom(0.5f));
  EXPECT_EQ(random.NextDouble(), 0.4344948383208806);
}

TEST(PrivateRandom, DirectionsAndPointsInACircle) {
  // Raw fixed-point values; Circle draws the direction, then the distance.
  PrivateRandom random(77);
  struct {
    int64_t x, y;
  } expected[] = {{9567, -2911}, {-8462, 5329}, {-41917, -26635}, {4171, -784}, {-8320, 5548}};
  // A braced list is evaluated left to right, so the draws happen in the order written. The first
  // direction has a raw length of about 10000, and the point in the circle of 5 lies about 49663
  // from the centre, within five times that.
  RVO::Vector2 got[] = {random.Direction(), random.Direction(), random.Circle(IntFloat(5)),
                        random.Circle(IntFloat(0.5)), random.Direction()};
  for (size_t i = 0; i < std::size(got); ++i) {
    EXPECT_EQ(got[i].x.value, expected[i].x) << i;
    EXPECT_EQ(got[i].y.value, expected[i].y) << i;
  }
}

TEST(PrivateRandom, RangesAndArgumentErrors) {
  PrivateRandom random(99);
  // The flags show that both ends are reached: 5 is included, and 14 is the highest value since 15
  // is excluded.
  bool seen_low = false, seen_high = false;
  for (int i = 0; i < 2000; ++i) {
    int32_t v = random.Next(5, 15);
    ASSERT_GE(v, 5);
    ASSERT_LT(v, 15);
    seen_low |= v == 5;
    seen_high |= v == 14;
    EXPECT_TRUE(random.BoolRandom(1.0f));
    double d = random.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  EXPECT_TRUE(seen_low && seen_high);
  // Two generators with one seed: b skips a single raw value, and equal next values prove that
  // BoolRandom(1.0f) used exactly one.
  PrivateRandom a(3), b(3);
  EXPECT_TRUE(a.BoolRandom(1.0f));  // always true, and it does draw
  b.NextRaw();
  EXPECT_EQ(a.NextRaw(), b.NextRaw());
  // A limit of zero is allowed and gives 0; only a negative limit or a minimum above the maximum
  // throws.
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_THROW(random.Next(-1), std::invalid_argument);
  EXPECT_THROW(random.Next(3, 2), std::invalid_argument);
}

}  // namespace
