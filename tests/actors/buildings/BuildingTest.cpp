// The building base: activation length and hit points, wearing down, the
// footprint obstacles, and single mode's one activation.
#include <gtest/gtest.h>

#include "actors/BuildingFixture.h"
#include "match/territory/DominationData.h"

namespace buildings_test {
namespace {

// Spawns plain buildings and a wall on the test field, steps the simulation and checks their
// activation countdown, hit points, wear and obstacle outlines. Place puts its row on the field
// with 1000 full hit points unless told otherwise, and a row's times must be set before that call
// because the spawn already uses them. The match fixture logs activations and destructions, and
// the tests read those lists to prove that each event came once.
class BuildingBaseTest : public BuildingTest {
 protected:
  TestBuilding* Place(RefActor* row, Vector2 pos = P(0, 0), IntFloat hp = IntFloat(1000)) {
    return SpawnRowed<TestBuilding>("Actor/test_plain", row, pos, 0, 5, hp, IntFloat::zero);
  }
  // Counts by pointer, so a second activation of the same building shows up as 2.
  int activations(Building* b) const {
    return static_cast<int>(std::count(match->activated.begin(), match->activated.end(), b));
  }
};

TEST_F(BuildingBaseTest, ActivationStepsCountTheSpawnStepAndRoundUpInSinglePrecision) {
  struct Case {
    double seconds;
    int steps;
  };
  for (Case c : {Case{3.0, 30}, Case{0.3, 4}}) {
    RefActor* row = BuildingRow(40);
    row->training_time = IntFloat(c.seconds);
    // Emptied for each case, so an entry of the previous building cannot count for a new one at
    // the same address.
    match->activated.clear();
    TestBuilding* b = Place(row);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->remain_activate_frame(), c.steps - 1) << c.seconds;
    // The spawn used one step, so for 3.0 s 29 remain; 28 more leave the building one step short
    // of active.
    Step(c.steps - 2);
    EXPECT_TRUE(b->is_activating());
    Step();
    EXPECT_FALSE(b->is_activating()) << c.seconds;
    EXPECT_EQ(activations(b), 1);
    field->RemoveActorNow(b);
  }
}

TEST_F(BuildingBaseTest, HitPointsGrowInTruncatedStepsAndNeverPassFull) {
  RefActor* row = BuildingRow(41);
  row->training_time = IntFloat(3.0);
  TestBuilding* b = Place(row);
  // Growth covers the upper half only: 500 over 30 steps is 16.6666 after truncation, and the
  // spawn step has already added one share to 500.
  EXPECT_EQ(b->hp_activate_frame(), IntFloat(16.6666));
  EXPECT_EQ(b->hp(), IntFloat(516.6666));
  Step(29);
  EXPECT_FALSE(b->is_activating());
  // 516.6666 + 29 x 16.6666 = 999.998: the end of activation does not make up what truncation
  // lost.
  EXPECT_EQ(b->hp(), IntFloat(999.998));
  // A gain that would pass full stops at full.
  RefActor* quick = BuildingRow(42);
  quick->training_time = IntFloat(0.2);
  TestBuilding* q = Place(quick, P(60, 0));
  Step(2);
  EXPECT_EQ(q->hp(), q->hp_max());
}

TEST_F(BuildingBaseTest, NoTrainingTimeIsActiveAtSpawnWithoutBuilder) {
  TestBuilding* b = Place(BuildingRow(43));
  EXPECT_FALSE(b->is_activating());
  EXPECT_EQ(activations(b), 1);
  // With no countdown the building skips the half-full start.
  EXPECT_EQ(b->hp(), IntFloat(1000));
}

TEST_F(BuildingBaseTest, LifetimeWearsDownEveryHalfSecondUntilDead) {
  struct Case {
    double duration;
    int ticks;
  };
  // 10 s: 50 a tick, dead on the 20th; 3 s: 166.6666 a tick leaves a remainder, dead on the 7th.
  for (Case c : {Case{10.0, 20}, Case{3.0, 7}}) {
    RefActor* row = BuildingRow(44);
    row->duration_time = IntFloat(c.duration);
    match->destroyed.clear();
    TestBuilding* b = Place(row);
    EXPECT_EQ(b->self_destruction_next_frame(), FrameTime::frame + 5);
    // Stops one tick before the end. In the 3 s case six ticks take 999.9996, and the 0.0004 left
    // needs a seventh.
    Step(5 * (c.ticks - 1));
    EXPECT_GT(b->hp(), IntFloat::zero) << c.duration;
    EXPECT_TRUE(match->destroyed.empty());
    Step(5);
    EXPECT_EQ(b->hp(), IntFloat::zero) << c.duration;
    ASSERT_EQ(match->destroyed.size(), 1u);
    EXPECT_EQ(match->destroyed[0].second, b);
    Step();
  }
}

TEST_F(BuildingBaseTest, FootprintObstacles) {
  const Vector2 g = BaseActor::_grid_size;
  TestBuilding* b = Place(BuildingRow(45, 2), P(100, 50));
  auto box = b->CreateObstacle();
  const IntFloat half_x = g.x * IntFloat::half, half_y = g.y * IntFloat::half;
  // One grid cell centred on the building; the comparison also fixes the corner order, starting at
  // the lowest x and y.
  EXPECT_EQ(box->paths, (std::vector<Vector2>{Vector2(IntFloat(100) - half_x, IntFloat(50) - half_y),
                                             Vector2(IntFloat(100) + half_x, IntFloat(50) - half_y),
                                             Vector2(IntFloat(100) + half_x, IntFloat(50) + half_y),
                                             Vector2(IntFloat(100) - half_x, IntFloat(50) + half_y)}));
  EXPECT_FALSE(box->is_wall);
  EXPECT_EQ(box->team_type, 0);

  const DominationData& d = match->domination();
  // MakeCellPos gives a cell's low corner, so half a cell is added to stand on the centre of cell
  // (12, 10).
  const Vector2 wall_pos = d.MakeCellPos(12, 10) + Vector2(d.size_x() * IntFloat::half, d.size_y() * IntFloat::half);
  auto* wall = SpawnRowed<TestWall>("Actor/test_wall", BuildingRow(46, 4), wall_pos, 1, 6);
  auto shape = wall->CreateObstacle();
  // The wall spans columns 10 to 14, two either side of its own; adding a cell size to p1 reaches
  // the far edge, five cells in all.
  const Vector2 p0 = d.MakeCellPos(10, 10), p1 = d.MakeCellPos(14, 10);
  EXPECT_EQ(shape->paths, (std::vector<Vector2>{p0, Vector2(p1.x + d.size_x(), p0.y),
                                               Vector2(p1.x + d.size_x(), p1.y + d.size_y()),
                                               Vector2(p0.x, p1.y + d.size_y())}));
  EXPECT_TRUE(shape->is_wall);
  EXPECT_EQ(shape->team_type, 1);
}

TEST_F(BuildingBaseTest, SingleModeActivatesOnceWithoutWear) {
  match->SetMatchType(9);
  RefActor* row = BuildingRow(47);
  row->training_time = IntFloat(3.0);
  row->duration_time = IntFloat(10);
  TestBuilding* b = Place(row);
  EXPECT_EQ(activations(b), 1);
  EXPECT_TRUE(b->is_single_mode());
  EXPECT_FALSE(b->is_activating());
  // Zero means no wear tick is scheduled, despite the row's 10 s lifetime.
  EXPECT_EQ(b->self_destruction_next_frame(), 0);
  EXPECT_EQ(b->replaced_attack_range(), IntFloat(8));
  Step(3);
  EXPECT_EQ(activations(b), 1);
}

}  // namespace
}  // namespace buildings_test
