/*
 * Checks the conversions between seconds and frame counts, for float and fixed-point times. The
 * clock is static state that outlives a test, so the fixture sets a 0.1 second interval before
 * each of its tests and zeroes it afterwards. The last test stands outside the fixture and needs
 * that zero.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/FrameTime.h"

namespace {

// The clock as a match sets it up.
class FrameTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameTime::frame = 0;
    FrameTime::interval = 0.1f;
    FrameTime::interval_ifloat = IntFloat(0.1f);
  }
  void TearDown() override {
    FrameTime::frame = 0;
    FrameTime::interval = 0.0f;
    FrameTime::interval_ifloat = IntFloat();
  }
};

TEST_F(FrameTimeTest, IntervalIsTheFloatTenth) { EXPECT_EQ(FrameTime::interval_ifloat.value, 1000); }

TEST_F(FrameTimeTest, TimeToFrameTakesTheCeilingOfTheDoubleQuotient) {
  struct {
    float time;
    int32_t frames;
  } cases[] = {
      {0.3f, 4},  // 0.3f / 0.1f in double is slightly above 3
      {0.2f, 2}, {1.0f, 10}, {0.0f, 0}, {0.01f, 1}, {-0.25f, -2},
  };
  for (const auto& c : cases) EXPECT_EQ(FrameTime::TimeToFrame(c.time), c.frames) << c.time;
  // The fixed-point 0.3 lacks the float's small excess, so its ceiling is 3 where 0.3f gives 4.
  EXPECT_EQ(FrameTime::TimeToFrame(IntFloat(0.3)), 3);
  EXPECT_EQ(FrameTime::TimeToFrame(IntFloat(2)), 20);
}

TEST_F(FrameTimeTest, TimeToFrameRoundRoundsHalfToEven) {
  struct {
    float time;
    int32_t frames;
  } cases[] = {
      {0.05f, 0},  // the quotient is exactly 0.5: to the even neighbour
      {0.15f, 2}, {0.25f, 2}, {0.35f, 3}, {-0.05f, 0}, {1.0f, 10},
  };
  // Only 0.05f and -0.05f are true ties: 0.15f lies just above 1.5 frames, 0.25f and 0.35f just
  // below 2.5 and 3.5.
  for (const auto& c : cases) EXPECT_EQ(FrameTime::TimeToFrameRound(c.time), c.frames) << c.time;
  // As a fixed-point number 0.15 is exactly 0.15, a little under 1.5 frames.
  EXPECT_EQ(FrameTime::TimeToFrameRound(IntFloat(0.15)), 1);
  EXPECT_EQ(FrameTime::TimeToFrameRound(IntFloat(0.25)), 2);
}

TEST_F(FrameTimeTest, FrameToTimeAndFutureFrames) {
  // Not a round trip with the ceiling: TimeToFrame takes this same 0.3f to 4.
  EXPECT_EQ(FrameTime::FrameToTime(3), 0.3f);
  EXPECT_EQ(FrameTime::FrameToTime(10), 1.0f);
  EXPECT_EQ(FrameTime::FrameToTime(0), 0.0f);
  FrameTime::frame = 120;
  EXPECT_EQ(FrameTime::FutureFrameRound(0.15f), 122);
  EXPECT_EQ(FrameTime::FutureFrameRound(IntFloat(0.15)), 121);
  EXPECT_EQ(FrameTime::FutureFrameRound(3.0f), 150);
}

TEST(FrameTimeBeforeAnyMatch, ZeroIntervalGivesDefinedResults) {
  ASSERT_EQ(FrameTime::interval, 0.0f);
  // A quotient over zero is infinite, or NaN for 0/0, and int32_t holds neither: the results are
  // the limit on the matching side, and 0.
  EXPECT_EQ(FrameTime::TimeToFrame(1.0f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(FrameTime::TimeToFrameRound(-1.0f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(FrameTime::TimeToFrame(0.0f), 0);
}

}  // namespace
