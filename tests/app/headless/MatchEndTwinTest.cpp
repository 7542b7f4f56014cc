// Whole seeded matches to their end, each played twice: one the player's
// opening wins by bringing the computer's town hall down, one where nobody
// plays runs out its time and ends in sudden death as the halls burn. The
// two runs of each must agree at every frame and end alike.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessMatchResult.h"
#include "app/scripted/MatchScript.h"
#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "support/StateHashReport.h"

namespace {

struct Trace {
  std::vector<uint64_t> hashes;  // after frame 1, 2, ...
  HeadlessMatchResult result;
  int32_t sudden_death_from = -1;  // the first frame in sudden death
};

// `computer_thinks` off: the computer keeps its rules but decides nothing.
Trace Play(uint32_t seed, const MatchScript& script, const std::function<void(HeadlessMatch&)>& after = {},
           bool computer_thinks = true) {
  engine::LogCapture quiet;
  HeadlessMatchOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.seed = seed;
  HeadlessMatch match(options, script);
  static_cast<MatchBrain_AI&>(match.computer()).set_process_ai(computer_thinks);
  Trace t;
  match.Run([&t](const HeadlessMatch& m) {
    t.hashes.push_back(m.hash());
    if (t.sudden_death_from < 0 && m.match().sudden_death_mode()) t.sudden_death_from = m.frame();
  });
  t.result = ResultOf(match);
  if (after) after(match);
  return t;
}

void ExpectTwins(const Trace& a, const Trace& b) {
  const std::optional<size_t> at = lockstep_test::FirstDifference(a.hashes, b.hashes);
  EXPECT_FALSE(at) << "the runs part at frame " << (at ? *at + 1 : 0);
  EXPECT_EQ(a.result.reason, b.result.reason);
  EXPECT_EQ(a.result.winner_team, b.result.winner_team);
  EXPECT_EQ(a.result.final_frame, b.result.final_frame);
}

const MatchScript& Opening() {
  static const MatchScript s = LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  return s;
}

// After the end the stand-in's answers lead to the match's clean-up, which
// takes the player's play previews away with it.
void ExpectPreviewsGoWithTheCleanUp(HeadlessMatch& m) {
  MatchBrain& player = m.player();
  MatchCard* card = player.card_deck()->FindCard(100);
  ASSERT_NE(card, nullptr);
  player.CreateWaitSpawnActor(*card, IntVector2(12, 14), RVO::Vector2(), RVO::Vector2());
  ASSERT_FALSE(player.wait_spawn_list().empty());
  for (int i = 0; i < 10 && !m.match().match_end_ack_second(); ++i) m.Step();
  ASSERT_TRUE(m.match().match_end_ack_second().has_value());
  EXPECT_TRUE(player.wait_spawn_list().empty());
}

TEST(MatchEndTwinTest, AFallenHallEndsTheMatchAloneAndAlikeInBothRuns) {
  const Trace first = Play(5, Opening(), ExpectPreviewsGoWithTheCleanUp);
  ASSERT_TRUE(first.result.ended) << first.result.reason;
  EXPECT_EQ(first.result.reason, "town hall destroyed");
  EXPECT_EQ(first.sudden_death_from, -1);
  EXPECT_EQ(static_cast<int32_t>(first.hashes.size()), first.result.final_frame);
  const Trace second = Play(5, Opening());
  ExpectTwins(first, second);
}

TEST(MatchEndTwinTest, AMatchNobodyPlaysEndsInSuddenDeathAlikeInBothRuns) {
  MatchScript idle = Opening();
  idle.events.clear();
  const Trace first = Play(9, idle, {}, false);
  ASSERT_TRUE(first.result.ended) << first.result.reason;
  // The regular time ran out (240 s): sudden death took over.
  EXPECT_EQ(first.sudden_death_from, 2400);
  EXPECT_GT(first.result.final_frame, 2400);
  const Trace second = Play(9, idle, {}, false);
  ExpectTwins(first, second);
}

}  // namespace
