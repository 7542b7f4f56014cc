// What the match report credits for a hit: the side that dealt it, for what
// it took of hit points and shield, even when its attacker has left the
// field before the hit lands; a hit that takes nothing is no hit.
#include <gtest/gtest.h>

#include "actors/CombatFixture.h"
#include "actors/projectiles/ProjectileContext.h"
#include "match/stats/MatchFieldRecord.h"
#include "match/stats/MatchStatistics.h"
#include "refdata/constants/ConstCodes.h"

namespace combat_test {
namespace {

class HitReportTest : public CombatTest {
 protected:
  const MatchFieldRecord& dealt() const { return brains[0].field_record(); }
  const MatchFieldRecord& taken() const { return brains[1].field_record(); }
};

TEST_F(HitReportTest, AHitCountsWhatItTookOfHitPointsAndShield) {
  Unit* attacker = SpawnUnit(UnitRow(901), P(0, -30), 0, 2);
  struct Case {
    const char* what;
    int hp, shield, hit;
    int hits;  // what the report counts
    int took;
  };
  const Case cases[] = {
      {"a plain hit", 100, 0, 30, 1, 30},
      {"a hit beyond the hit points takes what there was", 10, 0, 25, 1, 10},
      {"a hit of nothing is no hit", 100, 0, 0, 0, 0},
      {"a shield takes the whole of a hit that breaks it", 100, 30, 50, 1, 30},
      {"a shield hit that leaves some", 100, 30, 20, 1, 20},
  };
  int id = 10;
  for (const Case& c : cases) {
    const MatchFieldRecord before_dealt = dealt();
    const MatchFieldRecord before_taken = taken();
    Unit* victim = SpawnUnit(UnitRow(900), P(id * 3 - 60, 0), 1, id);
    ++id;
    victim->SetHp(IntFloat(c.hp));
    victim->SetShield(IntFloat(c.shield));
    victim->AddDamage(attacker, IntFloat(c.hit), Const::DamageType_Melee, false);
    EXPECT_EQ(dealt().hits_dealt - before_dealt.hits_dealt, c.hits) << c.what;
    EXPECT_EQ(dealt().damage_dealt - before_dealt.damage_dealt, IntFloat(c.took)) << c.what;
    EXPECT_EQ(taken().hits_taken - before_taken.hits_taken, c.hits) << c.what;
    EXPECT_EQ(taken().damage_taken - before_taken.damage_taken, IntFloat(c.took)) << c.what;
  }
  // A side's own actors are not its hits on the other side.
  Unit* own = SpawnUnit(UnitRow(902), P(40, 40), 0, 3);
  own->AddDamage(attacker, IntFloat(10), Const::DamageType_Melee, false);
  EXPECT_EQ(dealt().hits_dealt, 4);
  EXPECT_EQ(brains[0].field_record().hits_taken, 0);
}

TEST_F(HitReportTest, AHitThatLandsAfterItsAttackerLeftIsStillItsSides) {
  Unit* victim = SpawnUnit(UnitRow(910), P(0, 0), 1, 1);
  Unit* attacker = SpawnUnit(UnitRow(911), P(0, -30), 0, 2);
  victim->ReserveDamage(attacker, IntFloat(40), 2, Const::DamageType_Melee);
  // The attacker leaves and its pooled object comes back as another actor:
  // the rules see no attacker, the report still sees the side.
  field->RemoveActorNow(attacker);
  Unit* reused = SpawnUnit(UnitRow(911), P(0, -30), 1, 99);
  ASSERT_EQ(reused, attacker);
  Step(3);
  EXPECT_EQ(victim->hp(), IntFloat(60));
  EXPECT_EQ(victim->last_attacked_actor, nullptr);
  EXPECT_EQ(dealt().hits_dealt, 1);
  EXPECT_EQ(dealt().damage_dealt, IntFloat(40));
  EXPECT_EQ(taken().damage_taken, dealt().damage_dealt);
}

// The team match's damage shares credit the side too.
TEST_F(HitReportTest, AHitLandingAfterItsAttackerLeftCountsInTheTeamMatchsShares) {
  match->SetMatchType(Const::MatchType_TeamMatch3v3);
  Unit* victim = SpawnUnit(UnitRow(930), P(0, 0), 1, 1);
  Unit* attacker = SpawnUnit(UnitRow(931), P(0, -30), 0, 2);
  victim->ReserveDamage(attacker, IntFloat(25), 2, Const::DamageType_Melee);
  field->RemoveActorNow(attacker);
  Step(3);
  const auto& dealt_shares = brains[0].statistics().arr_check_value();
  const auto& taken_shares = brains[1].statistics().arr_check_value();
  EXPECT_EQ(dealt_shares[MatchStatistics::value_type_add_damage_amount], IntFloat(25));
  EXPECT_EQ(taken_shares[MatchStatistics::value_type_add_defence], IntFloat(25));
}

TEST_F(HitReportTest, AShotKeepsItsShootersSideForItsHits) {
  Unit* shooter = SpawnUnit(UnitRow(920), P(0, -30), 0, 2);
  Unit* target = SpawnUnit(UnitRow(921), P(0, 0), 1, 1);
  ProjectileContext* ctx = ProjectileContext::Create(shooter, target);
  field->RemoveActorNow(shooter);
  EXPECT_EQ(ctx->live_shooter(), nullptr);
  EXPECT_EQ(ctx->credit.brain, &brains[0]);
  ctx->Delete();
}

}  // namespace
}  // namespace combat_test
