// The lobby castle's field, made and asked between two matches on a kept
// engine (its mesh built from the pools the matches use, its walls cut
// out), changes nothing that a later match computes.

#include <gtest/gtest.h>

#include "LockstepFixture.h"
#include "app/headless/KeptEngine.h"
#include "field/CastleData.h"
#include "field/castle/CastleNavigation.h"
#include "field/castle/CastleWalkers.h"
#include "field/ShownField.h"

namespace lockstep_test {
namespace {

void CastleActivity() {
  CastleData walls;
  walls.AddObstacle({{{-360, -360}, {-360, 360}, {-320, 360}, {-320, -360}}});
  walls.AddObstacle({{{-140, 260}, {-140, 360}, {140, 360}, {140, 260}}});
  CastleNavigation castle;
  castle.Prepare({720, 720}, &walls);
  RVO::Vector2 safe;
  for (int i = 0; i < 50; ++i) castle.ClosestSafe(RVO::Vector2(IntFloat(-350 + 14 * i), IntFloat(300 - 12 * i)), safe);
}

TEST(CastleTwinTest, AMatchAfterTheCastlesFieldWasMadeEqualsOneWithoutAtEveryFrame) {
  const RecordedRun without = PlayRecorded(Options(5, 514), true);
  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, Options(12, 300), false);
  CastleActivity();
  const RecordedRun after_castle = PlayRecordedOn(kept, Options(5, 514), true);
  EXPECT_EQ(Disagreement(without, after_castle), "");
}

// The castle's walkers between matches: they search paths from the shared
// node pool, step their own crowd and write the frame clock and the agents'
// shared geometry. Some are left mid-walk, holding their paths' nodes, while
// the next match runs; afterwards they walk on and a third match follows.
TEST(CastleTwinTest, AMatchWithCastleWalkersAroundEqualsOneWithoutAtEveryFrame) {
  const RecordedRun without = PlayRecorded(Options(5, 514), true);
  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, Options(12, 300), false);
  CastleData walls;
  walls.AddObstacle({{{-360, -360}, {-360, 360}, {-320, 360}, {-320, -360}}});
  walls.AddObstacle({{{-250, -20}, {-250, 20}, {250, 20}, {250, -20}}});
  CastleNavigation castle;
  castle.Prepare({720, 720}, &walls);
  CastleWalkers walkers(castle);
  int frame = 0;
  const auto walk = [&](int ticks) {
    for (int i = 0; i < ticks; ++i) walkers.Step(++frame);
  };
  for (int id = 1; id <= 6; ++id) {
    walkers.Add(id, RVO::Vector2(IntFloat(-60 + 20 * id), IntFloat(200)), RVO::Vector2(IntFloat(40 * id - 140), IntFloat(-250)),
                id == 6);
  }
  walk(30);
  walkers.Remove(2);
  walkers.WalkTo(3, RVO::Vector2(IntFloat(0), IntFloat(300)));
  walk(5);
  ASSERT_EQ(walkers.size(), 5u);
  // Shown, the castle is the field on show; the match's field takes over.
  ShownField::set_nav_mesh(&castle.simulator().nav_mesh());
  ShownField::set_is_castle(true);
  const RecordedRun after_castle = PlayRecordedOn(kept, Options(5, 514), true);
  EXPECT_EQ(Disagreement(without, after_castle), "");
  walkers.Publish(frame);
  walk(40);
  walkers.Add(7, RVO::Vector2(IntFloat(0), IntFloat(200)), RVO::Vector2(IntFloat(200), IntFloat(-200)), false);
  walk(10);
  ShownField::set_is_castle(true);
  const RecordedRun after_more = PlayRecordedOn(kept, Options(5, 514), true);
  EXPECT_EQ(Disagreement(without, after_more), "");
  walkers.Clear();
  ShownField::Reset();
}

}  // namespace
}  // namespace lockstep_test
