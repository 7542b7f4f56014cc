// A scripted match that builds mines and units, goes to tier 2, gathers and
// returns, with the computer building on its side too, played twice: once
// as an ordinary ranked match, where only the local player's builders are
// drawn, once as a rookie battle, where both members' builders are. The
// builder figures are pictures only, so both runs must agree at every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "actors/BaseActor.h"
#include "actors/units/Blacksmith.h"
#include "app/headless/HeadlessMatch.h"
#include "app/scripted/MatchScript.h"
#include "app/scripted/ScriptedPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/services/MatchPlayerData.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstMatch.h"
#include "support/StateHashReport.h"

namespace {

constexpr int32_t kRookieGroup = GameConst::Trophy::League::LeagueGroup::rookie_group;

class League final : public MatchPlayerData {
 public:
  explicit League(int32_t group) : group_(group) { Install(this); }
  ~League() override { Install(nullptr); }
  int32_t cur_league_group_id() const override { return group_; }

 private:
  int32_t group_;
};

struct Trace {
  std::vector<uint64_t> hashes;  // after frame 1, 2, ...
  std::array<int32_t, 2> most_builders{};
  bool player_returned = false;
  int32_t player_tier = 0;
  int32_t player_mines = 0;
  int32_t computer_mines = 0;
};

const MatchScript& Script(const char* name) {
  static const MatchScript player = LoadMatchScript(TEST_DATA_DIR "/scripts/build_return_gather.txt");
  static const MatchScript computer = LoadMatchScript(TEST_DATA_DIR "/scripts/build_return_gather_computer.txt");
  return name[0] == 'p' ? player : computer;
}

// The builder figures drawn now, by team: made under the battlefield.
std::array<int32_t, 2> BuildersShown() {
  std::array<int32_t, 2> n{};
  engine::GameObject& root = *Field::instance()->gameObject();
  for (int i = 0; i < root.childCount(); ++i) {
    auto* b = root.GetChild(i)->GetComponent<Blacksmith>();
    if (b != nullptr && b->enabled() && root.GetChild(i)->activeSelf() && (b->team_type() & ~1) == 0) {
      ++n[static_cast<size_t>(b->team_type())];
    }
  }
  return n;
}

Trace Play(bool rookie) {
  engine::LogCapture quiet;
  League league(rookie ? kRookieGroup : kRookieGroup + 1);
  HeadlessMatchOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.seed = 7;
  options.max_frames = 800;
  options.match_type = Const::MatchType_Normal;
  HeadlessMatch match(options, Script("player"));
  ValidateMatchScript(Script("computer"), Const::GridCountX, Const::GridCountY);  // once the data is loaded
  EXPECT_EQ(match.match().is_rookie_battle(), rookie);
  ScriptedPlayer computer(Script("computer"));
  // The script plays the computer's side: its own decisions stay off.
  static_cast<MatchBrain_AI&>(match.computer()).set_process_ai(false);
  Trace t;
  match.Run([&](HeadlessMatch& m) {
    t.hashes.push_back(m.hash());
    const std::array<int32_t, 2> shown = BuildersShown();
    for (size_t team = 0; team < 2; ++team) t.most_builders[team] = std::max(t.most_builders[team], shown[team]);
    for (BaseActor* a : Field::instance()->GetActorList(0)) t.player_returned |= a->is_returning();
    t.player_mines = std::max(t.player_mines, m.player().mine_count());
    t.computer_mines = std::max(t.computer_mines, m.computer().mine_count());
    // The computer's scripted inputs go with the next step, as the player's do.
    computer.GiveDueInputs(m.match(), m.computer());
  });
  t.player_tier = match.player().tier();
  return t;
}

TEST(RookieTwinMatchTest, BuildersShownOnBothSidesChangeNothingOfTheMatch) {
  const Trace ranked = Play(false);
  const Trace rookie = Play(true);
  // The script did what it says.
  EXPECT_GE(ranked.player_mines, 1);
  EXPECT_GE(ranked.computer_mines, 1);
  EXPECT_EQ(ranked.player_tier, 2);
  EXPECT_TRUE(ranked.player_returned);
  // Who sees which builders.
  EXPECT_GE(ranked.most_builders[0], 1);
  EXPECT_EQ(ranked.most_builders[1], 0);
  EXPECT_GE(rookie.most_builders[0], 1);
  EXPECT_GE(rookie.most_builders[1], 1);
  // And the match is the same, frame by frame.
  ASSERT_EQ(ranked.hashes.size(), 800u);
  const std::optional<size_t> at = lockstep_test::FirstDifference(ranked.hashes, rookie.hashes);
  EXPECT_FALSE(at) << "the runs part at frame " << (at ? *at + 1 : 0);
}

}  // namespace
