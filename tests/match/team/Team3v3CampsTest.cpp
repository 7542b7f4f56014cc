// The neutral camp of the team match: it goes to the first team to empty its
// pool, counts for its new owner when its cool-down ends, and is taken back
// by hit points, the old owner losing it at once.

#include <gtest/gtest.h>

#include <vector>

#include "actors/BattleServices.h"
#include "actors/buildings/Camp_3v3.h"
#include "actors/effects/gauges/Effect_UnitDelay_Building.h"
#include "engine/assets/TemplateCatalogue.h"
#include "match/cards/MatchCardDeck.h"
#include "match/team/TeamFieldFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

namespace team_test {
namespace {

constexpr int kMain = 701;
constexpr int kNeutralCamp = 704;
constexpr int kNeutral = 10;

class Team3v3CampsTest : public TeamFieldFixture {
 protected:
  BaseActor* Main(int team) const { return Actors(team, kMain).front(); }
  static void Hit(BaseActor& target, BaseActor* attacker, IntFloat damage) {
    target.AddDamage(attacker, damage, Const::DamageType_Range, false);
  }
  static const MatchCardDeck& Deck(MatchBrain& b) { return *b.card_deck(); }
};

TEST_F(Team3v3CampsTest, TheNeutralCampIsTakenByPoolAndTakenBackByHitPoints) {
  ConfigValue cool("3v3.sub_townhall_occupy_cool_time", 2.0f);  // 20 frames
  ASSERT_TRUE(Start());
  std::vector<BaseActor*> camps = Actors(kNeutral, kNeutralCamp);
  ASSERT_EQ(camps.size(), 2u);
  auto* camp = dynamic_cast<Camp_3v3*>(camps.front());
  ASSERT_NE(camp, nullptr);
  const IntFloat pool = camp->GetTeamHpMax(0);
  const IntFloat ratio = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Team3v3::occupy_hp_ratio);

  Hit(*camp, Main(0), pool * IntFloat(0.4));
  Hit(*camp, Main(1), pool);
  EXPECT_EQ(camp->hp(), camp->hp_max() * ratio);
  Step();
  EXPECT_EQ(camp->team_type(), 1);
  EXPECT_EQ(camp->owner_brain(), &brain(1));
  EXPECT_EQ(camp->GetTeamHp(0), pool - pool * IntFloat(0.4)) << "team 0's pool keeps the rest";
  EXPECT_TRUE(camp->GetShowHpGauge(0));
  EXPECT_TRUE(camp->is_activating());
  EXPECT_EQ(camp->domination_range(), IntFloat::zero);
  EXPECT_FALSE(camp->can_pick()) << "invisible in the cool-down";
  EXPECT_EQ(Deck(brain(1)).neutrality_camp_count(), 0) << "the population waits for the cool-down";
  for (int i = 0; i < 100 && camp->is_activating(); ++i) Step();
  EXPECT_EQ(Deck(brain(1)).neutrality_camp_count(), 1);
  EXPECT_GT(camp->domination_range(), IntFloat::zero);

  // Taken back the ordinary way: the old owner loses it at once.
  Hit(*camp, Main(0), camp->hp() + IntFloat(1));
  EXPECT_EQ(Deck(brain(1)).neutrality_camp_count(), 0);
  EXPECT_EQ(camp->hp(), camp->hp_max() * ratio);
  Step();
  EXPECT_EQ(camp->team_type(), 0);
  EXPECT_EQ(camp->owner_brain(), &brain(2));
  EXPECT_EQ(Deck(brain(2)).neutrality_camp_count(), 0);
  for (int i = 0; i < 100 && camp->is_activating(); ++i) Step();
  EXPECT_EQ(Deck(brain(2)).neutrality_camp_count(), 1);
}

// A capture's cool-down gauge takes the place of the last capture's, so a
// camp taken again before its gauge ended shows one gauge, not two.
TEST_F(Team3v3CampsTest, ACampShowsOneCoolDownGaugeAtATime) {
  struct Screen : BattleServices {
    ActorData* gauge = nullptr;
    ActorData* effect_unit_delay_building() override { return gauge; }
    Screen() { Install(this); }
    ~Screen() override { Install(nullptr); }
  } screen;
  ASSERT_TRUE(Start());
  screen.gauge = engine_->templates().Create("Effect/test_camp_gauge")->AddComponent<ActorData>();
  screen.gauge->set_actor_class("Effect_UnitDelay_Building");
  auto* camp = dynamic_cast<Camp_3v3*>(Actors(kNeutral, kNeutralCamp).front());
  ASSERT_NE(camp, nullptr);
  camp->spawnOccupyGauge(50);
  Effect_UnitDelay_Building* first = camp->gauge_effect();
  ASSERT_NE(first, nullptr);
  camp->spawnOccupyGauge(50);
  Effect_UnitDelay_Building* second = camp->gauge_effect();
  ASSERT_NE(second, nullptr);
  std::vector<Effect_UnitDelay_Building*> running;
  for (auto* g : field_->gameObject()->GetComponentsInChildren<Effect_UnitDelay_Building>()) {
    if (g->owner() == camp && g->running()) running.push_back(g);
  }
  EXPECT_EQ(running, std::vector<Effect_UnitDelay_Building*>{second});
}

}  // namespace
}  // namespace team_test
