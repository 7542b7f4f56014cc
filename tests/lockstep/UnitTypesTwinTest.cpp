// The match that fields the second set of unit types (shared bodies, beams,
// chained shots, fire cones, freezing bursts) computes the same from either
// side: one log replayed from the first member's side on a new engine and
// from the second's on a kept engine other matches have used gives equal
// state hashes at every frame.

#include <gtest/gtest.h>

#include <memory>

#include "LockstepFixture.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/KeptEngine.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "replay/MatchManager_Replay.h"

namespace lockstep_test {
namespace {

RecordedRun RecordReplay(HeadlessReplay& r) {
  RecordedRun run;
  r.Run([&run](const HeadlessReplay& h) {
    run.hashes.push_back(h.hash());
    run.snapshots.push_back(TakeSnapshot(h.replay()));
  });
  return run;
}

HeadlessReplayOptions ViewerOptions(int32_t member) {
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.viewer_user_id = 0;
  o.viewer_member = member;
  return o;
}

TEST(UnitTypesTwinTest, TheSecondUnitTypesReplayAlikeFromEachSide) {
  engine::LogCapture quiet;
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/units_two.txt");
  std::shared_ptr<MatchLog> log;
  {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatch live(Options(7, 900), script);
    live.Run([](const HeadlessMatch&) {});
    log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = live.frame();
  }
  MatchLogRecorder::Uninstall();

  RecordedRun first_side;
  {
    HeadlessReplay r(ViewerOptions(0), log);
    first_side = RecordReplay(r);
  }
  ASSERT_GT(first_side.hashes.size(), 300u);

  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, Options(12, 600), false);
  HeadlessReplay r(kept, ViewerOptions(1), log);
  EXPECT_EQ(Disagreement(first_side, RecordReplay(r)), "");
}

}  // namespace
}  // namespace lockstep_test
