// Where the scripted opponents place their cards: the territory alone
// decides, and the search keeps the shared order and ties; when the mode's
// waves fall due on non-increasing row times.

#include <gtest/gtest.h>

#include "foundation/FrameTime.h"
#include "match/territory/DominationCell.h"
#include "match/territory/DominationData.h"
#include "match/modes/ModeSpawnRules.h"
#include "match/modes/single/SingleModeWaveTimes.h"
#include "refdata/constants/Const.h"
#include "refdata/match/RefMatchMap.h"

namespace match_test {
namespace {

RVO::Vector2 P(double x, double y) { return RVO::Vector2(IntFloat(x), IntFloat(y)); }

class ModeSpawnRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { d.Setup(25, 45, P(25, 45), &map); }
  void Block(int32_t x, int32_t y) { d.GetCell(x, y)->weight = 2; }
  RefMatchMap map;
  DominationData d;
};

TEST_F(ModeSpawnRulesTest, UnitsNeedAFreeCellOnTheGridAndAirUnitsOnlyTheGrid) {
  Block(12, 36);
  d.GetCell(3, 3)->can_step = false;
  struct Case {
    int32_t x, y;
    bool air, ok;
  };
  const Case cases[] = {{12, 35, false, true}, {12, 36, false, false}, {12, 36, true, true},
                        {3, 3, false, false},  {3, 3, true, true},     {-1, 5, true, false},
                        {25, 5, false, false}, {0, 44, false, true},   {0, 45, true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ModeSpawnRules::CanSpawn(d, 1, 0, c.x, c.y, c.air), c.ok) << c.x << "," << c.y << " air " << c.air;
  }
}

TEST_F(ModeSpawnRulesTest, ABlockedCellTakesTheNearestFreeOneFirstFoundOnTies) {
  // The wanted cell and its four neighbours taken: the diagonals tie at 2;
  // the search meets dx -1 first, then dy +1 before -1.
  for (auto [x, y] : {std::pair{12, 36}, {11, 36}, {13, 36}, {12, 35}, {12, 37}}) Block(x, y);
  IntVector2 cell(12, 36);
  RVO::Vector2 pos = P(0, 0);
  ASSERT_TRUE(ModeSpawnRules::SnapToSafeDomination(d, 1, 0, false, cell, pos));
  EXPECT_EQ(cell, IntVector2(11, 37));
  EXPECT_EQ(pos, d.MakeCellPosSnap(0, cell));
  // A free wanted cell stays, its position untouched for a unit.
  IntVector2 free_cell(5, 5);
  RVO::Vector2 kept = P(1.25, 2.5);
  ASSERT_TRUE(ModeSpawnRules::SnapToSafeDomination(d, 1, 0, false, free_cell, kept));
  EXPECT_EQ(free_cell, IntVector2(5, 5));
  EXPECT_EQ(kept, P(1.25, 2.5));
  // Nothing free within ten cells: none.
  for (int32_t x = 0; x < 25; ++x) {
    for (int32_t y = 20; y < 45; ++y) Block(x, y);
  }
  IntVector2 boxed(12, 40);
  EXPECT_FALSE(ModeSpawnRules::SnapToSafeDomination(d, 1, 0, false, boxed, pos));
  EXPECT_EQ(boxed, IntVector2(12, 40));
}

TEST(SingleModeWaveTimesTest, ARowNotAfterTheClockFallsDueOnTheNextFrame) {
  FrameTime::interval = 0.1f;
  FrameTime::interval_ifloat = IntFloat(0.1f);
  FrameTime::frame = 0;
  EXPECT_EQ(SingleModeWaveTimes::FirstFrame(0), 1);
  EXPECT_EQ(SingleModeWaveTimes::FirstFrame(20), 200);
  struct Case {
    int32_t current, time, mode_time, due;
  };
  const Case cases[] = {
      {200, 40, 20, 400},  // ahead: its own frame
      {600, 65, 60, 650},
      {400, 40, 40, 401},  // the same time: the next frame
      {400, 30, 40, 401},  // an earlier time: the next frame
  };
  for (const Case& c : cases) {
    FrameTime::frame = c.current;
    EXPECT_EQ(SingleModeWaveTimes::NextFrame(c.current, c.time, c.mode_time), c.due) << c.time;
  }
  FrameTime::frame = 0;
  FrameTime::interval = 0.0f;
  FrameTime::interval_ifloat = IntFloat{};
}

}  // namespace
}  // namespace match_test
