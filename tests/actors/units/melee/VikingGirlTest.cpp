// The viking girl on the revealed 1v1 field: two half-power pierces along a
// band fixed at the attack's start, the second from where she stands then,
// the damage landing later the farther from her along the band; one pierce
// on a row with one hit time.
#include <gtest/gtest.h>

#include <vector>

#include "actors/UnitTypesFixture.h"
#include "actors/units/melee/VikingGirl.h"

namespace unit_types_test {
namespace {

using combat_test::P;

constexpr int kVikingGirl = 116;

class VikingGirlTest : public UnitTypesTest {
 protected:
  VikingGirlTest() { Use<VikingGirl>("VikingGirl"); }
  Rowed<VikingGirl>* SpawnGirl(const RefActor* row = nullptr) {
    return SpawnTyped<VikingGirl>("Actor/viking_girl", kVikingGirl, row, P(0, 0), 0, 2, IntFloat(100), IntFloat(10));
  }
};

// Reach 3 cells up, hit times 0.3 s and 0.6 s: two half-power pierces. The
// strike travels out from her: an enemy 0.3 of the reach away is hit 3
// frames after a pierce, the target halfway along after 5, one at the end
// after 10. Enemies step after her, so a pierce's own frame is the first
// phase of a delay: a delay of d lands d - 1 steps after the pierce.
TEST_F(VikingGirlTest, TwoHalfPowerPiercesTravelOutFromHer) {
  Rowed<VikingGirl>* girl = SpawnGirl();
  ASSERT_NE(girl, nullptr);
  const IntFloat cell = BaseActor::_grid_size.y;
  struct Case {
    IntFloat cells;
    int delay;
  };
  const Case cases[] = {{IntFloat(0.9), 3}, {IntFloat(1.5), 5}, {IntFloat(3), 10}};
  std::vector<Unit*> enemies;
  for (const Case& c : cases) {
    enemies.push_back(Dummy(Vector2(IntFloat::zero, cell * c.cells), 1, 3 + static_cast<int>(enemies.size())));
  }
  girl->Start_Attack(enemies[1]);
  EXPECT_EQ(girl->pierce_target_position, Vector2(IntFloat::zero, cell * IntFloat(3)));
  const int pierce[2] = {girl->attack1_frame, girl->attack2_frame};
  ASSERT_EQ(pierce[1] - pierce[0], 3);
  // The frames at which each enemy lost hit points.
  std::vector<std::vector<int>> landed(enemies.size());
  std::vector<IntFloat> last_hp(enemies.size(), IntFloat(1000));
  // Up to the second pierce reaching the end; the next attack lands later.
  for (int i = 0; i < 15; ++i) {
    Step();
    for (size_t e = 0; e < enemies.size(); ++e) {
      if (enemies[e]->hp() < last_hp[e]) landed[e].push_back(FrameTime::frame);
      last_hp[e] = enemies[e]->hp();
    }
  }
  for (size_t e = 0; e < enemies.size(); ++e) {
    const std::vector<int> expected = {pierce[0] + cases[e].delay - 1, pierce[1] + cases[e].delay - 1};
    EXPECT_EQ(landed[e], expected) << "enemy " << e << " hit twice, by its distance from her";
  }
  // Half the power each time: the target in the band's middle takes 5 twice.
  EXPECT_EQ(enemies[1]->hp(), IntFloat(990));
}

TEST_F(VikingGirlTest, TheSecondPierceStartsFromWhereSheStandsThen) {
  Rowed<VikingGirl>* girl = SpawnGirl();
  ASSERT_NE(girl, nullptr);
  const IntFloat cell = BaseActor::_grid_size.y;
  Unit* target = Dummy(Vector2(IntFloat::zero, cell * IntFloat(1.5)), 1, 3);
  Unit* beside = Dummy(P(40, 0), 1, 4);
  girl->Start_Attack(target);
  Step(5);
  EXPECT_EQ(beside->predicted_damage() + (IntFloat(1000) - beside->hp()), IntFloat::zero);
  girl->SetSimPosition(P(40, -2));  // moved just before the second pierce's step
  Step();
  EXPECT_GT(beside->predicted_damage() + (IntFloat(1000) - beside->hp()), IntFloat::zero)
      << "the band now runs from her new place to the same end";
}

TEST_F(VikingGirlTest, ARowWithOneHitTimePiercesOnceWithTheWholePower) {
  RefActor* row = UnitRow(kVikingGirl);
  row->hit_time = IntFloat(0.3);
  row->hit_effect_range = IntFloat(3);
  row->range_hit_type = 1;
  row->range_hit_max = 5;
  row->range_hit_mass = 1000;
  Rowed<VikingGirl>* girl = SpawnGirl(row);
  ASSERT_NE(girl, nullptr);
  Unit* target = Dummy(Vector2(IntFloat::zero, BaseActor::_grid_size.y * IntFloat(1.5)), 1, 3);
  girl->Start_Attack(target);
  EXPECT_EQ(girl->attack2_frame, 0);
  Step(12);
  EXPECT_EQ(target->hp(), IntFloat(990));
}

}  // namespace
}  // namespace unit_types_test
