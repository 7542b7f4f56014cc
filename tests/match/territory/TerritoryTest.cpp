// The territory grid on a 25 x 45 field of one unit per cell: positions and
// cells, snapping, footprints and their weights, walls, mine fields, the
// map's obstacles and outline, and the walkable ring of a building.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "match/territory/DominationData.h"
#include "refdata/constants/Const.h"
#include "refdata/match/RefMatchMap.h"

namespace {

using RVO::Vector2;

// Checks a DominationData grid whose cells carry a weight, a team and a kind. Setup lays the grid
// out centred on the origin and applies the map's mine and obstacle rows; tests that need such
// rows fill map first and call Setup again. CanDominateBuilding only answers whether a footprint
// fits, and Dominate then takes or releases the cells.
Vector2 P(double x, double y) { return Vector2(IntFloat(x), IntFloat(y)); }

std::shared_ptr<RefMatchObstacle> Obstacle(int map_id, int x0, int y0, int x1, int y1, bool step, bool construct,
                                           int layer = 0, int layer2 = 0, bool incline = false) {
  auto o = std::make_shared<RefMatchObstacle>();
  o->map_id = map_id;
  o->begin_x = x0, o->begin_y = y0, o->end_x = x1, o->end_y = y1;
  o->can_step = step, o->can_construct = construct, o->can_see = true;
  o->layer = layer, o->layer2 = layer2, o->incline = incline;
  return o;
}

std::shared_ptr<RefMatchMine> MineRow(int map_id, int x, int y, int type = 1) {
  auto m = std::make_shared<RefMatchMine>();
  m->map_id = map_id, m->x = x, m->y = y, m->type = type;
  return m;
}

class TerritoryTest : public ::testing::Test {
 protected:
  void SetUp() override { d.Setup(25, 45, P(25, 45), &map); }
  // GetCell gives null outside the grid and this does not check for it, so pass only columns 0 to
  // 24 and rows 0 to 44.
  int Weight(int x, int y) const { return d.GetCell(x, y)->weight; }
  int Team(int x, int y) const { return d.GetCell(x, y)->team_type; }

  RefMatchMap map;
  DominationData d;
};

TEST_F(TerritoryTest, GridShapeAndCellCentres) {
  EXPECT_EQ(d.count_x(), 25);
  EXPECT_EQ(d.field_begin(), P(-12.5, -22.5));
  EXPECT_EQ(d.size(), P(1, 1));
  const DominationCell* c = d.GetCell(3, 4);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->pos, IntVector2(3, 4));
  // A centre lies half a cell past the cell's corner: -12.5 + 3.5 = -9 and -22.5 + 4.5 = -18.
  EXPECT_EQ(c->field_pos, P(-9, -18));
  EXPECT_EQ(&d.datas()[3 + 4 * 25], c);
  EXPECT_EQ(d.GetCell(25, 0), nullptr);
  EXPECT_EQ(d.GetCell(-1, 0), nullptr);
}

