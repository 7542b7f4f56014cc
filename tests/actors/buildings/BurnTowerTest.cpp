// The burn tower on the revealed 1v1 field, on the sample template and the
// sample base powers (×1.5 every second up to ×3, a one-second pause after
// a kill): damage growing on one target, the reset on another, the pause,
// and the beam following attack distance.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "actors/BuildingFixture.h"
#include "actors/buildings/BurnTower.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/SpriteRenderer.h"
#include "field/FieldViews.h"

namespace buildings_test {
namespace {

class TestBurnTower : public Rowed<BurnTower> {
 public:
  engine::GameObject* beam() const { return _burn_line; }
};
constexpr int kBurnTower = 30;

class BurnTowerTest : public BuildingTest {
 protected:
  const IntFloat kCell = actors_test::kGridSize.x;
  Vector2 Cells(double x) const { return Vector2(kCell * IntFloat(x), IntFloat::zero); }

  // Burns every 6 frames: half a second of burning plus the step that restarts it.
  RefActor* BurnRow() {
    RefActor* r = TowerRow(kBurnTower);
    r->attack_duration = IntFloat(0.5);
    r->attack_cool_time = IntFloat(0.5);
    return r;
  }
  TestBurnTower* SpawnBurnTower(IntFloat attack = IntFloat(10)) {
    return SpawnRowed<TestBurnTower>("Actor/burn_tower", BurnRow(), P(0, 0), 0, 1, IntFloat(1000), attack);
  }
  // (frame, damage) of every burn `target` takes in `frames` steps.
  std::vector<std::pair<int, double>> Burns(BaseActor& target, int frames) {
    std::vector<std::pair<int, double>> out;
    for (int i = 0; i < frames; ++i) {
      const IntFloat before = target.hp();
      Step();
      if (target.hp() != before) out.emplace_back(FrameTime::frame, static_cast<double>(before - target.hp()));
    }
    return out;
  }

