// Area strikes and the gather order's crowd rule, on the standard field.
#include <gtest/gtest.h>

#include "actors/CombatFixture.h"

namespace combat_test {
namespace {

TEST_F(CombatTest, AnAreaStrikeReachesAtMostRangeHitMaxActors) {
  struct Case {
    int range_hit_max;
    int expected_victims;
  };
  // Four enemies packed around the target, all inside the strike's area.
  for (Case c : {Case{2, 2}, Case{0, 0}, Case{9, 4}}) {
    RefActor* row = UnitRow(990 + c.range_hit_max);
    row->hit_effect_range = IntFloat(3);
    row->range_hit_type = 3;
    row->range_hit_mass = 100;
    row->range_hit_max = c.range_hit_max;
    const int base = 10 * (c.range_hit_max + 1);
    Unit* striker = SpawnUnit(row, P(0, -20), 0, base);
    std::vector<Unit*> crowd;
    for (int i = 0; i < 4; ++i) {
      crowd.push_back(SpawnUnit(UnitRow(995), P(-3.0 + 2.0 * i, 0), 1, base + 1 + i));
      crowd.back()->SetSimPosition(P(-3.0 + 2.0 * i, 0));
    }
    striker->SetTarget(crowd[1]);
    striker->Start_AttackAnimation();
    int victims = 0;
    for (Unit* u : crowd) victims += u->reserved_damage_count() > 0 ? 1 : 0;
    EXPECT_EQ(victims, c.expected_victims) << "range_hit_max " << c.range_hit_max;
    for (Unit* u : crowd) u->ClearReservedDamage();
    field->RemoveActor(striker);
    for (Unit* u : crowd) field->RemoveActor(u);
    Step();
  }
}

TEST_F(CombatTest, AGatheringUnitNearACrowdedPointGivesUpAfterTwentyFrames) {
  SpawnHall(P(0, -250), 0, 100);
  SpawnHall(P(0, 250), 1, 101);
  // The point lies inside a heavy ally that no one can walk through; the
  // unit starts within three cells of it.
  SpawnHall(P(0, 0), 0, 102, 2);
  Unit* unit = SpawnUnit(UnitRow(996), P(0, -25), 0, 1);
  Step(3);
  unit->StartCommand_Gather(P(0, 0), 500);
  ASSERT_EQ(unit->cur_command()->type, Const::CommandType::Gather);
  int frames = 0;
  while (frames < 100 && unit->cur_command() != nullptr && unit->cur_command()->type == Const::CommandType::Gather) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 20) << "given up long before the order's 500 frames";
}

}  // namespace
}  // namespace combat_test
