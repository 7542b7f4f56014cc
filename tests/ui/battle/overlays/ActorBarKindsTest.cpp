// The bars of two actor kinds over the sample match: a flying mouse's (no
// balloon gauge while both balloons are whole, both once the shield is hit,
// the one taking the hits following the shield, only the kept one after the
// first bursts) and the hero's skill gauge.

#include <gtest/gtest.h>

#include "actors/units/archers/Mice.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "actors/buildings/Camp_3v3.h"
#include "app/scripted/MatchScript.h"
#include "actors/buildings/TownHall.h"
#include "actors/buildings/TownHall_3v3_Sub.h"
#include "match/cards/MatchCard.h"
#include "field/Field.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "net/http/ServerConfig.h"
#include "refdata/constants/ConstCodes.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SpriteRenderer.h"
#include "ui/battle/fog/FogSystem.h"
#include "ui/battle/overlays/TownHallSkinEffect.h"
#include "ui/battle/overlays/UIActorStatusKinds.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

class BalloonBarTest : public BattleFixture {
 protected:
  FlyingMouse* SpawnMouse() {
    MatchCard& card = player().MakeExtraCard(311, 1);
    player().SpawnCard(card, grid().MakeCellPos(home) + grid().half_size());
    for (int i = 0; i < 40; ++i) {
      for (BaseActor* a : Field::instance()->GetActorList(player().team_type())) {
        if (auto* mouse = dynamic_cast<FlyingMouse*>(a); mouse != nullptr && mouse->can_pick()) return mouse;
      }
      ui->Step(1);
    }
    return nullptr;
  }
  bool Shown(UIActorStatus_MouseBalloon& bar, size_t i) { return bar.extra_gauge_roots[i]->activeSelf(); }
};

