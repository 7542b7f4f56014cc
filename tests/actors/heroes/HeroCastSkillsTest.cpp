// The heroes whose skills aim at a point or a target: the stun strike, the
// meteor shower and the tower walk first and cast in range; the teleport
// waits out its delay; the piercing shot rides on the next attack.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "actors/BattleServices.h"
#include "actors/heroes/HeroSkillFixture.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SpriteRenderer.h"
#include "actors/units/melee/ScareCrow.h"
#include "field/navigation/NavMesh2D.h"
#include "field/navigation/meshing/NavMesh2D_Obstacle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/cards/MatchHeroSkill_AttackCount.h"
#include "match/cards/MatchHeroSkill_Stackable.h"
#include "refdata/actors/RefActorBasePower.h"

namespace unit_types_test {
namespace {

using combat_test::Hall;
using combat_test::P;

// The delayed effect sounds a skill asks for.
class SoundRecorder : public BattleServices {
 public:
  struct Delayed {
    std::string clip;
    Vector2f at;
    float delay = 0.0f;
  };
  std::vector<Delayed> delayed;
  void PlayEffectSound_Delayed(const std::shared_ptr<engine::AudioClip>& clip, Vector2f position,
                               float delay) override {
    delayed.push_back({clip != nullptr ? clip->name() : "", position, delay});
  }
};

// --- The stun strike ---

// A 0.5 s delay: cast at c, the strike's look at c + 4, the strike at c + 6.
// At most param3 are hit, in list order; buildings take damage, no stun.
TEST_F(HeroSkillTest, TheStunStrikeLandsOnItsFramesAndStunsAtMostItsCountButNoBuilding) {
  auto* hero = SpawnHero<Hero_Stun>(1000, P(0, 0), 0, 2, IntFloat(1000), IntFloat(10));
  ASSERT_NE(hero, nullptr);
  RefHeroSkill& row = SkillRow(*hero);
  row.param1 = IntFloat(4);
  row.param2 = IntFloat(1);
  row.param3 = IntFloat(2);
  row.param4 = IntFloat(100);
  row.param5 = IntFloat(3);
  row.param6 = IntFloat(1);
  row.param7 = IntFloat(1.5);
  row.param9 = IntFloat(2);
  row.param10 = IntFloat(0.5);
  Hall* hall = SpawnSampleHall(P(30, 30), 1, 3);
  Unit* near = Dummy(P(-5, 30), 1, 4);
  Unit* far = Dummy(P(-15, 30), 1, 5);
  Cast(*hero, P(0, 30));  // in range: the first step casts
  const int c = FrameTime::frame;
  EXPECT_FALSE(hero->is_moving_for_use_active_skill());
  EXPECT_FALSE(hero->skill_active()->CanUse()) << "the cast starts the cool-down";
  std::vector<int> codes{hero->cur_command()->process_step};
  for (int i = 0; i < 6; ++i) {
    Step();
    codes.push_back(hero->cur_command()->process_step);
  }
  EXPECT_EQ(codes, (std::vector<int>{1, 6, 6, 6, 0, 6, 5}));
  EXPECT_EQ(FrameTime::frame, c + 6);
  int hit = 0;
  for (BaseActor* a : {static_cast<BaseActor*>(hall), static_cast<BaseActor*>(near), static_cast<BaseActor*>(far)}) {
    if (a->predicted_damage() > IntFloat::zero || a->hp() < IntFloat(1000)) ++hit;
  }
  EXPECT_EQ(hit, 2) << "param3 of three in the circle";
  EXPECT_TRUE(near->buff_manager().HasBuff(Hero_Stun::buff_id, Const::BuffType_Stun));
  EXPECT_FALSE(hall->buff_manager().HasBuff(Hero_Stun::buff_id, Const::BuffType_Stun));
  (void)far;
  EXPECT_FALSE(hero->can_return()) << "no return during the recovery";
  Step(FrameTime::TimeToFrameRound(IntFloat(1.5)));
  EXPECT_EQ(hero->cur_command()->type, Const::CommandType::AttackMove);
}

// --- The meteor shower ---

TEST_F(HeroSkillTest, MeteorsFallOneGapApartAndTheHeroFightsOnAfterTheShower) {
  auto* hero = SpawnHero<Hero_Dudare>(1001, P(0, 0), 0, 2);
  ASSERT_NE(hero, nullptr);
  RefHeroSkill& row = SkillRow(*hero);
  row.param2 = IntFloat(3);
  row.param3 = IntFloat(0.5);
  row.param9 = IntFloat(5);
  SoundRecorder sounds;
  BattleServices::Install(&sounds);
  Cast(*hero, P(0, 20));
  BattleServices::Install(nullptr);
  ASSERT_EQ(sounds.delayed.size(), 1u);
  EXPECT_EQ(sounds.delayed[0].clip, "sfx_meteo_cast");
  EXPECT_EQ(sounds.delayed[0].at, static_cast<Vector2f>(P(0, 20))) << "heard where the meteors fall";
  EXPECT_FLOAT_EQ(sounds.delayed[0].delay, 0.3f);
  const int c = FrameTime::frame;
  ASSERT_EQ(reserved().size(), 3u) << "in range: cast in the first step";
  EXPECT_EQ(reserved()[0]->remain_frame, 0);
  EXPECT_EQ(reserved()[1]->remain_frame, 5);
  EXPECT_EQ(reserved()[2]->remain_frame, 10);
  EXPECT_EQ(hero->next_attackable_frame, c + 15);
  Step(14);
  EXPECT_EQ(hero->cur_command()->type, Const::CommandType::Skill);
  Step();
  EXPECT_EQ(hero->cur_command()->type, Const::CommandType::AttackMove);
}

// A walk given up (a taunt) spends the mana but leaves the skill ready.
TEST_F(HeroSkillTest, AWalkToCastGivenUpLeavesTheSkillReady) {
  auto* hero = SpawnHero<Hero_Dudare>(1001, P(0, -200), 0, 2);
  ASSERT_NE(hero, nullptr);
  SkillRow(*hero).param9 = IntFloat(1);
  const int cool_before = hero->skill_active()->remain_cool_time();
  Cast(*hero, P(0, 200));
  EXPECT_TRUE(hero->is_moving_for_use_active_skill());
  EXPECT_FALSE(hero->can_return());
  hero->CancelMovingForUseActiveSkill();
  EXPECT_FALSE(hero->is_moving_for_use_active_skill());
  EXPECT_EQ(hero->cur_command()->type, Const::CommandType::AttackMove);
  EXPECT_EQ(hero->skill_active()->remain_cool_time(), cool_before) << "no cool-down started";
  EXPECT_TRUE(reserved().empty());
}

// --- The teleport ---

class TeleportTest : public HeroSkillTest {
 protected:
  Rowed<Hero_Rora>* Rora(Vector2 pos, int32_t skin_id = 0) {
    auto* rora = SpawnHero<Hero_Rora>(Const::ActorID_Hero_Rora, pos, 0, 2, IntFloat(1000), IntFloat(10), skin_id);
    if (rora == nullptr) return nullptr;
    RefHeroSkill& row = SkillRow(*rora);
    row.param1 = IntFloat(2);
    row.param2 = IntFloat::zero;
    row.param3 = IntFloat(0.5);
    row.param4 = IntFloat(2);
    rora->StartCommand_AttackMove();
    return rora;
  }
};

// Her range circle is her reach (param1 cells; the art is drawn for one):
// two reaches, two scales; it shows only while the player aims.
TEST_F(TeleportTest, TheRangeCircleIsHerReachAndShowsWhileThePlayerAims) {
  auto* rora = Rora(P(0, -100));
  ASSERT_NE(rora, nullptr);
  ASSERT_NE(rora->range_circle().object(), nullptr);
  EXPECT_FALSE(rora->range_circle().object()->activeSelf());
  for (double reach : {2.0, 3.5}) {
    SkillRow(*rora).param1 = IntFloat(reach);
    rora->OnHeroSpawn(rora->hero_card(), rora->hp());
    EXPECT_FLOAT_EQ(rora->range_circle().object()->transform().localScale().x, static_cast<float>(reach));
  }
  rora->onStart_SelectActiveSkillTarget();
  EXPECT_TRUE(rora->range_circle().object()->activeSelf());
  rora->onEnd_SelectActiveSkillTarget();
  EXPECT_FALSE(rora->range_circle().object()->activeSelf());
}

// Used in frame F: she is there at F + 5 and fights on at F + 10; a point
// beyond her reach puts her param1 cells from where she stood.
TEST_F(TeleportTest, TheTeleportWaitsItsDelayAndIsClampedToItsReach) {
  auto* rora = Rora(P(0, -100));
  ASSERT_NE(rora, nullptr);
  const Vector2 start = rora->Position();
  Cast(*rora, P(0, 100));
  const int f = FrameTime::frame;
  Step(4);
  EXPECT_EQ(rora->Position(), start);
  Step();
  ASSERT_EQ(FrameTime::frame, f + 5);
  const IntFloat moved = RVO::RVOMath::abs(rora->Position() - start);
  const IntFloat reach = IntFloat(2) * BaseActor::_grid_size.x;
  EXPECT_LE(moved, reach + IntFloat(0.5));
  EXPECT_GE(moved, reach - IntFloat(0.5));
  EXPECT_GT(rora->Position().y, start.y);
  const auto teleport = BaseActor::CommandHandle::Bind(static_cast<Hero_Rora*>(rora), &Hero_Rora::UpdateCommand_Teleport);
  Step(4);
  EXPECT_TRUE(rora->cur_command_handle == teleport) << "still waiting at F + 9";
  Step();
  EXPECT_FALSE(rora->cur_command_handle == teleport) << "attack-move again at F + 10";
  EXPECT_EQ(rora->cur_command()->type, Const::CommandType::AttackMove);
}

// Her decoy stands where she stood, wears her card's skin and draws the
// enemies attacking her; a point inside an obstacle of the field lands her on
// the mesh beside it.
TEST_F(TeleportTest, TheDecoyDrawsHerAttackersAndAPointInAnObstacleLandsOnTheMesh) {
  const Vector2 rock = P(0, -80);
  NavMesh2D_Obstacle obstacle;
  for (auto [dx, dy] : {std::pair{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}) {
    obstacle.paths.push_back(rock + Vector2(IntFloat(dx), IntFloat(dy)));
  }
  field->PrepareField(false, IntFloat(0.1f), actors_test::kFieldBegin, actors_test::kGridSize, IntVector2(25, 45),
                      {obstacle}, {});
  Step();  // the mesh is rebuilt around it
  ASSERT_EQ(field->nav_mesh().PickTriangle(rock), nullptr) << "the rock is off the mesh";
  constexpr int32_t kSkin = 7;
  auto* rora = Rora(P(0, -100), kSkin);
  ASSERT_NE(rora, nullptr);
  SkillRow(*rora).param2 = IntFloat(110);  // the sample's scarecrow
  Unit* enemy = SpawnUnit(UnitRow(1230), P(20, -100), 1, 3);
  ASSERT_NE(enemy, nullptr);
  const Vector2 start = rora->Position();
  enemy->SetTarget(rora);
  dynamic_cast<MatchHeroSkill_Stackable&>(*rora->skill_active()).SetCanUse();
  Cast(*rora, rock);
  Step(5);
  EXPECT_NE(rora->Position(), start) << "she went";
  NavMesh2D_Triangle* tri = nullptr;
  Vector2 safe;
  ASSERT_TRUE(field->nav_mesh().FindClosestSafePosition(rora->Position(), tri, safe));
  EXPECT_EQ(safe, rora->Position()) << "she stands on the mesh, at " << safe.ToString();
  EXPECT_GT(RVO::RVOMath::abs(rora->Position() - rock), IntFloat(10)) << "outside the rock";
  ScareCrow* planted = nullptr;
  for (BaseActor* a : field->GetActorList(0)) {
    if (auto* s = dynamic_cast<ScareCrow*>(a)) planted = s;
  }
  ASSERT_NE(planted, nullptr) << "the decoy stands";
  EXPECT_EQ(planted->Position(), start) << "where she stood";
  ASSERT_NE(planted->match_card(), nullptr);
  EXPECT_EQ(planted->match_card()->card().skin_id, kSkin) << "in her skin";
  EXPECT_NE(enemy->buff_manager().Find(ScareCrow::provocation_buff_id, Const::BuffType_Provocation), nullptr)
      << "her attacker is drawn to the decoy";
  EXPECT_NE(enemy->attack_target(), static_cast<BaseActor*>(rora)) << "and lets her go";
}

// A cell off the grid or not walkable gives the charge back; the rules
// spent the mana and one charge before.
TEST_F(TeleportTest, AnUnwalkableOrMissingCellGivesTheChargeBack) {
  match->RevealAll();
  auto* rora = Rora(P(0, -100));
  ASSERT_NE(rora, nullptr);
  auto* charges = dynamic_cast<MatchHeroSkill_Stackable*>(rora->skill_active());
  ASSERT_NE(charges, nullptr);
  DominationCell* blocked = match->domination().GetCell(12, 20);
  ASSERT_NE(blocked, nullptr);
  blocked->can_step = false;
  const Vector2 blocked_point = blocked->field_pos + Vector2(IntFloat(1), IntFloat(1));
  for (Vector2 target : {blocked_point, P(-100000, 0), P(0, 100000)}) {
    charges->SetCanUse();
    const int before = charges->stack_count();
    Cast(*rora, target);
    EXPECT_EQ(charges->stack_count(), before) << target.ToString();
    Step(6);
    EXPECT_EQ(rora->next_teleport_frame, -1) << "no teleport started";
  }
  blocked->can_step = true;
}

// --- The piercing shot ---

// The count grows by one per normal attack; the shot's line reaches 100 cell
// heights from her whatever the target's distance, and a pending shot is not
// started twice.
TEST_F(HeroSkillTest, ThePiercingShotRunsAHundredCellsAndRidesOnTheNextAttack) {
  auto* verodi = SpawnHero<Hero_Verodi>(Const::ActorID_Hero_Verodi, P(0, 0), 0, 2, IntFloat(1000), IntFloat(20));
  ASSERT_NE(verodi, nullptr);
  auto* count = dynamic_cast<MatchHeroSkill_AttackCount*>(verodi->skill_active());
  ASSERT_NE(count, nullptr);
  // Out of her sight: only the attacks the test starts count.
  Unit* target = Dummy(P(0, 200), 1, 3);
  verodi->delays().assign(1, IntFloat(0.2));
  verodi->SetTarget(target);
  // Begun between steps: its countdown starts in the next step.
  verodi->Start_AttackAnimation();
  Step(2);
  EXPECT_EQ(count->current_count(), 0);
  Step();
  EXPECT_EQ(count->current_count(), 1);
  verodi->Start_AttackAnimation();
  verodi->Start_AttackAnimation();  // replaces the pending count
  Step(5);
  EXPECT_EQ(count->current_count(), 2) << "one update pending at a time";

  verodi->UseActiveSkill(P(0, 0));
  EXPECT_TRUE(verodi->skill_shot());
  verodi->UseActiveSkill(P(0, 0));
  EXPECT_TRUE(verodi->skill_shot());
  verodi->SetTarget(target);
  verodi->Start_AttackAnimation();
  const Vector2 line = verodi->pierce_target_position() - verodi->Position();
  EXPECT_EQ(line.x, IntFloat::zero);
  EXPECT_NEAR(static_cast<double>(line.y), static_cast<double>(IntFloat(100) * BaseActor::_grid_size.y), 0.01);
  EXPECT_GT(verodi->attack_frame(), FrameTime::frame);
}

// The shot takes at most param5 of the picked line, in the pick's order;
// the battlefield's pick leaves out entries of ratio 0, so every entry it
// gives takes a place whether or not it is hit.
TEST_F(HeroSkillTest, ThePiercingShotDamagesAtMostItsCountOfTheLine) {
  auto* verodi = SpawnHero<Hero_Verodi>(Const::ActorID_Hero_Verodi, P(0, 0), 0, 2, IntFloat(1000), IntFloat(20));
  ASSERT_NE(verodi, nullptr);
  RefHeroSkill& row = SkillRow(*verodi);
  row.param5 = IntFloat(3);
  row.param6 = IntFloat(1000);
  std::vector<Unit*> line;
  for (int k = 0; k < 5; ++k) line.push_back(Dummy(P(0, 40 + 30 * k), 1, 3 + k, IntFloat(100000)));
  verodi->UseActiveSkill(P(0, 0));
  verodi->Start_Attack(line[0]);
  Step(6);
  int hit = 0;
  for (Unit* u : line) hit += u->hp() < IntFloat(100000) || u->predicted_damage() > IntFloat::zero ? 1 : 0;
  EXPECT_EQ(hit, 3);
  EXPECT_FALSE(verodi->skill_shot()) << "the shot is spent";
}

// The aiming arrow under her shows while the skill is charged and she has a
// target, turned toward it; it hides once the count is spent.
TEST_F(HeroSkillTest, TheAimingArrowPointsAtHerTargetWhileTheShotIsReady) {
  auto* verodi = SpawnHero<Hero_Verodi>(Const::ActorID_Hero_Verodi, P(0, 0), 0, 2);
  ASSERT_NE(verodi, nullptr);
  ASSERT_NE(verodi->skill_dir(), nullptr);
  auto* count = dynamic_cast<MatchHeroSkill_AttackCount*>(verodi->skill_active());
  ASSERT_NE(count, nullptr);
  Unit* target = Dummy(P(0, 200), 1, 3);
  verodi->visual_cur_pos = {0.0f, 0.0f};
  target->visual_cur_pos = {10.0f, 0.0f};
  verodi->SetTarget(target);
  verodi->doStep();
  EXPECT_FALSE(verodi->skill_dir()->gameObject()->activeSelf()) << "not charged yet";
  while (count->current_count() < count->max_count()) count->AddRatio();
  verodi->SetTarget(target);
  verodi->doStep();
  EXPECT_TRUE(verodi->skill_dir()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(verodi->skill_dir()->localRotationZ(), 90.0f) << "toward +x";
  verodi->SetTarget(nullptr);
  verodi->doStep();
  EXPECT_FALSE(verodi->skill_dir()->gameObject()->activeSelf()) << "no target, no arrow";
}

// A target on her very spot: the line runs toward the enemy's side.
TEST_F(HeroSkillTest, APiercingShotAtHerOwnSpotRunsTowardTheEnemy) {
  auto* verodi = SpawnHero<Hero_Verodi>(Const::ActorID_Hero_Verodi, P(0, 0), 1, 2);
  ASSERT_NE(verodi, nullptr);
  Unit* target = Dummy(P(0, 0), 0, 3);
  verodi->UseActiveSkill(P(0, 0));
  verodi->SetTarget(target);
  verodi->Start_AttackAnimation();
  const Vector2 line = verodi->pierce_target_position() - verodi->Position();
  EXPECT_NEAR(static_cast<double>(line.y), -static_cast<double>(IntFloat(100) * BaseActor::_grid_size.y), 0.01)
      << "team 1 faces down the field";
}

// --- The tower ---

class TowerBuildTest : public HeroSkillTest {
 protected:
  TowerBuildTest() {
    Use<Hero_Ruziv_Tower>("Hero_Ruziv_Tower");
    match->RevealAll();
  }
};

TEST_F(TowerBuildTest, OnlyAFreeWalkableCellOfHerSideOrNoneTakesATower) {
  auto* ruziv = SpawnHero<Hero_Ruziv>(Const::ActorID_Hero_Ruziv, P(0, 0), 0, 2);
  ASSERT_NE(ruziv, nullptr);
  DominationData& d = match->domination();
  struct Case {
    const char* what;
    void (*set)(DominationCell&);
    bool accepted;
  };
  for (Case c : {Case{"free, no side", [](DominationCell&) {}, true},
                 Case{"her side", [](DominationCell& x) { x.team_type = 0; }, true},
                 Case{"the other side", [](DominationCell& x) { x.team_type = 1; }, false},
                 Case{"a mine field", [](DominationCell& x) { x.mine_field_index = 3; }, false},
                 Case{"weight 1", [](DominationCell& x) { x.weight = 1; }, false},
                 Case{"not walkable", [](DominationCell& x) { x.can_step = false; }, false}}) {
    DominationCell* cell = d.GetCell(10, 10);
    const DominationCell kept = *cell;
    c.set(*cell);
    IntVector2 at;
    EXPECT_EQ(ruziv->checkDominationTower(cell->field_pos + Vector2(IntFloat(1), IntFloat(1)), at), c.accepted)
        << c.what;
    *cell = kept;
  }
  IntVector2 at;
  EXPECT_FALSE(ruziv->checkDominationTower(P(0, 100000), at)) << "off the grid";
}

// Built beside her: the tower stands in the cast's step and she takes up
// attack-move 7 frames (0.75 s) later. Its life steal heals her, not the
// tower; once she is dead it heals no one.
TEST_F(TowerBuildTest, SheFightsOnSevenFramesAfterBuildingAndHerTowerHealsOnlyHer) {
  DominationCell* cell = match->domination().GetCell(10, 10);
  const Vector2 spot = cell->field_pos + Vector2(IntFloat(1), IntFloat(1));
  auto* ruziv = SpawnHero<Hero_Ruziv>(Const::ActorID_Hero_Ruziv, spot, 0, 2);
  ASSERT_NE(ruziv, nullptr);
  RefActorBasePower power;
  power.param2 = IntFloat(0.5);
  hero_cards.back()->SetArousal(&power, nullptr);
  ruziv->SetHp(IntFloat(500));
  auto* charges = dynamic_cast<MatchHeroSkill_Stackable*>(ruziv->skill_active());
  ASSERT_NE(charges, nullptr);
  charges->SetCanUse();
  Cast(*ruziv, spot);
  ASSERT_EQ(ruziv->active_skill_step, 1) << "within reach already: built in the cast's step";
  const int built = FrameTime::frame;
  EXPECT_EQ(ruziv->next_attackable_frame, built + 7);
  EXPECT_EQ(charges->stack_count(), 0) << "the charge is used when the tower stands";
  Hero_Ruziv_Tower* tower = nullptr;
  for (BaseActor* a : field->GetActorList(0)) {
    if (auto* t = dynamic_cast<Hero_Ruziv_Tower*>(a)) tower = t;
  }
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->owner_hero(), static_cast<Hero*>(ruziv));
  std::vector<Const::CommandType> commands;
  for (int i = 0; i < 7; ++i) {
    Step();
    commands.push_back(ruziv->cur_command() != nullptr ? ruziv->cur_command()->type : Const::CommandType::Stop);
  }
  std::vector<Const::CommandType> expected(6, Const::CommandType::Skill);
  expected.push_back(Const::CommandType::AttackMove);
  EXPECT_EQ(commands, expected) << "she waits, then fights on at built + 7";

  const IntFloat tower_hp = tower->hp();
  tower->HpGain(IntFloat(100));
  EXPECT_EQ(ruziv->hp(), IntFloat(550)) << "half of the tower's damage comes back to her";
  EXPECT_EQ(tower->hp(), tower_hp);
  ruziv->Start_Dead(nullptr);
  hero_cards.back()->OnHeroDead();  // as the rules hear of her death
  const IntFloat dead_hp = ruziv->hp();
  tower->HpGain(IntFloat(100));
  EXPECT_EQ(ruziv->hp(), dead_hp) << "no one gains after her death";
  EXPECT_EQ(tower->hp(), tower_hp);
}

// Her tower's looks: the viewer's side's jewel and ball pictures and range
// circle (its attack range in cells over the art's one), the idle effect of
// her tier, and the raise ("activate") in place of a construction site.
TEST_F(TowerBuildTest, HerTowerShowsItsSideItsRangeItsTierAndRaisesItself) {
  DominationCell* cell = match->domination().GetCell(10, 10);
  const Vector2 spot = cell->field_pos + Vector2(IntFloat(1), IntFloat(1));
  auto* ruziv = SpawnHero<Hero_Ruziv>(Const::ActorID_Hero_Ruziv, spot, 0, 2);
  ASSERT_NE(ruziv, nullptr);
  auto* charges = dynamic_cast<MatchHeroSkill_Stackable*>(ruziv->skill_active());
  ASSERT_NE(charges, nullptr);
  charges->SetCanUse();
  Cast(*ruziv, spot);
  Hero_Ruziv_Tower* tower = nullptr;
  for (BaseActor* a : field->GetActorList(0)) {
    if (auto* t = dynamic_cast<Hero_Ruziv_Tower*>(a)) tower = t;
  }
  ASSERT_NE(tower, nullptr);
  ASSERT_NE(tower->jewel(), nullptr);
  ASSERT_NE(tower->ball(), nullptr);
  EXPECT_EQ(tower->jewel()->sprite(), "jewel_ruziv_tower_blue");
  EXPECT_EQ(tower->ball()->sprite(), "ball_ruziv_tower_blue");
  ASSERT_NE(tower->range_effect(0).object(), nullptr);
  EXPECT_TRUE(tower->range_effect(0).object()->activeSelf());
  EXPECT_FALSE(tower->range_effect(1).object()->activeSelf());
  EXPECT_FLOAT_EQ(tower->range_effect(0).object()->transform().localScale().x,
                  static_cast<float>(tower->ref_data()->attack_range));
  const int tier = ruziv->GetCurrentTier();
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(tower->idle_effect(i), nullptr);
    EXPECT_EQ(tower->idle_effect(i)->activeSelf(), i + 1 == tier) << "idle effect of tier " << i + 1;
  }
  ASSERT_NE(tower->animator_construct(), nullptr);
  EXPECT_TRUE(tower->animator_construct()->IsTriggerSet(Hero_Ruziv_Tower::id_trigger_activate));
}

}  // namespace
}  // namespace unit_types_test
