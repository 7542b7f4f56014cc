// The paladin on the revealed 1v1 field: which heroes its strikes heal and
// when, two paladins on one hero, a returning paladin, and the check cycle
// that a battlefield empties between matches.
#include <gtest/gtest.h>

#include "actors/UnitTypesFixture.h"
#include "actors/units/Hero.h"
#include "actors/units/melee/Paladin.h"

namespace unit_types_test {
namespace {

using combat_test::P;

class PaladinTest : public UnitTypesTest {
 protected:
  PaladinTest() {
    Use<NewPaladin>("NewPaladin");
    Use<Hero>("Hero_Zoro");  // the plain hero on the sample hero template
  }
  Rowed<NewPaladin>* SpawnPaladin(Vector2 pos, int id) {
    return SpawnTyped<NewPaladin>("Actor/paladin", Const::ActorID_Paladin, nullptr, pos, 0, id, IntFloat(300),
                                  IntFloat(20));
  }
  // A hero of `team` `cells` cell heights from the origin, at 50 of 100.
  Rowed<Hero>* HeroAt(double cells, int team, int id) {
    const Vector2 at(IntFloat(-20), BaseActor::_grid_size.y * IntFloat(cells));
    auto* h = SpawnTyped<Hero>("Actor/hero_zoro", Const::ActorID_Hero_Zoro, nullptr, at, team, id);
    if (h != nullptr) h->UpdateCurrentHp(IntFloat(50));
    return h;
  }
};

// Param2 = 3 cells of reach (plus the paladin's radius), param1 = 0.5 of the
// attack power 20 per hit: 10 at the frame the hit lands; heroes out of
// reach, enemy heroes and plain units get nothing; the strike itself
// reserves what a one-hit strike of the walking fighter does.
TEST_F(PaladinTest, AStrikeHealsTheOwnHeroesInReachWhenTheHitLands) {
  Rowed<NewPaladin>* paladin = SpawnPaladin(P(0, 0), 2);
  Rowed<Hero>* near = HeroAt(2, 0, 3);
  Rowed<Hero>* far = HeroAt(6, 0, 4);
  Rowed<Hero>* enemy = HeroAt(1, 1, 5);
  Unit* ally = Dummy(P(10, 10), 0, 6, IntFloat(1000));
  ally->SetHp(IntFloat(500));
  Unit* target = Dummy(P(0, 8), 1, 7);
  ASSERT_NE(paladin, nullptr);
  ASSERT_NE(near, nullptr);
  Step();
  EXPECT_TRUE(paladin->give_heal());
  paladin->Start_Attack(target);
  EXPECT_EQ(target->predicted_damage(), IntFloat(20));
  const int lands = FrameTime::TimeToFrameRound(paladin->hit_delay_times()[0]);
  Step(lands);
  EXPECT_EQ(near->hp(), IntFloat(50)) << "not before the hit lands";
  Step();
  EXPECT_EQ(near->hp(), IntFloat(60));
  EXPECT_EQ(far->hp(), IntFloat(50));
  EXPECT_EQ(enemy->hp(), IntFloat(50));
  EXPECT_EQ(ally->hp(), IntFloat(500));
}

TEST_F(PaladinTest, TwoPaladinsHealOneHeroTwice) {
  Rowed<NewPaladin>* a = SpawnPaladin(P(0, 0), 2);
  Rowed<NewPaladin>* b = SpawnPaladin(P(15, 0), 3);
  Rowed<Hero>* hero = HeroAt(1, 0, 4);
  Unit* target = Dummy(P(0, 8), 1, 7);
  ASSERT_NE(b, nullptr);
  Step();
  a->Start_Attack(target);
  b->Start_Attack(target);
  Step(6);
  EXPECT_EQ(hero->hp(), IntFloat(70));
}

// A paladin that has started to return heals no hero from its next check on.
TEST_F(PaladinTest, AReturningPaladinHealsNoMore) {
  Rowed<NewPaladin>* paladin = SpawnPaladin(P(0, 0), 2);
  Rowed<Hero>* hero = HeroAt(1, 0, 3);
  Unit* target = Dummy(P(0, 8), 1, 7);
  SpawnHall(P(0, -200), 0, 9);
  ASSERT_NE(paladin, nullptr);
  paladin->StartCommand_Return(100);
  EXPECT_TRUE(paladin->not_heal());
  Step();
  EXPECT_FALSE(paladin->give_heal());
  paladin->Start_Attack(target);
  Step(6);
  EXPECT_EQ(hero->hp(), IntFloat(50));
}

// A cycle still open when the battlefield is emptied does not reach the
// next match.
TEST_F(PaladinTest, TheBattlefieldEmptiesAnOpenCycle) {
  Rowed<NewPaladin>* a = SpawnPaladin(P(0, 0), 2);
  SpawnPaladin(P(15, 0), 3);
  HeroAt(1, 0, 4);
  Step();
  a->doStep();  // one of two checks: the cycle stays open
  EXPECT_EQ(field->paladin_heal_cycle().team(0).check_count, 1);
  field->purgeField();
  EXPECT_TRUE(field->paladin_heal_cycle().empty());
}

}  // namespace
}  // namespace unit_types_test
