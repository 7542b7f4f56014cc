// Melee unit types on the revealed 1v1 field: the golem's break-up, the
// challenge boss's reduction against ranged attackers, the castle NPC.
#include <gtest/gtest.h>

#include "actors/UnitTypesFixture.h"
#include "actors/units/melee/MeleeUnits.h"
#include "field/navigation/NavMesh2D.h"

namespace unit_types_test {
namespace {

using combat_test::P;

class TestBoss : public ChallengeBoss {
 public:
  TestBoss() = default;
  TestBoss(const TestBoss& other) : ChallengeBoss(other) {}
  void SetDecrease(IntFloat v) { _attack_range_decrease = v; }
  void SetShield(IntFloat v) { _shield = v; }
};

class MeleeUnitsTest : public UnitTypesTest {
 protected:
  MeleeUnitsTest() {
    Use<Golem>("Golem");
    Use<TestBoss>("ChallengeBoss");
    Use<CastleNpc>("CastleNpc");
    for (const char* name : {"ChallengeBoss", "CastleNpc"}) {
      engine.templates().Create(std::string("Actor/test_") + name)->AddComponent<ActorData>()->set_actor_class(name);
    }
  }

  std::vector<BaseActor*> Pieces(int team, int ref_id) const {
    std::vector<BaseActor*> out;
    for (BaseActor* a : field->GetActorList(team)) {
      if (a->ref_id() == ref_id) out.push_back(a);
    }
    return out;
  }

  // The golem of the sample row falls at pos: where its pieces stand.
  std::vector<RVO::Vector2> BreakUpAt(Vector2 pos, int id) {
    auto* golem = SpawnTyped<Golem>("Actor/golem", Const::ActorID_Golem, nullptr, pos, 0, id);
    EXPECT_NE(golem, nullptr);
    if (golem == nullptr) return {};
    golem->Start_Dead(nullptr);
    std::vector<RVO::Vector2> at;
    for (BaseActor* piece : Pieces(0, Const::ActorID_Goblin)) {
      EXPECT_TRUE(piece->no_population());
      at.push_back(piece->Position());
    }
    return at;
  }
};

// The sample golem breaks into three goblins around the point where it
// fell (on the mesh), none counting against population; its own generator
// places them, so the same golem falls the same way again.
TEST_F(MeleeUnitsTest, AGolemBreaksIntoItsPiecesAroundWhereItFell) {
  const Vector2 at = P(60, 120);
  const std::vector<RVO::Vector2> first = BreakUpAt(at, 7);
  ASSERT_EQ(first.size(), 3u);
  for (RVO::Vector2 p : first) {
    EXPECT_LT(RVO::RVOMath::abs(p - at), IntFloat(40)) << "around the golem, not around the field's origin";
    NavMesh2D_Triangle* tri = nullptr;
    RVO::Vector2 safe;
    EXPECT_TRUE(field->nav_mesh().FindClosestSafePosition(p, tri, safe));
    EXPECT_EQ(safe, p);
  }
  while (!field->actors().empty()) field->RemoveActorNow(field->actors().back());
  EXPECT_EQ(BreakUpAt(at, 7), first);
}

TEST_F(MeleeUnitsTest, AGolemWithoutPiecesLeavesNothing) {
  RefActor* row = UnitRow(990);  // no power row: no pieces named
  auto* golem = SpawnTyped<Golem>("Actor/golem", 990, row, P(0, 0), 0, 2);
  ASSERT_NE(golem, nullptr);
  golem->Start_Dead(nullptr);
  EXPECT_TRUE(Pieces(0, Const::ActorID_Goblin).empty());
}

// 0.25 less from ranged attackers (not from the dragon rider, which strikes
// in melee), in the prediction as in the hit; a shield takes the whole hit.
TEST_F(MeleeUnitsTest, TheChallengeBossTakesLessFromRangedAttackers) {
  struct Case {
    int attacker_row;
    double attack_range;
    double shield;
    double hp_after, shield_after, predicted;
  };
  int id = 10;
  for (Case c : {Case{10, 6.5, 0, 925, 0, 75}, Case{102, 4.5, 0, 925, 0, 75},
                 Case{Const::ActorID_DragonRider, 3.0, 0, 900, 0, 100}, Case{101, 0.0, 0, 900, 0, 100},
                 Case{102, 4.5, 150, 1000, 50, 75}}) {
    RefActor* boss_row = UnitRow(Const::ActorID_Challenge_Boss);
    boss_row->sight_range = IntFloat::zero;
    auto* boss = SpawnTyped<TestBoss>("Actor/test_ChallengeBoss", boss_row->id, boss_row, P(0, 0), 1, id, IntFloat(1000));
    ASSERT_NE(boss, nullptr);
    boss->SetDecrease(IntFloat(0.25));
    if (c.shield > 0) boss->SetShield(IntFloat(c.shield));
    RefActor* row = UnitRow(c.attacker_row, IntFloat(c.attack_range));
    row->sight_range = IntFloat::zero;
    Unit* attacker = SpawnUnit(row, P(0, -40), 0, id + 1);
    boss->ReserveDamage(attacker, IntFloat(100), 2, Const::DamageType_Melee);
    EXPECT_EQ(boss->predicted_damage(), IntFloat(c.predicted)) << c.attacker_row;
    Step(3);
    EXPECT_EQ(boss->hp(), IntFloat(c.hp_after)) << c.attacker_row;
    EXPECT_EQ(boss->shield(), IntFloat(c.shield_after)) << c.attacker_row;
    EXPECT_EQ(boss->predicted_damage(), IntFloat::zero) << c.attacker_row << ": prediction and hit agree";
    field->RemoveActorNow(boss);
    field->RemoveActorNow(attacker);
    id += 2;
  }
}

TEST_F(MeleeUnitsTest, AShotGivenBackWholeAfterItsShooterLeftNeverLeavesTheBossAlive) {
  RefActor* boss_row = UnitRow(Const::ActorID_Challenge_Boss);
  auto* boss = SpawnTyped<TestBoss>("Actor/test_ChallengeBoss", boss_row->id, boss_row, P(0, 0), 1, 2, IntFloat(1000));
  ASSERT_NE(boss, nullptr);
  boss->SetDecrease(IntFloat(0.25));
  Unit* archer = SpawnUnit(UnitRow(102, IntFloat(4.5)), P(0, -40), 0, 3);
  boss->Add_predicted_damage(IntFloat(100), archer);
  boss->Subtract_predicted_damage(IntFloat(100), nullptr);
  EXPECT_EQ(boss->predicted_damage(), IntFloat::zero);
}

TEST_F(MeleeUnitsTest, ACastleNpcTakesNoPopulationAndNoPartInTheCrowd) {
  RefActor* row = UnitRow(991);
  auto* npc = SpawnTyped<CastleNpc>("Actor/test_CastleNpc", 991, row, P(0, 0), 0, 2);
  ASSERT_NE(npc, nullptr);
  EXPECT_TRUE(npc->no_population());
  EXPECT_TRUE(npc->is_none_rvo());
}

}  // namespace
}  // namespace unit_types_test
