// A timeline's signals reach its receiver in order once the scaled playing
// time gets to them; a raised time scale fast-forwards them, a receiver may
// stop the play, and a timeline without signals plays on until stopped.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

namespace {

class TimelineSignalsTest : public ::testing::Test {
 protected:
  TimelineSignalsTest() : engine(Options()) {}
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  void SetUp() override {
    timeline = engine.CreateGameObject("Timeline")->AddComponent<engine::PlayableDirector>();
    timeline->signals = {{0.2f, 1}, {0.5f, 2}, {1.0f, 3}};
    timeline->on_signal = [this](int index) {
      got.push_back(index);
      if (index == stop_at) timeline->Stop();
    };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(0.1);
  }

  engine::ManualClock clock;
  engine::Engine engine;
  engine::PlayableDirector* timeline = nullptr;
  std::vector<int> got;
  int stop_at = -1;
};

TEST_F(TimelineSignalsTest, SignalsArriveInOrderAtTheirTimesAndThePlayEndsAfterTheLast) {
  timeline->Play();
  Frames(3);
  EXPECT_EQ(got, (std::vector<int>{1}));
  Frames(3);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
  Frames(5);
  EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(timeline->playing());
  timeline->Play();
  Frames(11);
  EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 1, 2, 3})) << "a play starts over";
}

TEST_F(TimelineSignalsTest, ARaisedTimeScaleFastForwardsAndAReceiverMayStopThePlay) {
  stop_at = 2;
  engine.time().setTimeScale(100.0f);
  timeline->Play();
  // Half a second of signals in two frames of a tenth (a frame's game time
  // is capped by the engine's maximum delta).
  Frames(2);
  EXPECT_EQ(got, (std::vector<int>{1, 2})) << "the signals after the stop wait";
  EXPECT_FALSE(timeline->playing());
  Frames(3);
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(TimelineSignalsTest, ATimelineWithoutSignalsPlaysOnUntilStopped) {
  timeline->signals.clear();
  timeline->Play();
  Frames(50);
  EXPECT_TRUE(timeline->playing());
  timeline->Stop();
  EXPECT_FALSE(timeline->playing());
}

}  // namespace
