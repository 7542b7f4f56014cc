// The paladin on the revealed 1v1 field: which heroes its strikes heal and
// when, two paladins on one hero, a returning paladin, and the check cycle
// that a battlefield empties between matches.
#include <gtest/gtest.h>

#include "actors/BattleServices.h"
#include "actors/UnitTypesFixture.h"
#include "actors/units/Hero.h"
#include "actors/units/melee/Paladin.h"
#include "engine/audio/AudioClip.h"
#include "refdata/actors/RefActorBasePower.h"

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

// Counts the heal sounds played and where.
class HealSounds : public BattleServices {
 public:
  void PlayEffectSound_Delayed(const std::shared_ptr<engine::AudioClip>& clip, Vector2f at, float) override {
    if (clip != nullptr && clip->name() == "sfx_paladin_heal_01") heard.push_back(at);
  }
  std::vector<Vector2f> heard;
};

// What the paladin shows: the reach marker of the viewer's side (blue on
// the player's own paladin, red on the other side's), the recovery aura
// scaled to the heal reach (param2 cells; the art is drawn for the
// template's "original_range" of 1), and "heal_01" at each hero a strike
// heals.
TEST_F(PaladinTest, TheReachMarkersTheRecoveryAuraAndTheHealSound) {
  HealSounds sounds;
  BattleServices::Install(&sounds);
  Rowed<NewPaladin>* own = SpawnPaladin(P(0, 0), 2);
  Rowed<NewPaladin>* other = SpawnTyped<NewPaladin>("Actor/paladin", Const::ActorID_Paladin, nullptr, P(0, 300), 1, 8);
  Rowed<Hero>* hero = HeroAt(2, 0, 3);
  Unit* target = Dummy(P(0, 8), 1, 7);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(other, nullptr);
  for (auto [paladin, shown] : {std::pair{own, 0}, std::pair{other, 1}}) {
    ASSERT_NE(paladin->reach_marker(0), nullptr);
    ASSERT_NE(paladin->reach_marker(1), nullptr);
    EXPECT_EQ(paladin->reach_marker(0)->activeSelf(), shown == 0);
    EXPECT_EQ(paladin->reach_marker(1)->activeSelf(), shown == 1);
    ASSERT_NE(paladin->recovery_aura_object(), nullptr);
    EXPECT_TRUE(paladin->recovery_aura_object()->activeSelf());
    const float reach = static_cast<float>(paladin->ref_base_power()->param2);
    ASSERT_GT(reach, 1.0f);
    EXPECT_FLOAT_EQ(paladin->recovery_aura_object()->transform().localScale().x, reach);
  }
  Step();
  own->Start_Attack(target);
  Step(6);
  EXPECT_GT(hero->hp(), IntFloat(50));
  ASSERT_EQ(sounds.heard.size(), 1u) << "one heal, one sound";
  EXPECT_EQ(sounds.heard[0], hero->VisualPosition());
  BattleServices::Install(nullptr);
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
