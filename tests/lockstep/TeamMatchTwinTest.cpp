// The host's team match on the team map (the scripted player as team 0's
// main, five computers): it plays to a result, two runs of a seed agree at
// every frame whatever another match left in the pools, and its log
// replays to the match at every frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LockstepFixture.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/ReplayStateHash.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/MatchManager.h"
#include "replay/MatchManager_Replay.h"
#include "refdata/constants/ConstCodes.h"

namespace lockstep_test {
namespace {

constexpr int32_t kTeamMap = 300;

const MatchScript& TeamScript() {
  static const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt");
  return script;
}

HeadlessMatchOptions TeamOptions(uint32_t seed) {
  HeadlessMatchOptions o = Options(seed, 0);
  o.map_id = kTeamMap;
  return o;
}

struct PlayedTeamMatch {
  std::vector<uint64_t> hashes;  // index = frame; [0] before the first frame
  std::shared_ptr<MatchLog> log;
  HeadlessMatchResult result;
};

PlayedTeamMatch PlayLogged(uint32_t seed) {
  engine::LogCapture quiet;
  PlayedTeamMatch played;
  MatchLogRecorder* recorder = MatchLogRecorder::Install();
  {
    HeadlessMatch match(TeamOptions(seed), TeamScript());
    EXPECT_TRUE(match.team());
    EXPECT_EQ(match.match().match_type(), Const::MatchType_TeamMatch3v3);
    // Six members: the player alone thinks with the script, the rest are
    // computers; the opponent is team 1's main.
    EXPECT_EQ(match.match().brains().size(), 6u);
    int32_t computers = 0;
    for (const MatchBrain* brain : match.match().brains()) computers += brain->is_ai();
    EXPECT_EQ(computers, 5);
    EXPECT_EQ(match.player().member_id(), 0);
    EXPECT_EQ(match.player().user_data().role_type, 0);
    EXPECT_EQ(match.computer().team_type(), 1);
    EXPECT_EQ(match.computer().user_data().role_type, 0);
    auto keep = [&played](const HeadlessMatch& m) { played.hashes.push_back(ReplayStateHash(m.match())); };
    keep(match);
    match.Run(keep);
    played.result = ResultOf(match);
    played.log = recorder->match_log_shared();
    if (played.log->elapsed_frame == 0) played.log->elapsed_frame = match.frame();
  }
  MatchLogRecorder::Uninstall();
  return played;
}

// The first frame whose replayed state differs from the live one; -1 when
// every frame agrees and the replay ends where the match did.
int32_t FirstReplayDifference(const PlayedTeamMatch& played) {
  engine::LogCapture quiet;
  HeadlessReplayOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  HeadlessReplay replay(options, played.log);
  int32_t first = -1;
  auto compare = [&](const HeadlessReplay& r) {
    const auto frame = static_cast<size_t>(r.frame());
    if (first < 0 && (frame >= played.hashes.size() || ReplayStateHash(r.replay()) != played.hashes[frame])) {
      first = r.frame();
    }
  };
  compare(replay);
  replay.Run(compare);
  if (first < 0 && replay.frame() + 1 != static_cast<int32_t>(played.hashes.size())) first = replay.frame() + 1;
  return first;
}

TEST(TeamMatchTwinTest, SeedsPlayToAResultRepeatAndReplayAtEveryFrame) {
  for (uint32_t seed : {1u, 3u, 19u}) {
    SCOPED_TRACE(seed);
    const PlayedTeamMatch first = PlayLogged(seed);
    EXPECT_TRUE(first.result.ended) << first.result.reason;
    EXPECT_NE(first.result.winner_team, -1) << first.result.reason;
    EXPECT_EQ(FirstReplayDifference(first), -1);
    // A 1v1 between the twins: the pools come back with another past.
    PlayRecorded(Options(seed + 40, 300), false);
    const PlayedTeamMatch second = PlayLogged(seed);
    EXPECT_EQ(FirstDifference(first.hashes, second.hashes), std::nullopt);
  }
}

}  // namespace
}  // namespace lockstep_test
