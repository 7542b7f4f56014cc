// The viking girl on the revealed 1v1 field: two half-power pierces along a
// band fixed at the attack's start, the second from where she stands then,
// the damage landing later with the distance ratio; one pierce on a row
// with one hit time.
#include <gtest/gtest.h>

#include "actors/UnitTypesFixture.h"
#include "actors/units/VikingGirl.h"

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

// Reach 3 cells up: the band's middle lies 1.5 cells up, so the target just
// past it is at ratio ~0 and an enemy at the far end at 0.5 (5 frames).
// Hit times 0.3 s and 0.6 s; each pierce 10 x 0.5 x the ring ratio.
TEST_F(VikingGirlTest, TwoHalfPowerPiercesLandByTheirDistanceRatio) {
  Rowed<VikingGirl>* girl = SpawnGirl();
  ASSERT_NE(girl, nullptr);
  const IntFloat cell = BaseActor::_grid_size.y;
  Unit* target = Dummy(Vector2(IntFloat::zero, cell * IntFloat(1.5)), 1, 3);
  Unit* far = Dummy(Vector2(IntFloat::zero, cell * IntFloat(3)), 1, 4);
  girl->Start_Attack(target);
  EXPECT_EQ(girl->pierce_target_position, Vector2(IntFloat::zero, cell * IntFloat(3)));
  // Both enemies step after her, so a pierce's own frame is the first
  // phase of its delay: no delay lands at once, 5 phases four steps later.
  Step(3);  // the first pierce
  EXPECT_EQ(target->hp(), IntFloat(995));
  EXPECT_EQ(far->predicted_damage(), IntFloat(3));
  Step(3);  // the second
  EXPECT_EQ(target->hp(), IntFloat(990)) << "hit twice while it stays in the band";
  EXPECT_EQ(far->hp(), IntFloat(1000));
  Step();
  EXPECT_EQ(far->hp(), IntFloat(997)) << "the first pierce's share, 5 phases on";
  Step(3);
  EXPECT_EQ(far->hp(), IntFloat(994));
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
  girl->target_pos = P(40, -2);  // moved just before the second pierce's step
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
