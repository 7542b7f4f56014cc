// The computer at each difficulty: it fields units and hurts the player's
// side, and its match's log, replayed as either member on a new engine,
// equals the live match at every frame (in the state a replay can compare),
// though the live match ran on an engine whose pools another match had
// churned.

#include <gtest/gtest.h>

#include <memory>

#include "LockstepFixture.h"
#include "actors/BaseActor.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/KeptEngine.h"
#include "app/headless/ReplayStateHash.h"
#include "field/Field.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "replay/MatchManager_Replay.h"

namespace lockstep_test {
namespace {

struct LiveRun {
  RecordedRun run;
  std::shared_ptr<MatchLog> log;
  bool computer_units = false;
  bool player_hurt = false;
};

LiveRun PlayLive(KeptEngine& kept, int32_t difficulty) {
  engine::LogCapture quiet;
  MatchLogRecorder* recorder = MatchLogRecorder::Install();
  HeadlessMatchOptions options = Options(21, 1800);
  options.bot_difficulty = difficulty;
  LiveRun live;
  {
    HeadlessMatch match(kept, options, SampleScript());
    match.Run([&live](const HeadlessMatch& m) {
      live.run.hashes.push_back(ReplayStateHash(m.match()));
      const Field* field = Field::instance();
      for (const BaseActor* actor : field->GetActorList(1)) live.computer_units |= actor->is_character();
      for (const BaseActor* actor : field->GetActorList(0)) live.player_hurt |= actor->hp() < actor->hp_max();
    });
    live.log = recorder->match_log_shared();
    if (live.log != nullptr && live.log->elapsed_frame == 0) live.log->elapsed_frame = match.frame();
  }
  MatchLogRecorder::Uninstall();
  return live;
}

RecordedRun Replay(const std::shared_ptr<MatchLog>& log, int32_t viewer_member) {
  engine::LogCapture quiet;
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.viewer_user_id = 0;
  o.viewer_member = viewer_member;
  HeadlessReplay r(o, log);
  RecordedRun run;
  r.Run([&run](const HeadlessReplay& h) { run.hashes.push_back(ReplayStateHash(h.replay())); });
  return run;
}

TEST(DifficultyTest, EachDifficultyFightsAndItsLogReplaysAsEitherMember) {
  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, Options(12, 900), false);  // churns the pools
  for (int32_t difficulty : {0, 1, 2}) {
    LiveRun live = PlayLive(kept, difficulty);
    ASSERT_NE(live.log, nullptr) << difficulty;
    EXPECT_TRUE(live.computer_units) << difficulty;
    EXPECT_TRUE(live.player_hurt) << difficulty;
    for (int32_t viewer : {0, 1}) {
      EXPECT_EQ(Disagreement(live.run, Replay(live.log, viewer)), "") << difficulty << " as member " << viewer;
    }
  }
}

}  // namespace
}  // namespace lockstep_test
