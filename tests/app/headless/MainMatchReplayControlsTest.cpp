// The main job's match replayed at four times the speed with a pause on the
// way: several frames run in one engine tick and none while paused, and
// every frame's state still equals the live one. A fight with buildings,
// shots and a falling hall is where a step that read the engine's tick
// length instead of the fixed frame would part from the match.

#include <gtest/gtest.h>

#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/HostOptions.h"
#include "app/headless/ReplayStateHash.h"
#include "engine/log/Log.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/TimeScaleControl.h"
#include "replay/MatchManager_Replay.h"

namespace {

TEST(MainMatchReplayControls, SpeedFourAndAPauseChangeNoFrame) {
  engine::LogCapture quiet;
  const HostOptions host;
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.map_id = host.map_id;
  o.seed = host.seed;
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");

  MatchLogRecorder* recorder = MatchLogRecorder::Install();
  std::vector<uint64_t> live;  // index = frame - 1
  std::shared_ptr<MatchLog> log;
  {
    HeadlessMatch m(o, script);
    m.Run([&live](const HeadlessMatch& h) { live.push_back(ReplayStateHash(h.match())); });
    log = recorder->match_log_shared();
    // As the host does: a match stopped by its guard ends the log there.
    if (log != nullptr && log->elapsed_frame == 0) log->elapsed_frame = m.frame();
  }
  MatchLogRecorder::Uninstall();
  ASSERT_NE(log, nullptr);
  ASSERT_EQ(log->elapsed_frame, static_cast<int32_t>(live.size()));

  HeadlessReplayOptions ro;
  ro.data_folder = PROJECT_DATA_DIR;
  // The speed is process-wide: no other test may inherit it.
  struct ResetSpeed {
    ~ResetSpeed() { TimeScaleControl::reset(); }
  } reset_speed;
  HeadlessReplay r(ro, log);
  int32_t ticks = 0;
  int32_t paused_at = -1;
  while (!r.finished() && ticks < 10000) {
    if (ticks == 20) TimeScaleControl::setScale(1, 4.0f);
    if (ticks == 40) {
      r.replay().Pause(true);
      paused_at = r.frame();
    }
    if (ticks == 45) {
      EXPECT_EQ(r.frame(), paused_at) << "frames ran while paused";
      r.replay().Pause(false);
    }
    const int32_t before = r.frame();
    r.Step();
    ++ticks;
    if (r.frame() == before) continue;
    ASSERT_LE(static_cast<size_t>(r.frame()), live.size());
    ASSERT_EQ(ReplayStateHash(r.replay()), live[static_cast<size_t>(r.frame() - 1)])
        << "first difference at frame " << r.frame();
  }
  EXPECT_TRUE(r.replay().replay_finished());
  EXPECT_EQ(r.frame(), static_cast<int32_t>(live.size()));
  // Sped up: far fewer ticks than frames.
  EXPECT_LT(ticks, static_cast<int32_t>(live.size()) / 2);
  EXPECT_FLOAT_EQ(TimeScaleControl::getScale(1), 1.0f);  // the end resets the speed
}

}  // namespace
