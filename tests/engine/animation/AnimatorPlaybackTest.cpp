// A playing clip sends its events by name at their times; playing again
// starts over, and a handler that hands its object back ends the play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/animation/Animator.h"

namespace {

class EventLog : public engine::Component {
 public:
  std::vector<std::string> got;
  bool hide_on_end = false;
  void OnMark(int value) { got.push_back("mark " + std::to_string(value)); }
  void OnEnd() {
    got.push_back("end");
    if (hide_on_end) gameObject()->SetActive(false);
  }
};

class AnimatorPlaybackTest : public ::testing::Test {
 protected:
  AnimatorPlaybackTest() : engine(Options()) {}
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  void SetUp() override {
    static const bool registered = [] {
      auto& r = engine::MessageRegistry::Instance();
      r.Register<EventLog, int>("OnMark", &EventLog::OnMark);
      r.Register<EventLog>("OnEnd", &EventLog::OnEnd);
      return true;
    }();
    (void)registered;
    object = engine.CreateGameObject("Animated");
    animator = object->AddComponent<engine::Animator>();
    animator->set_clips({{"Show", 1.0f, {{0.0f, "OnMark", 0}, {0.5f, "OnMark", 5}, {1.0f, "OnEnd", 0}}}});
    log = object->AddComponent<EventLog>();
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / 0.1 + 0.5); ++i) engine.Tick(0.1);
  }

  engine::ManualClock clock;
  engine::Engine engine;
  engine::GameObject* object = nullptr;
  engine::Animator* animator = nullptr;
  EventLog* log = nullptr;
};

TEST_F(AnimatorPlaybackTest, EventsArriveByNameAtTheirTimesAndTheClipHoldsAtItsEnd) {
  animator->Play("Show");
  EXPECT_EQ(log->got, (std::vector<std::string>{"mark 0"}));  // time 0 on starting
  Seconds(0.4);
  EXPECT_EQ(log->got.size(), 1u);
  Seconds(0.2);
  EXPECT_EQ(log->got.back(), "mark 5");
  Seconds(1.0);
  EXPECT_EQ(log->got, (std::vector<std::string>{"mark 0", "mark 5", "end"}));
  EXPECT_FLOAT_EQ(animator->stateTime(), 1.0f);
  Seconds(1.0);
  EXPECT_EQ(log->got.size(), 3u);  // played once
}

TEST_F(AnimatorPlaybackTest, PlayingAgainStartsOverAndRebindStops) {
  animator->Play("Show");
  Seconds(0.8);
  animator->Play("Show");
  EXPECT_EQ(animator->stateTime(), 0.0f);
  Seconds(0.8);
  EXPECT_EQ(log->got, (std::vector<std::string>{"mark 0", "mark 5", "mark 0", "mark 5"}));
  animator->Rebind();
  Seconds(1.0);
  EXPECT_EQ(log->got.size(), 4u);
  // Half speed: the mark at 0.5 s comes after a second.
  animator->set_speed(0.5f);
  animator->Play("Show");
  Seconds(0.9);
  EXPECT_EQ(log->got.size(), 5u);
  Seconds(0.2);
  EXPECT_EQ(log->got.back(), "mark 5");
}

TEST_F(AnimatorPlaybackTest, TheDefaultStatePlaysWhenEnabledAndAHandlerMayEndThePlay) {
  animator->set_clips({{"Show", 1.0f, {{1.0f, "OnEnd", 0}, {1.0f, "OnMark", 9}}}});
  animator->set_default_state("Show");
  log->hide_on_end = true;
  object->SetActive(false);
  object->SetActive(true);
  Seconds(1.1);
  EXPECT_EQ(log->got, (std::vector<std::string>{"end"}));  // the mark after it is not sent
  object->SetActive(true);
  Seconds(1.1);
  EXPECT_EQ(log->got, (std::vector<std::string>{"end", "end"}));
}

TEST_F(AnimatorPlaybackTest, AStateWithoutAClipPlaysNothing) {
  animator->Play("Idle");
  Seconds(1.0);
  EXPECT_EQ(animator->current_state(), "Idle");
  EXPECT_EQ(animator->stateTime(), 0.0f);
  EXPECT_TRUE(log->got.empty());
}

// A state played at a normalised time on the base layer jumps there without
// sending the events it passes; an upper layer keeps its own state, time
// and weight (0 until set), and the base layer weighs 1.
TEST_F(AnimatorPlaybackTest, AStatePlayedAtATimeJumpsThereAndUpperLayersKeepTheirOwn) {
  animator->Play("Show", 0, 0.6f);
  EXPECT_EQ(animator->current_state(), "Show");
  EXPECT_NEAR(animator->stateTime(), 0.6f, 1e-5);
  EXPECT_TRUE(log->got.empty());
  Seconds(0.5);
  EXPECT_EQ(log->got, (std::vector<std::string>{"end"}));

  EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
  EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
  animator->SetLayerWeight(1, 0.75f);
  animator->Play("Scale_End", 1, 10.0f);
  EXPECT_EQ(animator->GetLayerWeight(1), 0.75f);
  EXPECT_EQ(animator->layer_state(1), "Scale_End");
  EXPECT_EQ(animator->layer_normalized_time(1), 10.0f);
  EXPECT_EQ(animator->layer_state(2), "");
  EXPECT_EQ(animator->current_state(), "Show");  // the base layer is left as it plays
}

}  // namespace
