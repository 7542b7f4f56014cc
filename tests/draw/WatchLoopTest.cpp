// How often a watched match steps, on a manual clock: a second of clock
// time is ten steps times the speed, none while paused, one per single-step,
// and a stalled clock never bursts past the cap.

#include "engine/draw/WatchLoop.h"

#include <gtest/gtest.h>

namespace {

// Steps over `seconds` of clock in frames of 1/60 s, from `start`.
int StepsOver(engine::WatchLoop& loop, double start, double seconds) {
  int steps = 0;
  for (int i = 1; i <= static_cast<int>(seconds * 60); ++i) steps += loop.Due(start + i / 60.0);
  return steps;
}

TEST(WatchLoopTest, ASecondStepsTenTimesTheSpeed) {
  for (int speed : {1, 2, 4, 8}) {
    engine::WatchLoop loop(0.1);
    while (loop.speed() < speed) loop.Faster();
    EXPECT_EQ(loop.Due(100.0), 0) << "the first call starts the clock";
    EXPECT_EQ(StepsOver(loop, 100.0, 1.0), 10 * speed) << "speed " << speed;
  }
  engine::WatchLoop loop(0.1);
  for (int i = 0; i < 5; ++i) loop.Faster();
  EXPECT_EQ(loop.speed(), engine::WatchLoop::kMaxSpeed);
  for (int i = 0; i < 5; ++i) loop.Slower();
  EXPECT_EQ(loop.speed(), 1);
}

TEST(WatchLoopTest, PausedNoneAndOnePerSingleStep) {
  engine::WatchLoop loop(0.1);
  loop.Due(0.0);
  loop.TogglePause();
  EXPECT_EQ(StepsOver(loop, 0.0, 2.0), 0);
  loop.StepOnce();
  EXPECT_EQ(loop.Due(2.5), 1);
  EXPECT_EQ(loop.Due(3.0), 0);
  loop.TogglePause();
  EXPECT_EQ(StepsOver(loop, 3.0, 1.0), 10) << "the pause is not caught up";
  loop.StepOnce();
  EXPECT_TRUE(loop.paused()) << "a single step pauses a running loop";
  EXPECT_EQ(loop.Due(4.5), 1);
}

TEST(WatchLoopTest, AStalledClockIsNotCaughtUpInABurst) {
  engine::WatchLoop loop(0.1);
  loop.Due(0.0);
  EXPECT_EQ(loop.Due(60.0), engine::WatchLoop::kMaxStepsPerCall);
  EXPECT_EQ(loop.Due(60.05), 0);
  EXPECT_EQ(loop.Due(60.1), 1);
}

}  // namespace
