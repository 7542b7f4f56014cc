// What a hit, a heal and a death report to the members: the 3v3 statistics
// of both sides, and one death report per unit.
#include <gtest/gtest.h>

#include "actors/CombatFixture.h"
#include "match/stats/MatchStatistics.h"

namespace combat_test {
namespace {

IntFloat Value(Brain& brain, int type) { return brain.statistics().arr_check_value()[static_cast<size_t>(type)]; }

TEST_F(CombatTest, HitsOfTeamMatchesCountForBothMembersOnly) {
  brains[0].statistics().Setup(&brains[0]);
  brains[1].statistics().Setup(&brains[1]);
  Unit* a = SpawnUnit(UnitRow(1100), P(0, -20), 0, 1);
  Unit* b = SpawnUnit(UnitRow(1101), P(0, 0), 1, 2, IntFloat(500));
  b->AddDamage(a, IntFloat(20), Const::DamageType_Melee, false);
  EXPECT_EQ(Value(brains[0], MatchStatistics::value_type_add_damage_amount), IntFloat::zero) << "not a team match";

  match->SetMatchType(Const::MatchType_TeamMatch3v3);
  b->AddDamage(a, IntFloat(20), Const::DamageType_Melee, false);
  EXPECT_EQ(Value(brains[0], MatchStatistics::value_type_add_damage_amount), IntFloat(20));
  EXPECT_EQ(Value(brains[1], MatchStatistics::value_type_add_defence), IntFloat(20));
  // Damage from no attacker (a reused clone's late hit) counts for no one.
  b->AddDamage(nullptr, IntFloat(20), Const::DamageType_Melee, false);
  EXPECT_EQ(Value(brains[1], MatchStatistics::value_type_add_defence), IntFloat(20));
}

TEST_F(CombatTest, HealingStopsAtFullHealthAndCountsForTeamMatchesOnAnotherMembersActor) {
  Unit* u = SpawnUnit(UnitRow(1104), P(0, 0), 0, 1);
  u->SetHp(IntFloat(60));
  const int revision = u->revision();
  u->Heal(IntFloat(25));
  EXPECT_EQ(u->hp(), IntFloat(85));
  EXPECT_EQ(u->revision(), revision + 1);
  u->Heal(IntFloat(25));
  EXPECT_EQ(u->hp(), IntFloat(100)) << "never above full health";

  // What a healer reports, with no healer class needed: member 1 heals
  // member 0's unit.
  brains[0].statistics().Setup(&brains[0]);
  brains[1].statistics().Setup(&brains[1]);
  brains[1].AddStatistics_HealAmount(IntFloat(25), nullptr, u);
  EXPECT_EQ(Value(brains[1], MatchStatistics::value_type_add_heal_amount), IntFloat::zero) << "not a team match";
  match->SetMatchType(Const::MatchType_TeamMatch3v3);
  brains[1].AddStatistics_HealAmount(IntFloat(25), nullptr, u);
  EXPECT_EQ(Value(brains[1], MatchStatistics::value_type_add_heal_amount), IntFloat(25));
  brains[0].AddStatistics_HealAmount(IntFloat(25), nullptr, u);
  EXPECT_EQ(Value(brains[0], MatchStatistics::value_type_add_heal_amount), IntFloat::zero)
      << "healing one's own unit is no help to the team";
}

TEST_F(CombatTest, AUnitThatDiesIsReportedOnce) {
  Unit* a = SpawnUnit(UnitRow(1102), P(0, -20), 0, 1);
  Unit* b = SpawnUnit(UnitRow(1103), P(0, 0), 1, 2, IntFloat(30));
  b->AddDamage(a, IntFloat(50), Const::DamageType_Melee, false);
  EXPECT_TRUE(b->is_dead());
  b->AddDamage(a, IntFloat(50), Const::DamageType_Melee, false);
  Step(20);
  EXPECT_EQ(match->deaths, 1);
}

}  // namespace
}  // namespace combat_test
