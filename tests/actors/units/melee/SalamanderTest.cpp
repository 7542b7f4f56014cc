// The salamander on the revealed 1v1 field: the fire cone (inside it, by a
// touching edge, or missed), the sections by distance with their delays and
// ratios, and section tables that belong to each salamander.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/UnitTypesFixture.h"
#include "actors/units/melee/Salamander.h"

namespace unit_types_test {
namespace {

using combat_test::P;

class SalamanderTest : public UnitTypesTest {
 protected:
  SalamanderTest() { Use<Salamander>("Salamander"); }
  Rowed<Salamander>* SpawnSalamander(const RefActor* row = nullptr, int id = 2) {
    return SpawnTyped<Salamander>("Actor/salamander", Const::ActorID_Salamander, row, P(0, 0), 0, id,
                                  IntFloat(100), IntFloat(10));
  }
  // A standing enemy `degrees` off up, `distance` field units away, of that
  // body radius in cells.
  Unit* EnemyAt(double degrees, double distance, double radius_cells, int id) {
    RefActor* r = UnitRow(950 + id, IntFloat::zero);
    r->sight_range = IntFloat::zero;
    r->move_speed = IntFloat::zero;
    r->can_attack_ground_unit = false;
    r->radius = IntFloat(radius_cells);
    const double a = degrees * 3.14159265358979 / 180.0;
    return SpawnUnit(r, P(distance * std::sin(a), distance * std::cos(a)), 1, id, IntFloat(1000));
  }
};

// The sample cone opens 60 degrees in three sections (ratios 1, 0.8, 0.6),
// reach 3 cells; hit times 0.3 s and 0.1 s: section L lands 3 + L frames
// later.
TEST_F(SalamanderTest, TheConeHitsInsideAndByTouchingEdgesBySection) {
  struct Case {
    double degrees, distance, radius_cells;
    bool hit;
    double damage;
    int frames;
  };
  const Case cases[] = {
      {0, 34, 0.2, true, 6, 5},     // the attack target, section 2
      {20, 25, 0.2, true, 8, 4},    // inside the cone, section 1
      {40, 25, 0.2, false, 0, 0},   // outside, its body clear of the edge
      {40, 25, 0.4, true, 8, 4},    // outside, its body across the edge
      {180, 20, 0.2, false, 0, 0},  // behind
      {-20, 10, 0.2, true, 10, 3},  // against the body: section 0
  };
  Rowed<Salamander>* salamander = SpawnSalamander();
  ASSERT_NE(salamander, nullptr);
  std::vector<Unit*> enemies;
  int id = 10;
  for (const Case& c : cases) enemies.push_back(EnemyAt(c.degrees, c.distance, c.radius_cells, id++));
  salamander->Start_Attack(enemies[0]);
  for (size_t i = 0; i < enemies.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(enemies[i]->predicted_damage(), IntFloat(c.hit ? c.damage : 0.0)) << c.degrees << " " << c.radius_cells;
  }
  for (int frame = 1; frame <= 5; ++frame) {
    Step();
    for (size_t i = 0; i < enemies.size(); ++i) {
      const Case& c = cases[i];
      if (!c.hit) continue;
      const double lost = c.frames <= frame ? c.damage : 0.0;
      EXPECT_EQ(enemies[i]->hp(), IntFloat(1000.0 - lost)) << c.degrees << " at frame " << frame;
    }
  }
}

TEST_F(SalamanderTest, SectionsFromTheThirdOnUseTheFullRatio) {
  Rowed<Salamander>* salamander = SpawnSalamander();
  ASSERT_NE(salamander, nullptr);
  ASSERT_EQ(salamander->attack_distance_ratios().size(), 3u);
  EXPECT_EQ(salamander->CheckAttackSection(IntFloat::zero), 0);
  EXPECT_EQ(salamander->CheckAttackSection(IntFloat(0.3333)), 1);
  EXPECT_EQ(salamander->CheckAttackSection(IntFloat(0.9)), 2);
}

// A salamander set up later on another row (a preview, another level)
// leaves the tables of one already fighting alone.
TEST_F(SalamanderTest, AnotherSalamandersSetUpLeavesTheTablesAlone) {
  Rowed<Salamander>* live = SpawnSalamander();
  ASSERT_NE(live, nullptr);
  RefActor* other = UnitRow(990);  // no power row: no sections, ratios 0
  other->hit_effect_range = IntFloat(3);
  Rowed<Salamander>* later = SpawnSalamander(other, 3);
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(later->attack_distance_ratios().empty());
  EXPECT_EQ(live->attack_distance_ratios().size(), 3u);
  EXPECT_EQ(live->attack_damage_ratios()[2], IntFloat(0.6));
  Unit* far = EnemyAt(0, 34, 0.2, 20);
  live->Start_Attack(far);
  EXPECT_EQ(far->predicted_damage(), IntFloat(6));
}

}  // namespace
}  // namespace unit_types_test
