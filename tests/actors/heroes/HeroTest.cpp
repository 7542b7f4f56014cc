// What every hero shares, on the 1v1 field: hit points kept as a share over
// a tier-up, life steal under the arousal power, the archer hero's split
// arrows and the champion's skill buff.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/UnitTypesFixture.h"
#include "actors/heroes/Hero_Archer.h"
#include "actors/spells/UpgradeTypeActor.h"
#include "actors/templates/ActorData.h"
#include "engine/audio/AudioSource.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefHeroSkill.h"
#include "userdata/match/BattleCardItem.h"

namespace unit_types_test {
namespace {

using combat_test::P;

class HeroTest : public UnitTypesTest {
 protected:
  // The base classes on sample hero templates (whose own classes add skills).
  HeroTest() {
    Use<Hero>("Hero_Zoro");
    Use<Hero_Archer>("Hero_Verodi");
  }

  // A hero of the sample row ref_id on its sample template, its hit points
  // and attack power the test's.
  template <class T>
  Rowed<T>* SpawnHero(int ref_id, Vector2 pos, int team, int id, IntFloat hp = IntFloat(100),
                      IntFloat attack = IntFloat(10)) {
    const RefActor* row = RefActor::GetActor(ref_id, false);
    return SpawnTyped<T>("Actor/" + row->actor_data, ref_id, nullptr, pos, team, id, hp, attack);
  }

  // The hero card of the deck, in the field.
  MatchCard_Hero& HeroCard(int team, int ref_id) {
    hero_cards.push_back(std::make_unique<MatchCard_Hero>(&decks[team], -1, BattleCardItem(ref_id, 1, 0)));
    hero_cards.back()->OnSpawn();
    return *hero_cards.back();
  }

