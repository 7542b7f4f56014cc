// Shots from reservation to hit: timing, predicted damage, splashes, the
// arc, the chain and the shots that must not land on the wrong actor.
#include <gtest/gtest.h>

#include "actors/BuildingFixture.h"
#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/ObliqueProjectile.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/projectiles/Projectile_Chain.h"
#include "engine/log/Log.h"

namespace buildings_test {
namespace {

// Reserves shots between test units, steps the field, and reads the outcome from hit points,
// predicted damage and the manager's flying and reserved lists. A test spawns its shooter first,
// then its targets, and hands both to Shot(), which only queues the shot; nothing flies until the
// field is stepped. A plain hit takes 10 of a target's 100 hit points, so 90 means exactly one
// hit. The manager is one shared instance, so its lists show the shots of every shooter in the
// test.
class ProjectileTest : public BuildingTest {
 protected:
  // A shooter of team 0 at the origin whose row fires at 10 cells a second.
  TestUnit* Shooter(int id = 1) {
    // The default shooter gets row 501, apart from row 600 of the targets, so the speed set here
    // and later splash settings stay off the targets.
    RefActor* r = UnitRow(500 + id);
    r->projectile_speed = IntFloat(10);
    shooter_row = r;
    return SpawnUnit(r, P(0, 0), 0, id);
  }
  // Targets stand on the x axis at a distance given in cells, which makes flight times easy to
  // work out. All share row 600, so a test with several targets must pass a different id for each.
  TestUnit* Target(double cells_x, int id = 10, int team = 1) {
    return SpawnUnit(UnitRow(600), Vector2(kCell * IntFloat(cells_x), IntFloat::zero), team, id);
  }
  // Builds the context and queues it with its delay in frames, using the fixture's arrow unless a
  // template is given. The context is returned so that a test can still change or read it, such as
  // its end point, before the launch.
  ProjectileContext* Shot(TestUnit* shooter, TestUnit* target, int frames, ActorData* tmpl = nullptr) {
    ProjectileContext* ctx = ProjectileContext::Create(shooter, target);
    ProjectileManager::Reserve(
        DelayedProjectileData::createDelayedProjectileData(frames, tmpl != nullptr ? tmpl : arrow, ctx));
    return ctx;
  }
  const IntFloat kCell = actors_test::kGridSize.x;
  // Row of the shooter spawned last. Tests change it after spawning, and shots made from then on
  // follow the new values.
  RefActor* shooter_row = nullptr;
};

TEST_F(ProjectileTest, TowerShotTimingAndPredictedDamage) {
  TestUnit* shooter = Shooter();
  TestUnit* target = Target(2.5);
  const int reserved_at = FrameTime::frame;
  Shot(shooter, target, 3);
  // The damage counts as predicted from the reservation on, three frames before anything flies.
  EXPECT_EQ(target->predicted_damage(), IntFloat(10));
  int hit_frame = -1;
  for (int i = 0; i < 8 && hit_frame < 0; ++i) {
    StepAndShow();
    if (target->hp() < IntFloat(100)) hit_frame = FrameTime::frame;
    // A delay of 3 launches in the third step, so the shot must be in the list by then.
    if (FrameTime::frame == reserved_at + 3) {
      EXPECT_EQ(ProjectileManager::instance().projectile_list().size(), 1u);
    }
  }
  // At 10 cells a second and 0.1 s a step the shot covers one cell per step, and it already moves
  // in its launch step. For 2.5 cells it is at 1 in frame +3, at 2 in +4 and arrives in +5.
  EXPECT_EQ(hit_frame, reserved_at + 5);
  EXPECT_EQ(target->hp(), IntFloat(90));
  EXPECT_EQ(target->predicted_damage(), IntFloat::zero);
  EXPECT_TRUE(ProjectileManager::instance().projectile_list().empty());
}

TEST_F(ProjectileTest, DelayOfZeroOrLessLaunchesAtTheNextStepInReservationOrder) {
  TestUnit* shooter = Shooter();
  TestUnit* a = Target(3, 10);
  TestUnit* b = Target(3, 11);
  Shot(shooter, a, 0);
  // The negative delay must not overtake the zero one: both are due at once, so the order of
  // reservation decides.
  Shot(shooter, b, -2);
  Step();
  const auto& flying = ProjectileManager::instance().projectile_list();
  ASSERT_EQ(flying.size(), 2u);
  EXPECT_EQ(flying[0]->ctx_info()->target, a);
  EXPECT_EQ(flying[1]->ctx_info()->target, b);
}

// A shot in flight whose object is destroyed outright (its battlefield's
// objects destroyed instead of purged) leaves no pointer behind: the next
// purge would touch freed memory.
TEST_F(ProjectileTest, AShotDestroyedOutrightLeavesTheFlyingList) {
  TestUnit* shooter = Shooter();
  Shot(shooter, Target(6), 0);
  Step();
  const auto& flying = ProjectileManager::instance().projectile_list();
  ASSERT_EQ(flying.size(), 1u);
  // After one step the shot has covered about one of its 6 cells, so it is destroyed well before
  // it could hit.
  engine::GameObject::Destroy(flying[0]->gameObject());
  engine.Tick(0.0);
  // The list is held by reference, so this sees the live state after the tick has carried out the
  // destruction.
  EXPECT_TRUE(flying.empty());
  ProjectileManager::instance().Reset();
}

TEST_F(ProjectileTest, TargetKilledMeanwhileTakesNothingAndSplashLeavesPredictionAlone) {
  TestUnit* shooter = Shooter();
  TestUnit* target = Target(2.5);
  Shot(shooter, target, 1);
  // The target dies while the shot is still only reserved, so the shot must cope with a dead
  // target when it launches and arrives.
  target->AddDamage(nullptr, IntFloat(1000), Const::DamageType_Melee, false);
  ASSERT_EQ(target->hp(), IntFloat::zero);
  StepAndShow(4);
  EXPECT_EQ(target->hp(), IntFloat::zero);

  // The shooter already holds this row, so the next shot becomes a splash. Whom a splash will hit
  // is open until it lands, so it announces no predicted damage even for its named target.
  shooter_row->hit_effect_range = IntFloat(2);
  TestUnit* other = Target(1, 12);
  Shot(shooter, other, 1);
  EXPECT_EQ(other->predicted_damage(), IntFloat::zero);
}

TEST_F(ProjectileTest, SplashHonoursItsLimitAndTeamKillHitsTheOwnSideShooterIncluded) {
  TestUnit* shooter = Shooter();
  shooter_row->hit_effect_range = IntFloat(2);
  shooter_row->range_hit_type = 2;
  shooter_row->range_hit_mass = 1000;
  shooter_row->range_hit_max = 2;
  shooter_row->can_team_kill = true;
  TestUnit* e1 = Target(0.2, 10);
  TestUnit* e2 = Target(0.2, 11);
  TestUnit* e3 = Target(0.2, 12);
  TestUnit* ally = Target(0.2, 13, 0);
  TestUnit* far_enemy = Target(6, 14);
  ProjectileContext* ctx = Shot(shooter, e1, 1);
  // Pins the centre of the splash to the first enemy, with the shooter 0.2 cells away and well
  // inside the 2-cell range.
  ctx->end = e1->Position();
  StepAndShow(3);
  int hit_enemies = 0;
  for (TestUnit* e : {e1, e2, e3}) hit_enemies += e->hp() < IntFloat(100) ? 1 : 0;
  // The limit of 2 spares one of the three enemies. The ally and the shooter are hit as well, four
  // actors in all, so hits on the own side do not use up the enemies' share.
  EXPECT_EQ(hit_enemies, 2);
  EXPECT_EQ(far_enemy->hp(), IntFloat(100));
  EXPECT_EQ(ally->hp(), IntFloat(90));
  // The shooter stands within the splash of its own shot at 0.2 cells.
  EXPECT_LT(shooter->hp(), IntFloat(100));
}

TEST_F(ProjectileTest, ObliqueShotLandsShortThenHitsTheEndPointNextStep) {
  ActorData* arc = MakeTemplate("Actor/test_arc", "ObliqueProjectile");
  TestUnit* shooter = Shooter();
  TestUnit* target = Target(4);
  ProjectileContext* ctx = Shot(shooter, target, 1, arc);
  // Copied by value, so the later checks do not depend on the context once the shot has hit.
  const Vector2 end = ctx->end;
  Step();
  auto* arrow_flying = dynamic_cast<ObliqueProjectile*>(ProjectileManager::instance().projectile_list().at(0));
  ASSERT_NE(arrow_flying, nullptr);
  int landed_at = -1;
  for (int i = 0; i < 40 && landed_at < 0; ++i) {
    // Checked before stepping, so the loop stops with the shot still where it landed and the
    // checks below see that position.
    if (arrow_flying->landed() != 0) landed_at = FrameTime::frame;
    if (landed_at < 0) Step();
  }
  ASSERT_GT(landed_at, 0);
  EXPECT_NE(arrow_flying->position(), end);
  // The landing step leaves the shot short of its end and deals nothing; the following step puts
  // it on the end point and hits.
  EXPECT_LT(arrow_flying->position().x, end.x);
  EXPECT_EQ(target->hp(), IntFloat(100));
  Step();
  EXPECT_EQ(arrow_flying->position(), end);
  EXPECT_EQ(target->hp(), IntFloat(90));
}

TEST_F(ProjectileTest, ObliqueShotAtItsOwnStartHitsInItsSecondStep) {
  ActorData* arc = MakeTemplate("Actor/test_arc", "ObliqueProjectile");
  TestUnit* shooter = Shooter();
  TestUnit* target = Target(0);
  Shot(shooter, target, 1, arc);
  Step();
  // With no distance to cover, the landing still takes the launch step, and the damage comes one
  // step later.
  EXPECT_EQ(target->hp(), IntFloat(100));
  Step();
  EXPECT_EQ(target->hp(), IntFloat(90));
}

TEST_F(ProjectileTest, TemplateWithoutProjectileClassLaunchesNothingAndGivesBack) {
  ActorData* bad = MakeTemplate("Actor/test_bad_shot", "NoSuchShot");
  TestUnit* shooter = Shooter();
  TestUnit* target = Target(1);
  ProjectileContext* ctx = Shot(shooter, target, 1, bad);
  EXPECT_EQ(target->predicted_damage(), IntFloat(10));
  // The capture has to exist before the step, because the error is logged at the launch and not at
  // the reservation.
  engine::LogCapture log;
  Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "can't find projectile class : NoSuchShot"));
  EXPECT_TRUE(ProjectileManager::instance().projectile_list().empty());
  EXPECT_TRUE(ProjectileManager::instance().reserved_list().empty());
  EXPECT_EQ(target->predicted_damage(), IntFloat::zero);
  // The context went back to its pool: the next one taken is that one.
  ProjectileContext* again = ProjectileContext::Create(shooter, target);
  EXPECT_EQ(again, ctx);
  again->Delete();
}