TEST_F(TerritoryTest, PositionToCellTruncatesAndSnapGoesToTheNearestCorner) {
  struct Case {
    double x, y;
    IntVector2 cell;
    bool inside;
    Vector2 snapped;  // for a 3 x 3 footprint
  };
  // The offset from the field's corner decides the cell. MakeCellPos drops the fraction toward
  // zero, so -12.9 is -0.4 cells in and still column 0, while 12.6 is 25.1 cells in and column 25
  // is outside. Snap rounds instead: -11.75 is 0.75 in and goes to cell 1, centred at -11. It does
  // not clamp, hence 13 in the last case.
  const Case cases[] = {
      {-12.5, -22.5, {0, 0}, true, P(-12, -22)},    // corner of cell (0, 0)
      {-12.25, -22.25, {0, 0}, true, P(-12, -22)},  // a quarter across: that cell
      {-11.75, -22.5, {0, 0}, true, P(-11, -22)},   // three quarters: the next cell's centre
      {-12.9, -22.9, {0, 0}, true, P(-12, -22)},    // less than a cell below: still row and column 0
      {11.7, 21.7, {24, 44}, true, P(12, 22)},
      {12.6, 0, {25, 22}, false, P(13, 0)},
  };
  for (const Case& c : cases) {
    int x = 0, y = 0;
    EXPECT_EQ(d.MakeCellPos(P(c.x, c.y), x, y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(IntVector2(x, y), c.cell) << c.x << "," << c.y;
    Vector2 p = P(c.x, c.y);
    d.Snap(Const::DominationType_Barracks, p);
    EXPECT_EQ(p, c.snapped) << c.x << "," << c.y;
  }
  EXPECT_EQ(d.MakeCellPosSnap(Const::DominationType_Wall, {3, 4}), P(-9, -18));
}

TEST_F(TerritoryTest, TownHallFootprintInsideTakesAllCellsAndOneLeavingTheGridIsRefused) {
  EXPECT_FALSE(d.CanDominateBuilding(0, {1, 10}, Const::DominationType_TownHall));
  EXPECT_FALSE(d.CanDominateBuilding(0, {12, 43}, Const::DominationType_TownHall));
  EXPECT_FALSE(d.CanDominateBuilding(0, {12, 20}, 0));
  ASSERT_TRUE(d.CanDominateBuilding(0, {12, 2}, Const::DominationType_TownHall));
  d.Dominate({12, 2}, Const::DominationType_TownHall, 0, false);
  int taken = 0;
  for (const DominationCell& c : d.datas()) {
    if (c.weight == 0) continue;
    ++taken;
    EXPECT_EQ(c.weight, 2);
    EXPECT_EQ(c.team_type, 0);
    EXPECT_EQ(c.dominate_type, Const::DominationType_TownHall);
  }
  EXPECT_EQ(taken, 25);
  // Neither team may build over it; an adjacent barracks of the same team may not share a cell.
  EXPECT_FALSE(d.CanDominateBuilding(1, {12, 5}, Const::DominationType_Barracks));
  // The hall holds rows 0 to 4. A barracks at row 5 spans 4 to 6 and shares row 4; at row 6 it
  // spans 5 to 7 and fits against the hall.
  EXPECT_FALSE(d.CanDominateBuilding(0, {12, 5}, Const::DominationType_Barracks));
  EXPECT_TRUE(d.CanDominateBuilding(0, {12, 6}, Const::DominationType_Barracks));
  EXPECT_FALSE(d.getFieldSteppable(d.GetCell(12, 2)->field_pos));
  // Released: free again, kind cleared.
  d.Dominate({12, 2}, Const::DominationType_TownHall, 0, true);
  EXPECT_EQ(Weight(12, 2), 0);
  EXPECT_EQ(Team(12, 2), -1);
  EXPECT_EQ(d.GetCell(12, 2)->dominate_type, 0);
}

TEST_F(TerritoryTest, WallsShareTheirEndsAndReportTheJoinedSide) {
  ASSERT_TRUE(d.CanDominateBuilding(0, {5, 10}, Const::DominationType_Wall));
  d.Dominate({5, 10}, Const::DominationType_Wall, 0, false);
  // A wall weighs 1 at its ends and 2 in its middle, and a cell holds at most 2. Walls at columns
  // 5 and 9 span 3 to 7 and 7 to 11, so their ends add up to 1 + 1 at column 7, which is allowed
  // within one team only.
  EXPECT_EQ(Weight(3, 10), 1);
  EXPECT_EQ(Weight(5, 10), 2);
  ASSERT_TRUE(d.CanDominateBuilding(0, {9, 10}, Const::DominationType_Wall));
  EXPECT_FALSE(d.CanDominateBuilding(1, {9, 10}, Const::DominationType_Wall));
  // A wall end may not share a cell with another building (1 + 2).
  EXPECT_FALSE(d.CanDominateBuilding(0, {3, 10}, Const::DominationType_SmallTower));
  d.Dominate({9, 10}, Const::DominationType_Wall, 0, false);
  EXPECT_EQ(Weight(7, 10), 2);
  bool left = false, right = false;
  d.IsWallConnected(0, d.GetCell(5, 10)->field_pos, left, right);
  EXPECT_FALSE(left);
  EXPECT_TRUE(right);
  d.IsWallConnected(0, d.GetCell(9, 10)->field_pos, left, right);
  EXPECT_TRUE(left);
  EXPECT_FALSE(right);
  d.IsWallConnected(1, d.GetCell(9, 10)->field_pos, left, right);
  EXPECT_FALSE(left);
  // Releasing one wall leaves the shared end with the other: weight 1, its team.
  d.Dominate({9, 10}, Const::DominationType_Wall, 0, true);
  EXPECT_EQ(Weight(7, 10), 1);
  EXPECT_EQ(Team(7, 10), 0);
  // Release clears the kind even though the other wall still stands here, so weight and team, not
  // the kind, tell whether a cell is taken.
  EXPECT_EQ(d.GetCell(7, 10)->dominate_type, 0);
  EXPECT_EQ(Weight(9, 10), 0);
}

TEST_F(TerritoryTest, WallEndsInTheFirstOrLastColumnAreNeverJoined) {
  d.Dominate({2, 20}, Const::DominationType_Wall, 0, false);
  d.Dominate({2, 20}, Const::DominationType_Wall, 0, false);  // a second wall on the same cells
  EXPECT_EQ(Weight(0, 20), 2);
  // Starting both as true shows that the call writes each result itself. The wall spans columns 0
  // to 4 and is doubled at both ends, but the end in column 0 is not reported as joined.
  bool left = true, right = true;
  d.IsWallConnected(0, d.GetCell(2, 20)->field_pos, left, right);
  EXPECT_FALSE(left);
  EXPECT_TRUE(right);
  d.IsWallConnected(0, P(100, 100), left, right);
  EXPECT_FALSE(left || right);
}

TEST_F(TerritoryTest, MinesStandInOneMineFieldAndOtherBuildingsNeverInOne) {
  map.id = 7;
  map.mines = {MineRow(7, 5, 5), MineRow(7, 8, 5, 2), MineRow(7, 0, 30)};
  {
    engine::LogCapture quiet;
    d.Setup(25, 45, P(25, 45), &map);
    EXPECT_TRUE(quiet.Contains(engine::LogLevel::kError, "mine field out side : -1,29, mine_pos 0,30"));
  }
  // The two fields span columns 4 to 6 and 7 to 9 with no gap, yet a mine centred on column 6 is
  // refused: its cells must all belong to the same field.
  EXPECT_TRUE(d.CanDominateBuilding(0, {5, 5}, Const::DominationType_Mine));
  EXPECT_TRUE(d.CanDominateBuilding(1, {8, 5}, Const::DominationType_Mine));
  EXPECT_FALSE(d.CanDominateBuilding(0, {6, 5}, Const::DominationType_Mine));  // across two fields
  EXPECT_FALSE(d.CanDominateBuilding(0, {12, 20}, Const::DominationType_Mine));  // no field
  EXPECT_FALSE(d.CanDominateBuilding(0, {5, 7}, Const::DominationType_Barracks));  // touches a field
  EXPECT_TRUE(d.IsEnhancedMineField({8, 5}));
  EXPECT_FALSE(d.IsEnhancedMineField({5, 5}));
  EXPECT_EQ(d.GetCell(5, 5)->mine_field_index, 7 * 10000 + 5 * 100 + 5);
  EXPECT_NE(d.GetCell(0, 31)->mine_field_index, 0);  // the inside cells are still marked
}

TEST_F(TerritoryTest, ObstaclesMarkCellsLayersAndNavigationOutlines) {
  map.id = 2;
  map.obstacles = {Obstacle(2, 3, 3, 4, 5, false, false), Obstacle(2, 10, 10, 10, 10, true, false),
                   Obstacle(2, 6, 6, 7, 6, true, true, 1, 2, true), Obstacle(0, -1, 0, -1, 44, false, false)};
  d.Setup(25, 45, P(25, 45), &map);
  EXPECT_FALSE(d.GetCell(4, 5)->can_step);
  EXPECT_FALSE(d.GetCell(10, 10)->can_construct);
  EXPECT_TRUE(d.GetCell(10, 10)->can_step);
  EXPECT_FALSE(d.CanDominateBuilding(0, {10, 11}, Const::DominationType_Barracks));
  EXPECT_EQ(d.getFieldLayer(d.GetCell(7, 6)->field_pos), 1);
  EXPECT_EQ(d.GetCell(7, 6)->layer2, 2);
  EXPECT_TRUE(d.GetCell(6, 6)->incline);
  EXPECT_EQ(d.getFieldLayer(P(100, 0)), 0);
  ASSERT_EQ(d.static_field_obstacles().size(), 2u);
  // Corners run counterclockwise from the lower left, which RVO takes as solid inside. Column 3
  // begins at -12.5 + 3 = -9.5 and column 4 ends at -7.5.
  const std::vector<Vector2> outline = {P(-9.5, -19.5), P(-7.5, -19.5), P(-7.5, -16.5), P(-9.5, -16.5)};
  EXPECT_EQ(d.static_field_obstacles()[0].paths, outline);
  EXPECT_EQ(d.static_field_obstacles()[0].team_type, -1);
  // The shared outline, widened by two cells, also bounds the air.
  ASSERT_EQ(d.static_field_obstacles_for_sky().size(), 1u);
  // Column -1, rows 0 to 44, is widened to columns -3 to -1 and rows -2 to 46: -12.5 - 3 = -15.5
  // on the left and -22.5 + 47 = 24.5 at the top.
  EXPECT_EQ(d.static_field_obstacles_for_sky()[0].paths[0], P(-15.5, -24.5));
  EXPECT_EQ(d.static_field_obstacles_for_sky()[0].paths[2], P(-12.5, 24.5));
  // On a large map the shared outline is left out entirely.
  map.id = 300;
  d.Setup(37, 45, P(37, 45), &map);
  EXPECT_EQ(d.static_field_obstacles().size(), 1u);
  EXPECT_TRUE(d.static_field_obstacles_for_sky().empty());
}

TEST(TerritoryOutline, InflateForOutlineWidensOnlyOutlinesOutsideTheGrid) {
  struct Case {
    IntVector4 in, out;
  };
  // Values are first column, first row, last column, last row. A strip grows away from the grid
  // and past both of its ends, but not toward the grid, so it covers no playable cell.
  const Case cases[] = {
      {{-1, 0, -1, 44}, {-3, -2, -1, 46}},  // left column
      {{25, 0, 25, 44}, {25, -2, 27, 46}},  // right column
      {{0, 45, 24, 45}, {-2, 45, 26, 47}},  // row above
      {{0, -1, 24, -1}, {-2, -3, 26, -1}},  // row below
      {{3, 3, 4, 5}, {3, 3, 4, 5}},         // inside: unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(DominationData::InflateForOutline(c.in, 2), c.out) << c.in.ToString();
}

TEST_F(TerritoryTest, StepableRingAroundAFootprintInScanOrder) {
  std::vector<DominationCell*> ring;
  d.Dominate({10, 10}, Const::DominationType_Barracks, 0, false);
  d.PickStepableCells({10, 10}, Const::DominationType_Barracks, ring);
  // A 3 x 3 footprint has a ring of 25 - 9 = 16 cells, listed column by column with the row
  // changing fastest.
  ASSERT_EQ(ring.size(), 16u);
  EXPECT_EQ(ring.front()->pos, IntVector2(8, 8));
  EXPECT_EQ(ring[1]->pos, IntVector2(8, 9));
  EXPECT_EQ(ring.back()->pos, IntVector2(12, 12));
  // At the corner of the grid only the inside ring cells remain; blocked cells are left out.
  map.obstacles = {Obstacle(2, 3, 0, 3, 0, false, false)};
  map.id = 2;
  d.Setup(25, 45, P(25, 45), &map);
  d.PickStepableCells({1, 1}, Const::DominationType_Barracks, ring);
  // The ring keeps only column 3 and row 3, 4 + 4 - 1 = 7 cells, less the blocked (3, 0). The 16
  // cells from before are gone, so the call empties the list first.
  EXPECT_EQ(ring.size(), 6u);
}

TEST_F(TerritoryTest, RevisionsCountEveryChange) {
  EXPECT_EQ(d.revision(), 0);
  d.Dominate({10, 10}, Const::DominationType_Barracks, 0, false);
  d.UpdateRevision(0);
  d.UpdateRevisionAll();
  // The Setup call in SetUp does not count, and each of the three calls above adds one. The team's
  // own number reads 4 here, so the two must not be compared with each other.
  EXPECT_EQ(d.revision(), 3);
  EXPECT_EQ(d.GetRevision(0), 1 + 3);
}

}  // namespace
