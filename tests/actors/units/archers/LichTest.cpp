// The liches on the revealed 1v1 field: one body per side (damage split
// among the visible liches, hidden ones left out), the idle auras of the
// link, a lich of a team without a group, and groups that a battlefield
// empties between matches.
#include <gtest/gtest.h>

#include <vector>

#include "actors/UnitTypesFixture.h"
#include "actors/units/archers/Lich.h"
#include "actors/units/archers/LichGroups.h"

namespace unit_types_test {
namespace {

using combat_test::P;

class LichTest : public UnitTypesTest {
 protected:
  LichTest() { Use<Lich>("Lich"); }
  Rowed<Lich>* SpawnLich(int team, int id, double x = 0) {
    return SpawnTyped<Lich>("Actor/lich", Const::ActorID_Lich, nullptr, P(x, -60.0 * team), team, id);
  }
  static void Hide(Rowed<Lich>* lich) {
    lich->AddBuffEffect(lich->team_type(), lich->id(), 77, Const::BuffType_Invisible, 100, IntFloat::one,
                        IntFloat::zero);
  }
};

TEST_F(LichTest, DamageIsSharedAmongTheVisibleLichesOfTheSide) {
  struct Case {
    int count;
    int hidden;  // index of a hidden lich, or -1
    int hit;     // index of the lich hit
    double damage;
    std::vector<double> hp_after;
  };
  int id = 10;
  for (const Case& c : {Case{2, -1, 0, 100, {50, 50}}, Case{3, 2, 0, 90, {55, 55, 100}},
                        Case{3, 2, 2, 90, {55, 55, 100}}, Case{1, -1, 0, 90, {10}}}) {
    std::vector<Rowed<Lich>*> liches;
    for (int i = 0; i < c.count; ++i) {
      liches.push_back(SpawnLich(0, id++, 20.0 * i));
      ASSERT_NE(liches.back(), nullptr);
    }
    if (c.hidden >= 0) Hide(liches[static_cast<size_t>(c.hidden)]);
    Step();
    const bool dead =
        liches[static_cast<size_t>(c.hit)]->AddDamage(nullptr, IntFloat(c.damage), Const::DamageType_Range, false);
    EXPECT_FALSE(dead);
    for (size_t i = 0; i < liches.size(); ++i) {
      EXPECT_EQ(liches[i]->hp(), IntFloat(c.hp_after[i])) << c.count << " liches, lich " << i << ", hit " << c.hit;
    }
    for (Rowed<Lich>* l : liches) field->RemoveActorNow(l);
  }
}

TEST_F(LichTest, TheOtherSideAndNeutralLichesKeepTheirOwnBodies) {
  Rowed<Lich>* a = SpawnLich(0, 2);
  Rowed<Lich>* enemy = SpawnLich(1, 3);
  Rowed<Lich>* n1 = SpawnLich(2, 4);
  Rowed<Lich>* n2 = SpawnLich(2, 5, 30);
  ASSERT_NE(n2, nullptr);
  a->AddDamage(nullptr, IntFloat(40), Const::DamageType_Melee, false);
  EXPECT_EQ(a->hp(), IntFloat(60));
  EXPECT_EQ(enemy->hp(), IntFloat(100));
  n1->AddDamage(nullptr, IntFloat(40), Const::DamageType_Melee, false);
  EXPECT_EQ(n1->hp(), IntFloat(60)) << "no group for a neutral: undivided";
  EXPECT_EQ(n2->hp(), IntFloat(100));
}

TEST_F(LichTest, AuraShowsWhileLinkedAndGoesWithTheLeavers) {
  Rowed<Lich>* a = SpawnLich(0, 2);
  EXPECT_FALSE(a->skill_idle_shown()) << "alone";
  Rowed<Lich>* b = SpawnLich(0, 3, 20);
  EXPECT_TRUE(a->skill_idle_shown());
  EXPECT_TRUE(b->skill_idle_shown());
  Rowed<Lich>* c = SpawnLich(0, 4, 40);
  // Each dies of its own share only (a whole hit would be split).
  c->AddDamage(nullptr, IntFloat(1000), Const::DamageType_Melee, true);
  EXPECT_FALSE(c->skill_idle_shown());
  EXPECT_TRUE(a->skill_idle_shown()) << "two are still linked";
  b->AddDamage(nullptr, IntFloat(1000), Const::DamageType_Melee, true);
  EXPECT_FALSE(a->skill_idle_shown()) << "the one left behind is alone";
  // The dead take no share any more.
  a->AddDamage(nullptr, IntFloat(30), Const::DamageType_Melee, false);
  EXPECT_EQ(a->hp(), IntFloat(70));
}

// Its corpse leaves at the end of the death clip (1 s), without a fade.
TEST_F(LichTest, TheCorpseLeavesAtTheEndOfItsDeathClip) {
  Rowed<Lich>* a = SpawnLich(0, 2);
  ASSERT_NE(a, nullptr);
  a->AddDamage(nullptr, IntFloat(1000), Const::DamageType_Melee, false);
  Step(9);
  EXPECT_NE(field->FindActor(0, 2), nullptr);
  Step();
  EXPECT_EQ(field->FindActor(0, 2), nullptr);
}

TEST_F(LichTest, TheBattlefieldEmptiesTheGroups) {
  SpawnLich(0, 2);
  SpawnLich(0, 3, 20);
  ASSERT_FALSE(field->lich_groups().empty());
  field->purgeField();
  EXPECT_TRUE(field->lich_groups().empty());
  Rowed<Lich>* fresh = SpawnLich(0, 4);
  ASSERT_NE(fresh, nullptr);
  fresh->AddDamage(nullptr, IntFloat(50), Const::DamageType_Melee, false);
  EXPECT_EQ(fresh->hp(), IntFloat(50)) << "no lich of the last match shares it";
}

}  // namespace
}  // namespace unit_types_test
