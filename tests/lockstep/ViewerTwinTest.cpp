// Each viewer's client must compute the same match: one log replayed from
// the first member's side on a new engine and from the second's on a kept
// engine other matches have used gives equal state hashes at every frame.
// Whatever a client shows by its own side (the other side's arrow looks,
// its own colours and sounds) stays out of the match.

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
  o.viewer_user_id = 0;  // no member is this user's: the member below views
  o.viewer_member = member;
  return o;
}

TEST(ViewerTwinTest, OneLogReplayedFromEachSideGivesEqualHashesAtEveryFrame) {
  engine::LogCapture quiet;
  std::shared_ptr<MatchLog> log;
  {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatch live(Options(5, 900), SampleScript());
    live.Run([](const HeadlessMatch&) {});
    log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = live.frame();
  }
  MatchLogRecorder::Uninstall();

  RecordedRun first_side;
  {
    HeadlessReplay r(ViewerOptions(0), log);
    EXPECT_EQ(r.replay().player()->member_id(), 0);
    first_side = RecordReplay(r);
  }
  ASSERT_GT(first_side.hashes.size(), 300u);

  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, Options(12, 600), false);
  HeadlessReplay r(kept, ViewerOptions(1), log);
  EXPECT_EQ(r.replay().player()->member_id(), 1);
  EXPECT_EQ(Disagreement(first_side, RecordReplay(r)), "");
}

}  // namespace
}  // namespace lockstep_test
