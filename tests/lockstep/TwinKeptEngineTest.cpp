// A match on a kept engine, whose pools, templates and engine-wide objects
// have carried other matches before, computes the same bits at every frame
// as the same match on a new engine; so does a replay.

#include <gtest/gtest.h>

#include <memory>

#include "LockstepFixture.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/KeptEngine.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "replay/MatchManager_Replay.h"

namespace lockstep_test {
namespace {

const MatchScript& LongMatch() {
  static const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_match.txt");
  return script;
}

// The building-heavy whole match, fresh, then on one kept engine after
// another opening, and again on it after itself (the pools then hold just
// what this match's peaks need, as in the match benchmark).
TEST(KeptEngineTwinTest, TheWholeMatchOnAKeptEngineEqualsItOnANewOneAtEveryFrame) {
  const RecordedRun fresh = PlayRecorded(Options(9, 2400), true, {}, LongMatch());
  ASSERT_GE(fresh.hashes.size(), 1400u);
  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, Options(12, 900), false);
  const RecordedRun after_other = PlayRecordedOn(kept, Options(9, 2400), true, LongMatch());
  EXPECT_EQ(Disagreement(fresh, after_other), "");
  const RecordedRun after_itself = PlayRecordedOn(kept, Options(9, 2400), true, LongMatch());
  EXPECT_EQ(Disagreement(fresh, after_itself), "");
  EXPECT_EQ(kept.runs(), 3);
}

RecordedRun RecordReplay(HeadlessReplay& r) {
  RecordedRun run;
  r.Run([&run](const HeadlessReplay& h) {
    run.hashes.push_back(h.hash());
    run.snapshots.push_back(TakeSnapshot(h.replay()));
  });
  return run;
}

// The log of a live match on the kept engine, replayed on a new engine and
// then on the kept one the live match warmed.
TEST(KeptEngineTwinTest, AReplayOnAKeptEngineEqualsItOnANewOneAtEveryFrame) {
  engine::LogCapture quiet;
  KeptEngine kept(PROJECT_DATA_DIR);
  std::shared_ptr<MatchLog> log;
  {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatch live(kept, Options(9, 1400), LongMatch());
    live.Run([](const HeadlessMatch&) {});
    log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = live.frame();
  }
  MatchLogRecorder::Uninstall();
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  RecordedRun fresh;
  {
    HeadlessReplay r(o, log);
    fresh = RecordReplay(r);
  }
  ASSERT_EQ(fresh.hashes.size(), 1400u);
  HeadlessReplay r(kept, o, log);
  EXPECT_EQ(Disagreement(fresh, RecordReplay(r)), "");
}

// A kept engine, gone, leaves nothing behind in the process: a match on a
// new engine after it repeats the same match played before it.
TEST(KeptEngineTwinTest, AMatchOnANewEngineIsTheSameBeforeAndAfterAKeptEngine) {
  const RecordedRun before = PlayRecorded(Options(5, 514), true);
  {
    KeptEngine kept(PROJECT_DATA_DIR);
    PlayRecordedOn(kept, Options(12, 900), false);
    PlayRecordedOn(kept, Options(9, 2400), false, LongMatch());
  }
  EXPECT_EQ(Disagreement(before, PlayRecorded(Options(5, 514), true)), "");
}

}  // namespace
}  // namespace lockstep_test
