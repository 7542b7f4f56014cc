/*
 * Tests the watch that MainControl runs over the platform's video capture, which polls for the
 * capture state and passes it on to the recording indicators, the record button and the music
 * check. A script of answers feeds the polls while the tests advance game time frame by frame. The
 * watch ends on an error, five seconds after the overlay was last seen, or at a limit if it never
 * was, and it can move to another engine and back.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/CaptureViews.h"
#include "app/MainControl.h"
#include "engine/log/Log.h"
#include "app/platform/PlatformFixture.h"

namespace {

using platform::CaptureAnswer;
using platform::CaptureState;
using platform::CaptureStatus;
using platform::VideoCapture;

class CaptureWatchTest : public platform_test::PlatformFixture {
 protected:
  CaptureWatchTest() {
    root_ = engine_.CreateGameObject("MainControl")->AddComponent<MainControl>();
    CaptureViews& views = CaptureViews::current();
    views.set_recording_indicator = [this](int screen, bool shown) { indicators_[screen] = shown; };
    views.screen_active = [](int) { return true; };
    views.show_record_btn = [this](bool shown) { record_btn_ = shown; };
    views.check_n_play_bgm = [this] { ++bgm_checks_; };
  }
  // The view callbacks capture this fixture, so they are replaced before it goes away.
  ~CaptureWatchTest() override { CaptureViews::current() = CaptureViews{}; }

  static CaptureAnswer Answer(bool capturing, bool visible, bool paused = false) {
    return CaptureAnswer{CaptureStatus::Success, CaptureState{capturing, visible, paused}};
  }
  // Runs frames of 1/60 s for `seconds` of game time.
  void Run(double seconds) {
    // The product is cut to whole frames: 0.2 s gives 12 frames and 1.2 s gives 72.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Drain(1);
    }
  }

  MainControl* root_ = nullptr;
  std::map<int, bool> indicators_;
  // Stays empty until the button callback runs, which separates "never told" from "told to hide".
  std::optional<bool> record_btn_;
  int bgm_checks_ = 0;
};

TEST_F(CaptureWatchTest, RecordingShowsTheIndicatorsAndHidesTheRecordButton) {
  VideoCapture::script() = {Answer(true, true)};
  root_->CheckGoogleVideoCaptureState();
  Run(0.2);
  EXPECT_EQ(indicators_, (std::map<int, bool>{{0, true}, {1, true}, {2, true}}));
  EXPECT_EQ(record_btn_, false);
  EXPECT_GE(bgm_checks_, 1);
}

TEST_F(CaptureWatchTest, OverlayClosedWithoutRecordingEndsFiveSecondsAfterItWasLastSeen) {
  VideoCapture::script() = {Answer(false, true), Answer(false, true)};
  root_->CheckGoogleVideoCaptureState();
  Run(1.2);
  ASSERT_TRUE(root_->capture_watch_running());
  // Gone from here on: the watch keeps polling until 5 s have passed.
  Run(4.0);
  // 5.2 s have passed since the start, but the second scripted answer still saw the overlay at a
  // later poll, so the five seconds counted from there are not over. The further 2 s below bring
  // the total to 7.2 and end the watch.
  EXPECT_TRUE(root_->capture_watch_running());
  EXPECT_EQ(indicators_, (std::map<int, bool>{{0, false}, {1, false}, {2, false}}));
  EXPECT_EQ(record_btn_, true);
  Run(2.0);
  EXPECT_FALSE(root_->capture_watch_running());
}

TEST_F(CaptureWatchTest, AnErrorEndsTheWatchAndAStatelessOneLeavesTheButton) {
  engine::LogCapture log;
  VideoCapture::script() = {CaptureAnswer{CaptureStatus::NotAuthorized, std::nullopt}};
  root_->CheckGoogleVideoCaptureState();
  Run(1.0);
  EXPECT_FALSE(root_->capture_watch_running());
  // The error answer carries no capture state, so there is nothing to derive the button from and
  // its callback must not run.
  EXPECT_FALSE(record_btn_.has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "---- Error: NotAuthorized"));
}

TEST_F(CaptureWatchTest, OneWatchAtATimeAndOneThatNeverSeesTheOverlayEndsAtItsLimit) {
  PlatformSettings::current().capture_watch_limit_seconds = 3.0f;
  // The overlay is never seen: without the limit this would poll for ever.
  root_->CheckGoogleVideoCaptureState();
  root_->CheckGoogleVideoCaptureState();
  Run(1.0);
  // A second watch started by the repeated call would add its own polls and push the number above
  // this bound.
  EXPECT_LE(VideoCapture::questions(), 3);
  // Brings the total to 4 s, past the 3 s limit. The question count taken afterwards must then
  // stand still.
  Run(3.0);
  EXPECT_FALSE(root_->capture_watch_running());
  int asked = VideoCapture::questions();
  Run(2.0);
  EXPECT_EQ(VideoCapture::questions(), asked);

  // A recording that runs past the limit keeps its watch and indicators.
  for (int i = 0; i < 20; ++i) VideoCapture::script().push_back(Answer(true, true));
  root_->CheckGoogleVideoCaptureState();
  Run(6.0);
  EXPECT_TRUE(root_->capture_watch_running());
  EXPECT_EQ(indicators_, (std::map<int, bool>{{0, true}, {1, true}, {2, true}}));
}

// A battle on an engine of its own carries the watch while the root's
// engine waits: its ticks alone poll, drain the answers and run the watch's
// clock; once the battle's engine goes, the root's ticks poll again.
TEST_F(CaptureWatchTest, ABattleOnItsOwnEngineCarriesTheWatchAndHandsItBack) {
  // Ticks the given engine alone, so the root's engine stands still while the battle runs.
  const auto tick = [](engine::Engine& engine, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Tick(1.0 / 60.0);
  };
  for (const bool ends_in_battle : {true, false}) {
    SCOPED_TRACE(ends_in_battle ? "the watch ends in the battle" : "the battle ends first");
    VideoCapture::Reset();
    VideoCapture::script() = {Answer(true, true)};
    root_->CheckGoogleVideoCaptureState();
    Run(0.2);
    ASSERT_EQ(indicators_[1], true);
    {
      // Declared ahead of the engine that holds a pointer to it, so it is destroyed after that
      // engine.
      engine::ManualClock battle_clock;
      engine::EngineOptions options;
      options.clock = &battle_clock;
      engine::Engine battle(options);
      // The first answer continues the recording and the second ends it, which makes the indicator
      // drop a sign that the battle's ticks did the polling.
      VideoCapture::script() = {Answer(true, true), Answer(false, false)};
      root_->CarryCaptureWatch(battle);
      tick(battle, 1.2);
      EXPECT_EQ(indicators_[1], false) << "the battle's polls answered";
      // 1.2 + 6.0 s exceeds the five seconds after the overlay was last seen, so the watch ends
      // here; 1.2 + 1.0 s does not, and the watch outlives the battle.
      tick(battle, ends_in_battle ? 6.0 : 1.0);
      EXPECT_EQ(root_->capture_watch_running(), !ends_in_battle);
    }
    if (ends_in_battle) continue;
    const int asked = VideoCapture::questions();
    // Long enough for the five seconds to run out on the root's engine, wherever the count stood
    // at the handover.
    Run(7.0);
    EXPECT_GT(VideoCapture::questions(), asked) << "the root polls again";
    EXPECT_FALSE(root_->capture_watch_running());
  }
}

}  // namespace