  std::vector<std::unique_ptr<MatchCard_Hero>> hero_cards;
};

TEST_F(HeroTest, AHeroKeepsItsHitPointShareOverATierUp) {
  struct Case {
    double hp_before;
    bool dead;
    double hp_after;
  };
  // 55 of 100 is 0.55 of 200; 0.4 of 100 rounds to 0.00, yet a living hero
  // keeps 1; a dead hero stays as it is.
  int id = 2;
  for (Case c : {Case{55, false, 110}, Case{0.4, false, 1}, Case{0, true, 0}}) {
    auto* hero = SpawnHero<Hero>(1002, P(0, 0), 0, id++);
    ASSERT_NE(hero, nullptr);
    hero->UpdateCurrentHp(IntFloat(c.hp_before));
    if (c.dead) hero->Start_Dead(nullptr);
    static_cast<actors_test::TestCard*>(hero->match_card())->hp = IntFloat(200);
    hero->OnTownHallUpgraded();
    EXPECT_EQ(hero->hp(), IntFloat(c.hp_after)) << c.hp_before;
  }
}

TEST_F(HeroTest, AHeroNeverCountsAgainstPopulation) {
  auto* hero = SpawnHero<Hero>(1002, P(0, 0), 0, 2);
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->no_population());
  EXPECT_TRUE(hero->can_gather());
}

// The arousal power's param2 of each hit's damage comes back, up to the
// maximum; stunned and invisible together (not either alone) stop it.
TEST_F(HeroTest, LifeStealNeedsTheArousalAndStopsOnlyWhenStunnedAndInvisible) {
  RefActorBasePower power;
  power.param2 = IntFloat(0.5);
  struct Case {
    bool arousal, stunned, invisible;
    double hp_before, hp_after;
  };
  int id = 2;
  for (Case c : {Case{false, false, false, 50, 50}, Case{true, false, false, 50, 60}, Case{true, false, false, 95, 100},
                 Case{true, true, false, 50, 60}, Case{true, false, true, 50, 60}, Case{true, true, true, 50, 50}}) {
    auto* hero = SpawnHero<Hero>(1002, P(30.0 * id, 0), 0, id);
    ASSERT_NE(hero, nullptr);
    MatchCard_Hero& card = HeroCard(0, 1002);
    if (c.arousal) card.SetArousal(&power, nullptr);
    hero->OnHeroSpawn(&card, IntFloat(c.hp_before));
    if (c.stunned) hero->AddBuffEffect(1, 9, 801, Const::BuffType_Stun, 50, IntFloat::one, IntFloat::zero);
    if (c.invisible) hero->AddBuffEffect(0, 9, 802, Const::BuffType_Invisible, 50, IntFloat::one, IntFloat::zero);
    hero->buffs().RecalcBuffParams();
    hero->RecalcStats();
    hero->HpGain(IntFloat(20));
    EXPECT_EQ(hero->hp(), IntFloat(c.hp_after)) << c.arousal << c.stunned << c.invisible << " from " << c.hp_before;
    ++id;
  }
}

// Each life steal under the arousal lets its actor (the blood-gem ring)
// play its "blood" sound; without the arousal's visuals there is none.
TEST_F(HeroTest, LifeStealPlaysTheArousalActorsBloodSound) {
  Use<ArousalHero>("ArousalHero");
  RefActorBasePower power;
  power.param2 = IntFloat(0.5);
  auto* ring = SpawnTyped<ArousalHero>("Actor/artifact_bloodgem_ring", 601, nullptr, P(0, -100), 0, 9);
  ASSERT_NE(ring, nullptr);
  auto* audio = ring->gameObject()->GetComponentInChildren<engine::AudioSource>(true);
  ASSERT_NE(audio, nullptr);
  const auto bloods = [audio] {
    return std::count_if(audio->plays().begin(), audio->plays().end(),
                         [](const engine::AudioSource::Play& p) { return p.clip == "sfx_artifact_bloodgem_blood"; });
  };
  auto* hero = SpawnHero<Hero>(1002, P(0, 0), 0, 2);
  ASSERT_NE(hero, nullptr);
  MatchCard_Hero& card = HeroCard(0, 1002);
  card.SetArousal(&power, ring);
  hero->OnHeroSpawn(&card, IntFloat(50));
  audio->ClearPlays();
  hero->HpGain(IntFloat(20));
  EXPECT_EQ(bloods(), 0) << "no arousal visuals attached";
  ActorData* hit = Template("Effect/hit_spark");
  ASSERT_NE(hit, nullptr);
  hero->SetArousalEffect(nullptr, hit);
  hero->HpGain(IntFloat(20));
  hero->HpGain(IntFloat(20));
  EXPECT_EQ(bloods(), 2);
}

// One arrow per hit time, the attack power split evenly in single precision.
TEST_F(HeroTest, AnArcherHeroSplitsItsPowerOverItsArrows) {
  auto* archer = SpawnHero<Hero_Archer>(1008, P(0, 0), 0, 2, IntFloat(100), IntFloat(30));
  Unit* target = Dummy(P(0, 40), 1, 3);
  ASSERT_NE(archer, nullptr);
  EXPECT_NE(archer->arrow_template(), nullptr);
  struct Case {
    size_t arrows;
    IntFloat each;
  };
  for (Case c : {Case{1, IntFloat(30)}, Case{2, IntFloat(15)}, Case{3, IntFloat(30) * IntFloat(0.3333)}}) {
    ProjectileManager::instance().Reset();
    archer->delays().assign(c.arrows, IntFloat(0.3));
    archer->delays().back() = IntFloat(0.5);
    archer->SetTarget(target);
    archer->Start_AttackAnimation();
    ASSERT_EQ(reserved().size(), c.arrows);
    for (const DelayedProjectileData* d : reserved()) EXPECT_EQ(d->ctx->attack_power, c.each) << c.arrows;
    EXPECT_EQ(reserved().back()->remain_frame, 5);
  }
}

class ChampionTest : public HeroTest {
 protected:
  // The champion runs on the ranged hero's sample template and skill rows.
  ChampionTest() { Use<Hero_ChampionArcher>("Hero_Verodi"); }
};

// The skill buff lets the next attack start at once and makes every arrow
// of an attack started under it a skill arrow times param3.
TEST_F(ChampionTest, TheChampionsSkillEndsTheCoolDownAndStrengthensItsArrows) {
  auto* champion = SpawnHero<Hero_ChampionArcher>(1008, P(0, 0), 0, 2, IntFloat(100), IntFloat(30));
  Unit* target = Dummy(P(0, 40), 1, 3);
  ASSERT_NE(champion, nullptr);
  MatchCard_Hero& card = HeroCard(0, 1008);
  champion->OnHeroSpawn(&card, IntFloat(100));
  auto* row = const_cast<RefHeroSkill*>(champion->skill_active() != nullptr ? champion->skill_active()->ref_skill()
                                                                               : nullptr);
  ASSERT_NE(row, nullptr);
  // The champion's values on the borrowed row while the test runs.
  const RefHeroSkill kept = *row;
  row->param1 = IntFloat(3);
  row->param2 = IntFloat(0.5);
  row->param3 = IntFloat(1.5);
  struct Restore {
    RefHeroSkill* row;
    const RefHeroSkill& kept;
    ~Restore() { *row = kept; }
  } restore{row, kept};

  champion->Start_Attack(target);
  ASSERT_EQ(reserved().size(), 1u);
  EXPECT_EQ(reserved()[0]->ctx->attack_power, IntFloat(30)) << "full power per arrow";
  EXPECT_GT(champion->next_attackable_frame, FrameTime::frame);

  champion->UseActiveSkill(P(0, 0));
  EXPECT_TRUE(champion->skill_buff_active());
  EXPECT_EQ(champion->next_attackable_frame, FrameTime::frame);
  EXPECT_EQ(champion->state_end_frame, FrameTime::frame);

  ProjectileManager::instance().Reset();
  champion->Start_Attack(target);
  ASSERT_EQ(reserved().size(), 1u);
  EXPECT_EQ(reserved()[0]->ctx->attack_power, IntFloat(45));
  champion->RemoveBuffEffect(Hero_ChampionArcher::buff_id, Const::BuffType_AttackSpeed);
  EXPECT_FALSE(champion->skill_buff_active());
  EXPECT_EQ(reserved()[0]->ctx->attack_power, IntFloat(45)) << "an attack begun under the buff keeps it";
  EXPECT_EQ(champion->GetBuffParam(Const::BuffType_AttackSpeed), IntFloat::one);
}

}  // namespace
}  // namespace unit_types_test
