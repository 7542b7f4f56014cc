// Pick lists, hit shapes, distances, the attack-range test and the outline
// search.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/ActorFixture.h"
#include "actors/RangeHitData.h"
#include "foundation/pools/ObjectFactory.h"

namespace actors_test {
namespace {

// Unit distances on cells 1 wide and 1 high (or as a test sets them), off
// any mesh.
class ShapeTest : public ActorTest {
 protected:
  ShapeTest() : saved_grid(BaseActor::_grid_size), saved_aspect(BaseActor::_axis_aspect) {}
  ~ShapeTest() override {
    BaseActor::_grid_size = saved_grid;
    BaseActor::_axis_aspect = saved_aspect;
  }
  void Grid(double w, double h) {
    BaseActor::_grid_size = Vector2(IntFloat(w), IntFloat(h));
    BaseActor::_axis_aspect = IntFloat(w) / IntFloat(h);
  }
  TestUnit* At(Vector2 pos, int id, RefActor* row = nullptr, int team = 0) {
    TestUnit* u = Spawn("Actor/goblin", Card(100), row != nullptr ? row : Row(900), pos, team, id);
    u->SetSimPosition(pos);
    return u;
  }
  RVO::Vector2 saved_grid;
  IntFloat saved_aspect;
};

TEST_F(ShapeTest, PickListsKeepTheFirstOfEqualDistancesAndCountAirUnitsTwice) {
  TestUnit* building = At(P(0, 0), 1, Row(901, 1));
  TestUnit* near = At(P(0, 0), 2);
  TestUnit* tie = At(P(0, 0), 3);
  TestUnit* air = At(P(0, 0), 4);
  air->SetAir(true);
  PickActorDataList list;
  list.Add(PickActorData::Create(building, IntFloat(3)));
  list.Add(PickActorData::Create(near, IntFloat(2)));
  list.Add(PickActorData::Create(tie, IntFloat(2)));
  EXPECT_EQ(list.min_actor->actor, near);
  EXPECT_EQ(list.min_character->actor, near);
  EXPECT_EQ(list.max_character->actor, near);
  EXPECT_EQ(list.min_building->actor, building);
  EXPECT_EQ(list.min_air_unit, nullptr);
  list.Add(PickActorData::Create(air, IntFloat(1)));
  EXPECT_EQ(list.min_air_unit->actor, air);
  EXPECT_EQ(list.min_character->actor, air);
  EXPECT_EQ(list.min_actor->actor, air);
  EXPECT_EQ(list.actor_list.size(), 4u);
  EXPECT_EQ(list.character_list.size(), 3u);
  ASSERT_EQ(list.building_list.size(), 1u);

  // Reset hands the records back: the next ones come from the pool.
  std::vector<PickActorData*> before(list.actor_list.begin(), list.actor_list.end());
  list.Reset();
  EXPECT_TRUE(list.actor_list.empty() && list.character_list.empty() && list.building_list.empty());
  EXPECT_EQ(list.min_actor, nullptr);
  EXPECT_EQ(list.max_character, nullptr);
  PickActorData* again = PickActorData::Create(near, IntFloat(1));
  EXPECT_NE(std::find(before.begin(), before.end(), again), before.end());
  PickActorData::Release(again);

  // One building alone: only the overall and the building picks.
  list.Add(PickActorData::Create(building, IntFloat(5)));
  EXPECT_EQ(list.min_actor->actor, building);
  EXPECT_EQ(list.min_character, nullptr);
  list.Reset();
}

TEST_F(ShapeTest, DistancesOnCellsTwiceAsWideAsHigh) {
  Grid(1.0, 0.5);
  TestUnit* a = At(P(0, 0), 1);
  a->radius = IntFloat(0.25);
  TestUnit* right = At(P(2, 0), 2);
  TestUnit* up = At(P(0, 1), 3);
  EXPECT_EQ(a->SqrDistanceTo(*right), IntFloat(2));
  EXPECT_EQ(a->SqrDistanceTo(*up), IntFloat(2));
  IntFloat dist;
  EXPECT_TRUE(a->InCircle(P(2, 0), IntFloat(2), dist));  // on the circle counts
  EXPECT_EQ(dist, IntFloat(2));
  EXPECT_FALSE(a->InCircle(P(2, 0), IntFloat(1.9999), dist));
  // The actor's radius (0.25 = half a cell height) counts for the overlap.
  EXPECT_TRUE(a->OverlapCircle(P(2, 0), IntFloat(1.5), dist));
  EXPECT_FALSE(a->OverlapCircle(P(2, 0), IntFloat(1.4999), dist));
  EXPECT_TRUE(a->ContainsPt(P(0.5, 0)));  // 0.5 wide is 0.25 scaled
  EXPECT_FALSE(a->ContainsPt(P(0.6, 0)));
  // Inside the box always hits; far off it misses with distance 0.
  EXPECT_TRUE(a->OverlapBox(P(0.5, 0.5), IntFloat(0.7), P(1, 1), dist));
  EXPECT_FALSE(a->OverlapBox(P(10, 10), IntFloat::zero, P(1, 1), dist));
  EXPECT_EQ(dist, IntFloat::zero);
  // The first of two equally near actors.
  TestUnit* left = At(P(-2, 0), 4);
  EXPECT_EQ(a->FindNearestActor({right, left, up}), up);
  EXPECT_EQ(a->FindNearestActor({right, left}), right);
  EXPECT_EQ(a->FindNearestActor({}), nullptr);
}

TEST_F(ShapeTest, RangedAndMeleeReachAreMeasuredToTheTargetsOutline) {
  Grid(1.0, 1.0);
  RefActor* ranged = Row(902);
  ranged->attack_range = IntFloat(5);
  ranged->none_attack_range = IntFloat(2);
  ranged->radius = IntFloat(0.5);
  TestUnit* target = At(P(0, 0), 1);
  target->radius = IntFloat(1);
  struct Case {
    double to_outline;
    int expected;
  };
  // Lengths truncate to four decimals, so the first step past an edge is 0.0002.
  const Case cases[] = {{5.5002, -1}, {5.5001, 0}, {5.5, 0}, {4.0, 0}, {2.5002, 0}, {2.5, 1}, {1.0, 1}};
  TestUnit* archer = At(P(0, 0), 2, ranged, 1);
  archer->SetAir(true);  // aims at the outline itself, not at standable ground
  for (const Case& c : cases) {
    archer->SetSimPosition(P(1.0 + c.to_outline, 0));
    EXPECT_EQ(archer->CheckAttackableDistance(*target), c.expected) << c.to_outline;
    EXPECT_EQ(archer->attack_pos(), P(1, 0));
  }
  // Melee reaches half a cell beyond its own radius.
  TestUnit* melee = At(P(0, 0), 3, Row(903), 1);
  melee->SetAir(true);
  melee->radius = IntFloat(0.25);
  melee->SetSimPosition(P(1.75, 0));
  EXPECT_EQ(melee->CheckAttackableDistance(*target), 0);
  melee->SetSimPosition(P(1.7502, 0));
  EXPECT_EQ(melee->CheckAttackableDistance(*target), -1);
  // From the centre itself the outline point is the centre.
  EXPECT_EQ(target->GetClosestOutline(target->Position(), false), target->Position());
}

// Refuses every straight line and notes what it was asked.
class BlockedUnit : public TestUnit {
 public:
  bool CheckCollsionLine(RVO::Vector2 start, RVO::Vector2 end) const override {
    (void)start;
    asked.push_back(end);
    return false;
  }
  mutable std::vector<RVO::Vector2> asked;
};

TEST_F(ShapeTest, TheOutlineSearchTriesTheSevenTurnsInOrderThenTheCentre) {
  BaseActor::prepareClosestOutlineCheckList();
  const double table[7][2] = {{1.0, 0.0},       {0.9272, -0.3746}, {0.7071, 0.7071}, {0.3907, -0.9205},
                              {0.0, 1.0},       {-0.3746, -0.9272}, {-0.7071, 0.7071}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(BaseActor::closest_outline_check_list[i * 4], IntFloat(table[i][0])) << i;
    EXPECT_EQ(BaseActor::closest_outline_check_list[i * 4 + 1], IntFloat(table[i][1])) << i;
    EXPECT_EQ(BaseActor::closest_outline_check_list[i * 4 + 2], -IntFloat(table[i][1])) << i;
    EXPECT_EQ(BaseActor::closest_outline_check_list[i * 4 + 3], IntFloat(table[i][0])) << i;
  }
  auto* unit = engine.CreateGameObject("blocked")->AddComponent<BlockedUnit>();
  unit->SetSimPosition(P(10, 10));
  unit->radius = IntFloat(2);
  const RVO::Vector2 found = unit->GetClosestOutline_With_Raycast(P(20, 10), IntFloat(2));
  EXPECT_EQ(found, P(10, 10));  // nothing walkable: the centre
  ASSERT_EQ(unit->asked.size(), 8u);
  EXPECT_EQ(unit->asked[0], P(12, 10));
  // Each turn of the offset (2, 0) by the table's angle, alternating sides.
  const double degrees[7] = {0, 22, -45, 67, -90, 112, -135};
  for (int i = 0; i < 7; ++i) {
    const RVO::Vector2 d = unit->asked[static_cast<size_t>(i) + 1] - P(10, 10);
    const double angle = std::atan2(static_cast<double>(d.y), static_cast<double>(d.x)) * 180.0 / M_PI;
    EXPECT_NEAR(angle, degrees[i], 0.05) << i;
  }
}

TEST(RangeHitDataTest, NearestFirst) {
  const RangeHitData a(nullptr, IntFloat(0.2), IntFloat::one), b(nullptr, IntFloat(0.5), IntFloat::half);
  EXPECT_EQ(CompareRangeHitData::Compare(a, b), -1);
  EXPECT_EQ(CompareRangeHitData::Compare(b, a), 1);
  EXPECT_EQ(CompareRangeHitData::Compare(b, b), 0);
  const CompareRangeHitData& less = CompareRangeHitData::compare;
  EXPECT_TRUE(less(RangeHitData(nullptr, IntFloat(0.2), IntFloat::one), RangeHitData(nullptr, IntFloat(0.5), IntFloat::one)));
  EXPECT_FALSE(less(RangeHitData(nullptr, IntFloat(0.5), IntFloat::one), RangeHitData(nullptr, IntFloat(0.5), IntFloat::one)));
}

}  // namespace
}  // namespace actors_test
