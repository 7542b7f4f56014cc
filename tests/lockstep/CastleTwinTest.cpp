// The lobby castle's field, made and asked between two matches on a kept
// engine (its mesh built from the pools the matches use, its walls cut
// out), changes nothing that a later match computes.

#include <gtest/gtest.h>

#include "LockstepFixture.h"
#include "app/headless/KeptEngine.h"
#include "field/CastleData.h"
#include "field/castle/CastleNavigation.h"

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

}  // namespace
}  // namespace lockstep_test
