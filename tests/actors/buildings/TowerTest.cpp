// Defense towers: when they guard, the guard's step codes, stuns, the
// counter-attack rule and the firing period.
#include <gtest/gtest.h>

#include "actors/BuildingFixture.h"
#include "actors/buildings/TurretTower.h"

namespace buildings_test {
namespace {

// Rows are given in cells but positions in field units, so Cells turns a number of cells along x
// into an offset from the tower at the origin.
class TowerTest : public BuildingTest {
 protected:
  const IntFloat kCell = actors_test::kGridSize.x;
  Vector2 Cells(double x) const { return Vector2(kCell * IntFloat(x), IntFloat::zero); }
};

// An enemy stands three cells away, well placed for a shot, yet without attack power the tower
// never receives a guard command and reserves no projectile.
TEST_F(TowerTest, PowerZeroNeverGuards) {
  TestTower* tower = SpawnTower(TowerRow(50), P(0, 0), 0, 1, IntFloat::zero);
  SpawnUnit(UnitRow(600), Cells(3), 1, 10);
  Step(5);
  EXPECT_EQ(tower->cur_command(), nullptr);
  EXPECT_TRUE(ProjectileManager::instance().reserved_list().empty());
}

TEST_F(TowerTest, FiringPeriodIsTheLargerOfDurationPlusOneAndCoolDown) {
  struct Case {
    double duration, cool, period;
  };
  // The duration of 1.0 s gives 10 + 1 = 11 steps against a cool-down of 5, so 11 wins. With 0.5 s
  // it is 5 + 1 = 6 against 20, so the cool-down wins.
  for (Case c : {Case{1.0, 0.5, 11}, Case{0.5, 2.0, 20}}) {
    RefActor* row = TowerRow(51);
    row->attack_duration = IntFloat(c.duration);
    row->attack_cool_time = IntFloat(c.cool);
    TestTower* tower = SpawnTower(row, P(0, 0), 0, 1);
    // The hit points are high enough for the target to outlast every shot of the 45 steps; its
    // death would break the rhythm being measured.
    TestUnit* target = SpawnUnit(UnitRow(600), Cells(3), 1, 10, IntFloat(100000));
    std::vector<int> starts;
    for (int i = 0; i < 45; ++i) {
      Step();
      // A shot's start can show under either of two step codes, so both are collected.
      if (tower->last_guard_step() == DefenseTower::kAttackStarted || tower->last_guard_step() == 11) {
        starts.push_back(FrameTime::frame);
      }
    }
    ASSERT_GE(starts.size(), 2u) << c.duration;
    EXPECT_EQ(starts[1] - starts[0], c.period) << c.duration << " / " << c.cool;
    field->RemoveActorNow(tower);
    field->RemoveActorNow(target);
    // Shots still reserved by this case must not run on into the next one.
    ProjectileManager::instance().Reset();
  }
}

TEST_F(TowerTest, TooFarTargetIsKeptFourReadyFramesThenGivenUp) {
  RefActor* row = TowerRow(52);
  // The target at five cells is seen but lies beyond the range of two. The tower still picks it
  // with code 13, then waits four steps with 305 and lets go with 205 on the fifth.
  row->attack_range = IntFloat(2);
  TestTower* tower = SpawnTower(row, P(0, 0), 0, 1);
  TestUnit* target = SpawnUnit(UnitRow(600), Cells(5), 1, 10);
  Step();
  EXPECT_EQ(tower->last_guard_step(), 13);
  EXPECT_EQ(tower->attack_target(), target);
  std::vector<int> codes;
  for (int i = 0; i < 5; ++i) {
    Step();
    codes.push_back(tower->last_guard_step());
  }
  EXPECT_EQ(codes, (std::vector<int>{305, 305, 305, 305, 205}));
}

TEST_F(TowerTest, TargetInsideTheMinimumRangeIsGivenUpAtOnce) {
  RefActor* row = TowerRow(57);
  row->none_attack_range = IntFloat(2);
  TestTower* tower = SpawnTower(row, P(0, 0), 0, 1);
  // At 7.5 cells the unit is picked but out of range, which gives the tower a target to lose in
  // the next step.
  TestUnit* unit = SpawnUnit(UnitRow(600), Cells(7.5), 1, 10);
  Step();
  EXPECT_EQ(tower->last_guard_step(), 13);  // picked, but too far
  // Now the unit is 1.5 cells away, inside the minimum of 2. Unlike a target that is too far, it
  // gets none of the four waiting steps.
  unit->SetSimPosition(Cells(1.5));
  Step();
  EXPECT_EQ(tower->last_guard_step(), 205);  // too close: searched again at once, nothing else
}

TEST_F(TowerTest, StunnedTowerDropsItsTargetThenFindsNothing) {
  TestTower* tower = SpawnTower(TowerRow(53), P(0, 0), 0, 1);
  SpawnUnit(UnitRow(600), Cells(3), 1, 10, IntFloat(100000));
  Step();
  ASSERT_NE(tower->attack_target(), nullptr);
  tower->SetStunned(true);
  // The first stunned step only drops the target, with code -1. The second one searches and
  // reports no target, although the enemy has not moved.
  Step();
  EXPECT_EQ(tower->attack_target(), nullptr);
  EXPECT_EQ(tower->last_guard_step(), -1);
  Step();
  EXPECT_EQ(tower->last_guard_step(), DefenseTower::kNoTarget);
}

TEST_F(TowerTest, CounterAttackRuleTypes) {
  struct Case {
    int rule;
    bool target_is_powerless_building;
    bool switches;
  };
  // Rule 0 switches only when the current target is a building without attack power. Against an
  // armed unit rule 1 stays as well, while rule 2 switches.
  for (Case c : {Case{0, false, false}, Case{0, true, true}, Case{1, false, false}, Case{2, false, true}}) {
    // The rule is static and shared by every actor, so the test puts it back to 0 at its end.
    BaseActor::_config_ai_counter_attack_type = c.rule;
    TestTower* tower = SpawnTower(TowerRow(54), P(0, 0), 0, 1);
    ASSERT_NE(tower, nullptr) << c.rule;
    BaseActor* current = nullptr;
    if (c.target_is_powerless_building) {
      current = SpawnRowed<TestBuilding>("Actor/test_plain", BuildingRow(55), Cells(3), 1, 20, IntFloat(1000),
                                          IntFloat::zero);
    } else {
      RefActor* r = UnitRow(601);
      // With a range of eight cells this unit has the tower within reach from three cells away, in
      // contrast to the powerless building of the other branch.
      r->attack_range = IntFloat(8);
      current = SpawnUnit(r, Cells(3), 1, 20, IntFloat(100000));
    }
    TestUnit* attacker = SpawnUnit(UnitRow(602), Cells(-3), 1, 21, IntFloat(100000));
    ASSERT_NE(current, nullptr) << c.rule;
    ASSERT_NE(attacker, nullptr) << c.rule;
    // Target and attacker are set by hand and no step runs, so the answer depends on this state
    // alone and not on the tower's own search.
    tower->SetTarget(current);
    tower->SetLastAttacker(attacker);
    EXPECT_EQ(tower->HaveToChangeTargetToLasterAttacker(), c.switches) << c.rule;
    // The casts give the braced list a single element type; without them the compiler could not
    // deduce one from the mixed pointers.
    for (BaseActor* a : {static_cast<BaseActor*>(tower), current, static_cast<BaseActor*>(attacker)}) {
      field->RemoveActorNow(a);
    }
  }
  BaseActor::_config_ai_counter_attack_type = 0;
}

TEST_F(TowerTest, NoCounterAttackRowNeverSwitches) {
  // Rule 2 is the one that switches against an armed unit in the test above, so a refusal here can
  // only come from the row's ai_type.
  BaseActor::_config_ai_counter_attack_type = 2;
  RefActor* row = TowerRow(56);
  row->ai_type = Const::AIType_NoCounterAttack;
  TestTower* tower = SpawnTower(row, P(0, 0), 0, 1);
  TestUnit* current = SpawnUnit(UnitRow(601), Cells(3), 1, 20);
  TestUnit* attacker = SpawnUnit(UnitRow(602), Cells(-3), 1, 21);
  tower->SetTarget(current);
  tower->SetLastAttacker(attacker);
  EXPECT_FALSE(tower->HaveToChangeTargetToLasterAttacker());
  BaseActor::_config_ai_counter_attack_type = 0;
}

TEST(TurretSnap, HeadingsSnapAtHalfSteps) {
  // Headings snap to steps of 30 degrees and a heading exactly between two goes up: 45 lies
  // between 30 and 60 and becomes 60. Likewise 345 becomes 360, which is not wrapped to 0.
  EXPECT_EQ(TurretTower::SnapDirection_For_Turret(45.0f), 60.0f);
  EXPECT_EQ(TurretTower::SnapDirection_For_Turret(344.9f), 330.0f);
  EXPECT_EQ(TurretTower::SnapDirection_For_Turret(345.0f), 360.0f);
  EXPECT_EQ(TurretTower::TurretDirectionIndex({0.0f, 1.0f}), 6);
}

}  // namespace
}  // namespace buildings_test

namespace buildings_test {
namespace {

TEST_F(TowerTest, SampleTemplatesLinkTheirProjectileKinds) {
  struct Case {
    const char* actor;
    const char* projectile_class;
  };
  // Each actor template names its shot through the link "projectile", and the linked template's
  // class decides which kind of projectile flies.
  for (Case c : {Case{"Actor/archer_tower", "Projectile"}, Case{"Actor/cannon_tower", "ObliqueProjectile"},
                 Case{"Actor/townhall", "Projectile"}}) {
    ActorData* data = Template(c.actor);
    ASSERT_NE(data, nullptr) << c.actor;
    ActorData* shot = data->FindLinkActorData("projectile");
    ASSERT_NE(shot, nullptr) << c.actor;
    EXPECT_EQ(shot->actor_class(), c.projectile_class);
  }
  // For these names it is enough that the template loads; their links and classes are not looked
  // at.
  for (const char* name : {"Projectile/chain_bolt", "Projectile/meteor", "Projectile/ballista_arrow", "Actor/wall"}) {
    EXPECT_NE(Template(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace buildings_test