TEST_F(ProjectileTest, PooledObjectServingAnotherActorTakesNothing) {
  TestUnit* shooter = Shooter();
  TestUnit* target = Target(2.5, 10);
  Shot(shooter, target, 1);
  field->RemoveActorNow(target);
  // Same object, different id: a pointer comparison alone would take the newcomer for the actor
  // the shot was meant for.
  TestUnit* reused = Target(2.5, 77);
  ASSERT_EQ(reused, target) << "the pool hands the freed clone out again";
  StepAndShow(5);
  EXPECT_EQ(reused->hp(), IntFloat(100));
  EXPECT_EQ(reused->predicted_damage(), IntFloat::zero);
}

TEST_F(ProjectileTest, GoneShooterDealsAsNoAttacker) {
  TestUnit* shooter = Shooter();
  TestUnit* target = Target(2.5);
  Shot(shooter, target, 1);
  field->RemoveActorNow(shooter);
  StepAndShow(5);
  EXPECT_EQ(target->hp(), IntFloat(90));
  // The damage still lands in full, but the removed shooter must not be recorded as the attacker.
  EXPECT_EQ(target->last_attacked_actor, nullptr);
}

TEST_F(ProjectileTest, ChainHopsWithRatiosAndCompletesAtOnceWithoutTargets) {
  ActorData* chain_tmpl = MakeTemplate("Actor/test_chain", "Projectile_Chain");
  TestUnit* shooter = Shooter();
  TestUnit* a = Target(1, 10);
  TestUnit* b = Target(2, 11);
  ProjectileContext* ctx = ProjectileContext::Create(shooter, a);
  auto* param = Projectile_Chain::CustomParam::Create();
  // Each entry carries its own share of the attack power: 10 at ratio 1 for the first target, 5 at
  // ratio 0.5 for the second. Adding an entry already raises that target's predicted damage,
  // before the shot is reserved.
  param->Add(a, IntFloat(1), ctx->attack_power, shooter);
  param->Add(b, IntFloat(0.5), ctx->attack_power, shooter);
  ctx->custom_data = param;
  EXPECT_EQ(b->predicted_damage(), IntFloat(5));
  ProjectileManager::Reserve(DelayedProjectileData::createDelayedProjectileData(1, chain_tmpl, ctx));
  StepAndShow(6);
  EXPECT_EQ(a->hp(), IntFloat(90));
  EXPECT_EQ(b->hp(), IntFloat(95));
  EXPECT_EQ(b->predicted_damage(), IntFloat::zero);

  // A chain without entries has nowhere to go and must finish in its launch step instead of
  // staying in the list.
  ProjectileContext* empty = ProjectileContext::Create(shooter, nullptr);
  empty->custom_data = Projectile_Chain::CustomParam::Create();
  ProjectileManager::Reserve(DelayedProjectileData::createDelayedProjectileData(1, chain_tmpl, empty));
  Step();
  EXPECT_TRUE(ProjectileManager::instance().projectile_list().empty());
}

TEST_F(ProjectileTest, AProjectileDestroyedInFlightLeavesTheManager) {
  // A field torn down with shots in flight destroys their objects; the next
  // field's reset must not reach them.
  TestUnit* shooter = Shooter();
  // Thirty cells are about thirty steps of flight, so the shot cannot arrive before it is
  // destroyed.
  Shot(shooter, Target(30), 0);
  Step();
  const auto& flying = ProjectileManager::instance().projectile_list();
  ASSERT_EQ(flying.size(), 1u);
  engine::GameObject::Destroy(flying[0]->gameObject());
  engine.Tick(0.0);
  EXPECT_TRUE(flying.empty());
  ProjectileManager::instance().Reset();
}

}  // namespace
}  // namespace buildings_test