TEST_F(BalloonBarTest, TheBalloonsShowOnceHitAndTheLostOneHides) {
  FlyingMouse* mouse = SpawnMouse();
  ASSERT_NE(mouse, nullptr);
  auto* bar = dynamic_cast<UIActorStatus_MouseBalloon*>(screen.actor_status->Find(mouse));
  ASSERT_NE(bar, nullptr);
  ui->Step(1);
  EXPECT_FALSE(Shown(*bar, 0));
  EXPECT_FALSE(Shown(*bar, 1));

  const float kept = bar->extra_gauges[0]->fillAmount();
  mouse->AddDamage(nullptr, IntFloat(1), 0, false);
  match->engine().Tick(0.01);
  ASSERT_EQ(mouse->shield_count, 2);
  EXPECT_TRUE(Shown(*bar, 0));
  EXPECT_TRUE(Shown(*bar, 1));
  EXPECT_FLOAT_EQ(bar->extra_gauges[1]->fillAmount(), mouse->shield_ratio());
  // The kept balloon keeps the fill it was given.
  EXPECT_FLOAT_EQ(bar->extra_gauges[0]->fillAmount(), kept);
  EXPECT_LT(bar->extra_gauges[1]->fillAmount(), kept);
  ui->Screenshot("actor_status_balloons_hit");

  // Enough to burst the first balloon (what is left of that hit is lost).
  mouse->AddDamage(nullptr, mouse->shield() + IntFloat(1), 0, false);
  match->engine().Tick(0.01);
  ASSERT_EQ(mouse->shield_count, 1);
  EXPECT_TRUE(Shown(*bar, 0));
  EXPECT_FALSE(Shown(*bar, 1));
  EXPECT_FLOAT_EQ(bar->extra_gauges[0]->fillAmount(), mouse->shield_ratio());
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// The hero's skill gauge shows its active skill's cool-down and plays
// "enable_gauge" once when it is full.
class HeroSkillGaugeTest : public BattleFixture {};

TEST_F(HeroSkillGaugeTest, TheSkillGaugeFollowsTheActiveSkill) {
  player().AddMana(IntFloat(100), 0);
  MatchCard_Hero& card = *player().hero();
  const RVO::Vector2 at = grid().MakeCellPosSnap(0, home);
  ASSERT_TRUE(player().TrySpawnCard(card, home, 1, at, at));
  ui->StepUntil([&] { return player().hero_actor() != nullptr && card.state() == Const::HeroState_InField; }, 200);
  BaseActor* hero = player().hero_actor();
  ASSERT_NE(hero, nullptr);
  auto* bar = dynamic_cast<UIActorStatus_Hero*>(screen.actor_status->Find(hero));
  ASSERT_NE(bar, nullptr);
  const MatchHeroSkill* skill = player().hero()->skills()[static_cast<size_t>(Const::HeroSkillType_Active)].get();
  ASSERT_NE(skill, nullptr);
  ui->Step(2);
  EXPECT_FLOAT_EQ(bar->skill_gauge->fillAmount(), skill->cool_time_ratio());
  EXPECT_EQ(bar->full_gauge(), skill->cool_time_ratio() == 1.0f);
  EXPECT_EQ(bar->skill_tick_count(), 0u);
  // The tier label sits at 6.55 over a whole shield, 10 over a damaged one.
  const bool damaged_shield = static_cast<float>(hero->shield_max()) > 0.0f && hero->shield() < hero->shield_max();
  EXPECT_FLOAT_EQ(bar->label_height(), damaged_shield ? 10.0f : 6.55f);
}

// The other side's hero in the fog hides its gauge; the debug switch (with
// test tools) shows it and counts nothing as hidden.
TEST_F(HeroSkillGaugeTest, TheDebugSwitchShowsTheOtherHeroInTheFog) {
  MatchBrain& other = match->computer();
  BaseActor* hall = other.town_hall_actor();
  ASSERT_NE(hall, nullptr);
  other.AddMana(IntFloat(100), 0);
  bool queued = false;
  for (int32_t dy : {-4, 4, -6, 6}) {
    const IntVector2 cell{hall->CellPosition().x, hall->CellPosition().y + dy};
    const RVO::Vector2 at = grid().MakeCellPosSnap(0, cell);
    if ((queued = other.TrySpawnCard(*other.hero(), cell, 1, at, at))) break;
  }
  ASSERT_TRUE(queued);
  ui->StepUntil([&] { return other.hero_actor() != nullptr && other.hero_actor()->can_pick(); }, 200);
  BaseActor* hero = other.hero_actor();
  ASSERT_NE(hero, nullptr);
  auto* bar = dynamic_cast<UIActorStatus_Hero*>(screen.actor_status->Find(hero));
  ASSERT_NE(bar, nullptr);
  ui->Step(2);
  ASSERT_TRUE(bar->fog_out()) << "the other side's base lies in the fog";
  EXPECT_FALSE(bar->gauge_shown());
  MatchManager::instance()->set_config_battle_debug(true);
  ServerConfig::current().skip_tutorial = true;
  ui->Step(2);
  EXPECT_TRUE(bar->gauge_shown());
  EXPECT_FALSE(bar->fog_out());
  MatchManager::instance()->set_config_battle_debug(false);
  ServerConfig::current().skip_tutorial = false;
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// From sudden death on, the player's hall takes the sudden-death look and
// a hit fires both "hit" and "hit_sudden_death"; before it, "hit" alone.
class HallSuddenDeathTest : public BattleFixture {};

TEST_F(HallSuddenDeathTest, AHitInSuddenDeathFiresBothTriggers) {
  BaseActor* hall = player().town_hall_actor();
  ASSERT_NE(hall, nullptr);
  auto* bar = dynamic_cast<UIActorStatus_TownHall*>(screen.actor_status->Find(hall));
  ASSERT_NE(bar, nullptr);
  const int32_t hit = engine::NameHash("hit");
  const int32_t hit_sudden = engine::NameHash("hit_sudden_death");
  hall->AddDamage(nullptr, IntFloat(50), 0, false);
  match->engine().Tick(0.01);
  EXPECT_TRUE(bar->gauge_animator->IsTriggerSet(hit));
  EXPECT_FALSE(bar->gauge_animator->IsTriggerSet(hit_sudden));
  EXPECT_FLOAT_EQ(bar->sudden_death_layer_weight(), 0.0f);
  bar->gauge_animator->ResetTrigger(hit);
  match->match().StartSuddenDeathMode();
  match->engine().Tick(0.01);
  EXPECT_TRUE(bar->sudden_death_mode());
  EXPECT_FLOAT_EQ(bar->sudden_death_layer_weight(), 1.0f);
  hall->AddDamage(nullptr, IntFloat(50), 0, false);
  match->engine().Tick(0.01);
  EXPECT_TRUE(bar->gauge_animator->IsTriggerSet(hit));
  EXPECT_TRUE(bar->gauge_animator->IsTriggerSet(hit_sudden));
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// On the team map every neutral actor's bar shows the two-team gauge, the
// local side's half above the other's, and never the single gauge.
class NeutralBarTest : public BattleFixture {
 protected:
  void Adjust(HeadlessMatchOptions& o) const override { o.map_id = 300; }
  MatchScript Script() const override { return LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt"); }
  bool FindsHome() const override { return false; }
};

TEST_F(NeutralBarTest, NeutralActorsShowBothTeamsHalves) {
  ui->Step(2);
  int neutrals = 0;
  for (const auto& [actor, bar] : screen.actor_status->item_dic_status()) {
    if (actor->team_type() < 2) continue;
    ++neutrals;
    SCOPED_TRACE(actor->ref_id());
    EXPECT_TRUE(bar->gauge_team_my_root->activeSelf());
    EXPECT_TRUE(bar->gauge_team_opponent_root->activeSelf());
    EXPECT_FALSE(bar->gauge_root->activeSelf());
    if (const auto* camp = dynamic_cast<const Camp_3v3*>(actor)) {
      EXPECT_FLOAT_EQ(bar->gauge_team_my_hp_gauge->fillAmount(), camp->GetHpRatio(player().team_type()));
      EXPECT_FLOAT_EQ(bar->gauge_team_opponent_hp_gauge->fillAmount(),
                      camp->GetHpRatio(player().opponent_team_type()));
    }
  }
  EXPECT_GT(neutrals, 0);
  ui->Screenshot("actor_status_neutral_halves");
  // The local team's sub halls show their next-minion gauge.
  int subs = 0;
  for (const auto& [actor, bar] : screen.actor_status->item_dic_status()) {
    const auto* sub = dynamic_cast<const TownHall_3v3_Sub*>(actor);
    if (sub == nullptr || dynamic_cast<const TownHall_3v3_Sub_NoTeam*>(actor) != nullptr) continue;
    auto* hall = dynamic_cast<UIActorStatus_TownHall*>(bar);
    ASSERT_NE(hall, nullptr);
    const bool mine = actor->isMyTeam() && !sub->IsChangingTeam();
    EXPECT_EQ(hall->minion_gauge_root->activeSelf(), mine);
    if (mine) {
      ++subs;
      EXPECT_FLOAT_EQ(hall->minion_gauge->fillAmount(), sub->spawn_minion_ratio());
    }
  }
  EXPECT_GT(subs, 0);
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// A hall skin's offset row lifts the player's hall bar by its tier's
// offset; a skin without a row leaves it at the hall's status position.
class HallSkinOffsetTest : public BattleFixture {};

TEST_F(HallSkinOffsetTest, TheHallBarRisesByItsSkinsOffset) {
  BaseActor* hall = player().town_hall_actor();
  ASSERT_NE(hall, nullptr);
  ASSERT_NE(hall->match_card(), nullptr);
  auto* bar = dynamic_cast<UIActorStatus_TownHall*>(screen.actor_status->Find(hall));
  ASSERT_NE(bar, nullptr);
  const int32_t skin = hall->match_card()->card().skin_id;
  bar->skin_hp_offset = {{skin + 1, {50.0f, 50.0f, 50.0f}, {}}};
  bar->Setup(hall);
  EXPECT_FLOAT_EQ(bar->hp_pos_offset(), 0.0f);
  bar->skin_hp_offset = {{skin, {7.0f, 8.0f, 9.0f}, {}}};
  bar->Setup(hall);
  const int32_t tier = dynamic_cast<TownHall*>(hall)->current_image_tier();
  ASSERT_GE(tier, 1);
  EXPECT_FLOAT_EQ(bar->hp_pos_offset(), 6.0f + static_cast<float>(tier));
  const Vector2f at = hall->status_position();
  const Vector3f lifted = hall->transform().parent()->TransformPoint({at.x, at.y + bar->hp_pos_offset(), 0.0f});
  EXPECT_NEAR(bar->transform().position().y, lifted.y, 1e-3);
}

// The skin's effect for the hall's tier stands over the hall, drawn with
// the fog-aware copy of its material; a later
// set-up replaces it, the next match's preparation gives it back; the hall
// itself is not touched.
TEST_F(HallSkinOffsetTest, TheSkinsTierEffectStandsOverTheHall) {
  auto* hall = dynamic_cast<TownHall*>(player().town_hall_actor());
  ASSERT_NE(hall, nullptr);
  auto* bar = dynamic_cast<UIActorStatus_TownHall*>(screen.actor_status->Find(hall));
  ASSERT_NE(bar, nullptr);
  const int32_t tier = hall->current_image_tier();
  ASSERT_GE(tier, 1);
  std::vector<engine::GameObject*> effects;
  auto glow = std::make_shared<engine::Material>("Custom/Glow");
  for (int32_t i = 0; i < 3; ++i) {
    engine::GameObject* effect = match->engine().CreateGameObject("TierEffect" + std::to_string(i));
    match->engine().CreateGameObject("Sprite", effect)->AddComponent<engine::SpriteRenderer>()->set_material(glow);
    effects.push_back(effect);
  }
  const int32_t revision = hall->revision();
  bar->skin_hp_offset = {{hall->match_card()->card().skin_id, {0.0f, 0.0f, 0.0f}, effects}};
  bar->Setup(hall);
  ui->Step(2);
  engine::Transform* shown = TownHallSkinEffect::Of(*hall);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->gameObject()->name().rfind("TierEffect" + std::to_string(tier - 1), 0), 0u);
  EXPECT_NEAR(shown->localPosition().x, hall->transform().localPosition().x, 1e-4);
  const auto* sprite = shown->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(FogSystem::instance(), nullptr);
  EXPECT_NE(sprite->material(), glow);
  EXPECT_EQ(sprite->material(), FogSystem::instance()->CachedCopyOf(glow.get()));
  EXPECT_EQ(hall->revision(), revision);
  bar->Setup(hall);
  ui->Step(2);
  EXPECT_NE(TownHallSkinEffect::Of(*hall), nullptr);
  screen.actor_status->PrepareBattle();
  EXPECT_EQ(TownHallSkinEffect::Of(*hall), nullptr);
}

}  // namespace
}  // namespace battle_test