  ActorClassTable::Override burn_class = RowedClass<TestBurnTower>("BurnTower");
};

TEST_F(BurnTowerTest, DamageGrowsOnOneTargetUpToTheCap) {
  TestBurnTower* tower = SpawnBurnTower();
  TestUnit* target = SpawnUnit(UnitRow(600), Cells(3), 1, 10, IntFloat(100000));
  ASSERT_NE(tower, nullptr);
  const auto burns = Burns(*target, 50);
  ASSERT_GE(burns.size(), 8u);
  std::vector<double> damage;
  for (size_t i = 0; i < 8; ++i) {
    damage.push_back(burns[i].second);
    if (i > 0) {
      EXPECT_EQ(burns[i].first - burns[i - 1].first, 6) << i;
    }
  }
  EXPECT_EQ(damage, (std::vector<double>{10, 10, 15, 15, 22.5, 22.5, 30, 30}));
  EXPECT_EQ(tower->amplified_level(), 2);
  EXPECT_TRUE(tower->show_burn_line());
  EXPECT_TRUE(ProjectileManager::instance().reserved_list().empty()) << "a beam, not a shot";
}

TEST_F(BurnTowerTest, AnotherTargetStartsAgainAtOne) {
  TestBurnTower* tower = SpawnBurnTower();
  TestUnit* a = SpawnUnit(UnitRow(600), Cells(3), 1, 10, IntFloat(100000));
  TestUnit* b = SpawnUnit(UnitRow(601), Cells(-3), 1, 11, IntFloat(100000));
  ASSERT_NE(tower, nullptr);
  BaseActor* first = nullptr;
  for (int i = 0; i < 30; ++i) {
    Step();
    if (first == nullptr) first = tower->attack_target();
  }
  ASSERT_NE(first, nullptr);
  ASSERT_GT(tower->amplified_attack_power(), IntFloat::one);
  BaseActor* other = first == a ? static_cast<BaseActor*>(b) : a;
  tower->GuardCommand_SetAttackTarget(other, 2);
  EXPECT_EQ(tower->amplified_attack_power(), IntFloat::one);
  EXPECT_EQ(tower->amplified_level(), 0);
  const auto burns = Burns(*other, 12);
  ASSERT_FALSE(burns.empty());
  EXPECT_EQ(burns[0].second, 10);
}

// After a kill it waits a second (guard code 5), although an enemy is near.
TEST_F(BurnTowerTest, PausesAfterItsTargetIsLost) {
  TestBurnTower* tower = SpawnBurnTower();
  TestUnit* weak = SpawnUnit(UnitRow(600), Cells(3), 1, 10, IntFloat(5));
  ASSERT_NE(tower, nullptr);
  Step();
  ASSERT_TRUE(weak->is_dead());
  TestUnit* next = SpawnUnit(UnitRow(601), Cells(-3), 1, 11, IntFloat(100000));
  std::vector<int> codes;
  int picked_at = -1;
  const int lost_from = FrameTime::frame + 1;
  for (int i = 0; i < 15 && picked_at < 0; ++i) {
    Step();
    codes.push_back(tower->last_guard_step());
    if (tower->attack_target() == next) picked_at = FrameTime::frame;
  }
  ASSERT_GE(codes.size(), 2u);
  EXPECT_EQ(codes[1], 5);
  EXPECT_EQ(next->hp() < IntFloat(100000), picked_at >= 0);
  EXPECT_GE(picked_at - lost_from, 9) << "the pause is one second";
  EXPECT_LE(picked_at - lost_from, 11);
}

TEST_F(BurnTowerTest, BeamStopsWhenTheTargetLeavesReachAndTheFactorIsKept) {
  TestBurnTower* tower = SpawnBurnTower();
  TestUnit* target = SpawnUnit(UnitRow(600), Cells(3), 1, 10, IntFloat(100000));
  ASSERT_NE(tower, nullptr);
  Step(20);
  ASSERT_TRUE(tower->show_burn_line());
  engine.Tick(0.1);
  ASSERT_NE(tower->beam(), nullptr);
  EXPECT_TRUE(tower->beam()->activeSelf());
  const IntFloat factor = tower->amplified_attack_power();
  ASSERT_GT(factor, IntFloat::one);
  target->SetSimPosition(Cells(7.5));
  Step();
  EXPECT_EQ(tower->attack_target(), target);
  EXPECT_FALSE(tower->show_burn_line());
  EXPECT_EQ(tower->amplified_attack_power(), factor);
  engine.Tick(0.1);
  ASSERT_NE(tower->beam(), nullptr);
  EXPECT_FALSE(tower->beam()->activeSelf());
}

TEST_F(BurnTowerTest, PowerZeroNeverBurns) {
  TestBurnTower* tower = SpawnBurnTower(IntFloat::zero);
  TestUnit* target = SpawnUnit(UnitRow(600), Cells(3), 1, 10);
  Step(10);
  EXPECT_EQ(tower->cur_command(), nullptr);
  EXPECT_EQ(target->hp(), IntFloat(100));
}

}  // namespace
}  // namespace buildings_test

namespace buildings_test {
namespace {

// Records what is put under the local player's fog view.
class RecordingFog : public FieldViews {
 public:
  std::vector<const engine::Transform*> masked;
  void ApplyFog(engine::Transform& effect) override { masked.push_back(&effect); }
  bool Masked(const engine::GameObject* o) const {
    return o != nullptr && std::find(masked.begin(), masked.end(), &o->transform()) != masked.end();
  }
};

// The local side's tower in blue, the other side's in red with its beam
// under the fog: a beam the local player does not see is not drawn.
TEST_F(BurnTowerTest, LooksFollowTheSideAndTheOtherSidesBeamIsFogged) {
  RecordingFog fog;
  field->set_views(&fog);
  struct Case {
    int team;
    const char* body;
    bool beam_fogged;
  };
  for (Case c : {Case{0, "building_burn_tower_blue", false}, Case{1, "building_burn_tower_red", true}}) {
    fog.masked.clear();
    auto* tower = SpawnRowed<TestBurnTower>("Actor/burn_tower", BurnRow(), P(0, 0), c.team, 1 + c.team);
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->body_renderer(), nullptr);
    EXPECT_EQ(tower->body_renderer()->sprite(), c.body) << c.team;
    EXPECT_EQ(fog.Masked(tower->beam()), c.beam_fogged) << c.team;
    field->purgeField();
  }
  field->set_views(nullptr);
}

}  // namespace
}  // namespace buildings_test
