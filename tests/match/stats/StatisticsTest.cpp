// Member statistics: what each recording call counts, ranks within a team
// and the seeded choice of a team's best player.

#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/MatchTestActors.h"
#include "engine/scene/GameObject.h"
#include "match/stats/MatchStatistics.h"

namespace match_test {
namespace {

class StatisticsTest : public MatchFixture {
 public:
  void SetUp() override {
    MatchFixture::SetUp();
    for (auto& b : team) b.Reset(0);
  }
  // A null owner stands for an actor no member owns. The tests pass type 1 for halls and leave 2
  // for the others. The engine's object holds the component, so the reference is good only while
  // that object lives.
  RuleUnit& Actor(int32_t ref_id, MatchBrain* owner, int32_t type = 2) {
    auto* a = engine_->CreateGameObject("actor")->AddComponent<RuleUnit>();
    a->Set(ref_id, type, owner);
    return *a;
  }
  std::vector<MatchBrain*> Team() { return {&team[0], &team[1], &team[2]}; }
  MatchBrain team[3];
};

TEST_F(StatisticsTest, RecordingCallsCountForOwnedActorsOnly) {
  MatchStatistics& s = team[0].statistics();
  MatchBrain& mate = team[1];
  RuleUnit& mine = Actor(100, &team[0]);
  RuleUnit& mates = Actor(100, &mate);
  RuleUnit& hall = Actor(701, nullptr, 1);
  RuleUnit& minion = Actor(710, nullptr);
  struct Case {
    const char* name;
    std::function<void()> call;
    // The index into arr_check_value() that the call should change. The call is stored, not run,
    // so the loop can reset the sums before it.
    int32_t type;
    IntFloat expected;
  };
  // Seven tells an added amount apart from a kill, which counts as 1.
  const IntFloat v(7);
  // The hall and the minion both lack an owner and differ in type: buff damage of 7 to the minion
  // counts 7, to the hall 0. Healing is the other way round from damage: the member's own actor
  // gives 0, a mate's actor or the hall gives 7.
  const std::vector<Case> cases = {
      {"damage by own unit", [&] { s.AddDamage(v, &mine, &mates); }, 0, v},
      {"damage by a hall", [&] { s.AddDamage(v, &hall, &mine); }, 0, IntFloat::zero},
      {"buff damage to a hall", [&] { s.AddBuffDamage(v, &mine, &hall); }, 1, IntFloat::zero},
      {"buff damage to a minion", [&] { s.AddBuffDamage(v, &mine, &minion); }, 1, v},
      {"defence of a hall", [&] { s.AddDefence(v, &mates, &hall); }, 2, IntFloat::zero},
      {"heal of own deck actor", [&] { s.AddHealAmount(v, &mine, &mine); }, 3, IntFloat::zero},
      {"heal of a mate's actor", [&] { s.AddHealAmount(v, &mine, &mates); }, 3, v},
      {"heal of the team's hall", [&] { s.AddHealAmount(v, &mine, &hall); }, 3, v},
      {"buff defence", [&] { s.AddBuffDefence(v, &hall, &hall); }, 4, v},
      {"hero kill", [&] { s.AddKillHero(&mine, &mates); }, 5, IntFloat(1)},
      {"hero kill by a hall", [&] { s.AddKillHero(&hall, &mates); }, 5, IntFloat::zero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.ResetValue();
    c.call();
    EXPECT_EQ(s.arr_check_value()[static_cast<size_t>(c.type)], c.expected);
  }
  s.ResetValue();
  s.AddValue(6, v);  // past the sums: ignored
  s.AddValue(0, IntFloat(1));
  s.AddValue(1, IntFloat(2));
  s.AddValue(2, IntFloat(3));
  s.AddValue(3, IntFloat(4));
  s.AddValue(4, IntFloat(5));
  // Attack adds values 0 and 1, 1 + 2 = 3; defence adds values 2 to 4, 3 + 4 + 5 = 12. There are
  // three totals, 0 to 2, so asking for a fourth gives -1.
  EXPECT_EQ(s.total_attack_score(), IntFloat(3));
  EXPECT_EQ(s.total_defence_score(), IntFloat(12));
  EXPECT_EQ(s.getTotalValue(3), IntFloat(-1));
}

TEST_F(StatisticsTest, RanksCountTeammatesWithStrictlyLargerTotals) {
  team[0].statistics().AddValue(0, IntFloat(10));
  team[1].statistics().AddValue(0, IntFloat(30));
  team[2].statistics().AddValue(0, IntFloat(10));
  team[2].statistics().AddValue(5, IntFloat(1));
  MatchStatistics::SetMatchRank(Team());
  // A rank is 1 plus the number of teammates with a larger total. Attack totals 10, 30, 10 give 2,
  // 1, 2; defence is 0 for everyone, so all rank 1; the one hero kill puts team[2] first and the
  // others second.
  EXPECT_EQ(team[0].statistics().arr_ranks(), (std::array<int32_t, 3>{2, 1, 2}));
  EXPECT_EQ(team[1].statistics().arr_ranks(), (std::array<int32_t, 3>{1, 1, 2}));
  EXPECT_EQ(team[2].statistics().arr_ranks(), (std::array<int32_t, 3>{2, 1, 1}));
}

TEST_F(StatisticsTest, TheBestPlayerIsSeededByTheMatchIdAndTiesForHeroKillsGiveNoCandidate) {
  Start();
  auto pick = [&] {
    // The sums are cleared before each pick, so repeated picks differ in nothing but their draws.
    for (auto& b : team) b.statistics().ResetValue();
    return MatchStatistics::getTeamBestPlayer(Team());
  };
  // All equal: categories 0 and 1 choose by coin flips, category 2 has no
  // candidate; the same match id chooses the same every time.
  const auto first = pick();
  EXPECT_TRUE(first.first == 0 || first.first == 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pick(), first);
  // A member leading every category is chosen whatever the draws.
  for (auto& b : team) b.statistics().ResetValue();
  // Values 0, 2 and 5 feed attack, defence and hero kills in turn, so team[1] leads all three
  // alone. Only the member is compared, as the category may still depend on the draw.
  team[1].statistics().AddValue(0, IntFloat(50));
  team[1].statistics().AddValue(2, IntFloat(50));
  team[1].statistics().AddValue(5, IntFloat(1));
  EXPECT_EQ(MatchStatistics::getTeamBestPlayer(Team()).second, &team[1]);
  // Fewer than two members: a warning and the first one, attack.
  engine::LogCapture log;
  EXPECT_EQ(MatchStatistics::getTeamBestPlayer({&team[1]}), (std::pair<int32_t, MatchBrain*>{0, &team[1]}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "best player check member count error"));
}

}  // namespace
}  // namespace match_test
