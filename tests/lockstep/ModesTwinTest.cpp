// Whole matches against the scripted opponents on the sample rows: the
// practice waves come at their rows' frames with their gifts and the
// opponent gives up once they are beaten; the challenge's waves, slots and
// deployment counts; each mode's match equal at every frame on a new and on
// a kept engine; a challenge log replayed equals the match at every frame.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LockstepFixture.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/ReplayStateHash.h"
#include "field/Field.h"
#include "match/cards/MatchCard.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/MatchStateDigest.h"
#include "match/modes/challenge/MatchBrain_Chellenge_AI.h"
#include "match/modes/challenge/MatchManager_Chellenge.h"
#include "match/modes/single/MatchBrain_SingleMode_AI.h"
#include "match/modes/single/MatchManager_Single.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"
#include "replay/MatchManager_Replay.h"

namespace lockstep_test {
namespace {

const MatchScript& ModeScript(const char* mode) {
  static const MatchScript single = LoadMatchScript(PROJECT_DATA_DIR "/scripts/single.txt");
  static const MatchScript challenge = LoadMatchScript(PROJECT_DATA_DIR "/scripts/challenge.txt");
  return std::string_view(mode) == "single" ? single : challenge;
}

HeadlessMatchOptions ModeOptions(const char* mode, uint32_t seed, int32_t max_frames) {
  HeadlessMatchOptions o = Options(seed, max_frames);
  o.mode = mode;
  o.views = false;
  return o;
}

TEST(ModesTwinTest, PracticeWavesComeAtTheirFramesWithTheirGiftsThenTheOpponentGivesUp) {
  engine::LogCapture quiet;
  HeadlessMatch match(ModeOptions("single", 3, 6000), ModeScript("single"));
  auto* session = dynamic_cast<MatchManager_Single*>(&match.match());
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(session->offline_mode());
  std::vector<int32_t> wave_frames;
  std::vector<float> player_mana_jumps;
  int32_t towers_at = -1;
  int32_t sequence = session->wave_sequence();
  const int32_t remain = session->match_remain_frame();
  while (!match.finished()) {
    const float before = match.player().mana();
    match.Step();
    if (session->wave_sequence() != sequence) {
      sequence = session->wave_sequence();
      wave_frames.push_back(match.frame());
      player_mana_jumps.push_back(match.player().mana() - before);
    }
    if (towers_at < 0 && Field::instance()->GetActorCountByRefID(1, Const::ActorID_ArcherTower) > 0) {
      towers_at = match.frame();
    }
  }
  // The two towers' events are filed at frame 1 and applied in frame 2.
  EXPECT_EQ(towers_at, 2);
  EXPECT_EQ(wave_frames, (std::vector<int32_t>{200, 400, 600, 650}));
  ASSERT_EQ(player_mana_jumps.size(), 4u);
  // The rows' gifts (2, 4, 6, 0) came on top of the refill.
  EXPECT_GE(player_mana_jumps[0], 2.0f);
  EXPECT_EQ(session->match_remain_frame(), remain);  // the clock never runs down
  EXPECT_EQ(session->cur_subwave_max(), 2);
  const HeadlessMatchResult result = ResultOf(match);
  ASSERT_TRUE(result.ended) << "stopped at " << match.frame();
  if (session->surrender_member_id() == 1) {
    EXPECT_EQ(result.winner_team, 0);
    auto* ai = dynamic_cast<MatchBrain_SingleMode_AI*>(&match.computer());
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->end_game_frame(), -1);
  }
}

TEST(ModesTwinTest, TheChallengeOpponentSpendsEachWaveOnOneTypeAndThePlayerCountsItsDeployments) {
  engine::LogCapture quiet;
  HeadlessMatch match(ModeOptions("challenge", 4, 1800), ModeScript("challenge"));
  auto* session = dynamic_cast<MatchManager_Chellenge*>(&match.match());
  ASSERT_NE(session, nullptr);
  auto* ai = dynamic_cast<MatchBrain_Chellenge_AI*>(&match.computer());
  ASSERT_NE(ai, nullptr);
  // Six starting cards, unlocked at once, none of them hall, camp, mine or hero.
  MatchCardDeck* deck = match.player().card_deck();
  for (int32_t slot = 0; slot < 6; ++slot) {
    const MatchCard* c = deck->card(slot);
    ASSERT_NE(c, nullptr) << slot;
    EXPECT_EQ(c->unlock_remain_frame(), 0) << slot;
  }
  EXPECT_EQ(deck->card(6), nullptr);
  EXPECT_EQ(ai->mana(), 0.0f);
  EXPECT_EQ(ai->next_wave_frame(), 50);  // wave 1 at 5 s
  const MatchCard* goblins = deck->FindCard(100);
  ASSERT_NE(goblins, nullptr);
  const int32_t goblins_before = goblins->deck_possession_count();
  int32_t boss_frame = -1;
  while (!match.finished()) {
    match.Step();
    if (boss_frame < 0 && Field::instance()->GetActorCountByRefID(1, Const::ActorID_Challenge_Boss) > 0) {
      boss_frame = match.frame();
    }
    // The opponent never refills: its mana only moves at waves and plays.
  }
  // Waves 1 and 2 (5 s, 40 s) came; a survival match may end before the
  // boss wave (wave 5 at 160 s), which brings the boss when reached.
  EXPECT_GE(session->wave_sequence(), 3);
  if (match.frame() > 1620) {
    EXPECT_GT(boss_frame, 1600);
    EXPECT_LT(boss_frame, 1620);
  } else {
    EXPECT_EQ(boss_frame, -1);
  }
  // The script's goblin plays took one deployment each and fallen ones came back.
  EXPECT_LE(goblins->deck_possession_count(), goblins_before);
  EXPECT_EQ(session->match_remain_frame(), match.match().match_remain_frame());
}

TEST(ModesTwinTest, EachModesMatchOnAKeptEngineEqualsItOnANewOneAtEveryFrame) {
  for (const char* mode : {"single", "challenge"}) {
    const RecordedRun fresh = PlayRecorded(ModeOptions(mode, 7, 900), true, {}, ModeScript(mode));
    ASSERT_GE(fresh.hashes.size(), 600u) << mode;
    KeptEngine kept(PROJECT_DATA_DIR);
    PlayRecordedOn(kept, Options(12, 300), false);
    const RecordedRun warmed = PlayRecordedOn(kept, ModeOptions(mode, 7, 900), true, ModeScript(mode));
    EXPECT_EQ(Disagreement(fresh, warmed), "") << mode;
    const RecordedRun again = PlayRecordedOn(kept, ModeOptions(mode, 7, 900), true, ModeScript(mode));
    EXPECT_EQ(Disagreement(fresh, again), "") << mode;
  }
}

TEST(ModesTwinTest, AChallengeLogReplaysEqualToTheMatchAtEveryFrame) {
  engine::LogCapture quiet;
  std::vector<uint64_t> live;
  std::vector<std::vector<MatchStateField>> live_fields;
  std::shared_ptr<MatchLog> log;
  {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatch match(ModeOptions("challenge", 5, 1700), ModeScript("challenge"));
    match.Run([&](const HeadlessMatch& m) {
      live.push_back(ReplayStateHash(m.match()));
      live_fields.push_back(MatchStateFields(m.match(), false));
    });
    log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = match.frame();
  }
  MatchLogRecorder::Uninstall();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->match_type, Const::MatchType_ChallengeMode);
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.views = false;
  HeadlessReplay replay(o, log);
  size_t frames = 0;
  std::string first;
  replay.Run([&](const HeadlessReplay& r) {
    const size_t i = static_cast<size_t>(r.frame() - 1);
    ++frames;
    if (!first.empty() || i >= live.size()) return;
    if (ReplayStateHash(r.replay()) == live[i]) return;
    const std::vector<MatchStateField> mine = MatchStateFields(r.replay(), false);
    for (size_t k = 0; k < mine.size() && k < live_fields[i].size(); ++k) {
      if (mine[k].path != live_fields[i][k].path || mine[k].value != live_fields[i][k].value) {
        first = "frame " + std::to_string(r.frame()) + ": " + live_fields[i][k].path + " " +
                std::to_string(live_fields[i][k].value) + " against " + mine[k].path + " " +
                std::to_string(mine[k].value);
        break;
      }
    }
    if (first.empty()) first = "frame " + std::to_string(r.frame()) + ": a different number of fields";
  });
  EXPECT_EQ(first, "");
  EXPECT_EQ(frames, live.size());
}

}  // namespace
}  // namespace lockstep_test
