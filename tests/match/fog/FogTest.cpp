// The fog masks on a 25 x 45 grid of one unit per cell: the ellipse of a
// reveal box, single-cell and zero boxes, clipped boxes, line of sight over
// obstacles and layers, timed reveals and their expiry, the memo of sight
// lines, and the answers before Init and in a team match.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/FrameTime.h"
#include "match/territory/DominationData.h"
#include "match/fog/FogRevealShapes.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"
#include "refdata/match/RefMatchMap.h"

namespace {

using RVO::Vector2;

Vector2 P(double x, double y) { return Vector2(IntFloat(x), IntFloat(y)); }

// A fog without a battlefield: no actor reveals anything.
class BareFog : public MatchFog {
 protected:
  const std::vector<BaseActor*>* TeamActors(int32_t team) const override { return (void)team, nullptr; }
};

std::shared_ptr<RefMatchObstacle> Block(int x0, int y0, int x1, int y1, int layer = 0, int layer2 = 0,
                                        bool incline = false, bool see = false) {
  auto o = std::make_shared<RefMatchObstacle>();
  o->map_id = 5, o->begin_x = x0, o->begin_y = y0, o->end_x = x1, o->end_y = y1;
  o->can_see = see, o->can_step = true, o->can_construct = true;
  o->layer = layer, o->layer2 = layer2, o->incline = incline;
  return o;
}

class FogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameTime::frame = 0;
    FrameTime::interval = 0.1f;
    FrameTime::interval_ifloat = IntFloat(0.1f);
    map.id = 5;
    Init();
  }
  void Init() {
    d.Setup(25, 45, P(25, 45), &map);
    fog.Init(d, 0);
    fog.buildFogData();
  }
  Vector2 Centre(int x, int y) const { return d.GetCell(x, y)->field_pos; }
  bool Seen(int x, int y) const { return fog.IsRevealed(0, x, y); }
  void Reveal(IntVector4 box, bool los = false) { fog.player_data.Reveal(fog.player_data.fog_data, box, los); }
  int Revealed() const {
    int n = 0;
    for (int x = 0; x < 25; ++x) {
      for (int y = 0; y < 45; ++y) n += Seen(x, y) ? 1 : 0;
    }
    return n;
  }

  RefMatchMap map;
  DominationData d;
  BareFog fog;
};

TEST_F(FogTest, RevealBoxIsAnEllipseOfTheRadius) {
  const IntVector4 box = fog.makeBound(Centre(10, 10), IntFloat(3));
  EXPECT_EQ(box, IntVector4(7, 7, 13, 13));
  Reveal(box);
  EXPECT_TRUE(Seen(13, 10));   // (2.5 / 3)^2 ~ 0.69
  EXPECT_TRUE(Seen(13, 12));   // ~ 0.94
  EXPECT_FALSE(Seen(13, 13));  // ~ 1.39
  EXPECT_TRUE(Seen(10, 10));
  EXPECT_FALSE(fog.IsRevealed(1, 10, 10));
}

TEST_F(FogTest, RadiusInWholeCellsZeroBoxRevealsNothingSingleCellReveals) {
  EXPECT_EQ(fog.makeBound(Centre(10, 10), IntFloat(2.9)), fog.makeBound(Centre(10, 10), IntFloat(2)));
  EXPECT_EQ(fog.makeBound(Centre(10, 10), IntFloat::zero), IntVector4::zero);
  // At cell (0, 0) a radius below one cell gives exactly the zero box.
  EXPECT_EQ(fog.makeBound(Centre(0, 0), IntFloat(0.5)), IntVector4::zero);
  // Elsewhere it gives a one-cell box; 0 / 0 makes no number and the cell is revealed.
  const IntVector4 one = fog.makeBound(Centre(5, 5), IntFloat(0.5));
  EXPECT_EQ(one, IntVector4(5, 5, 5, 5));
  Reveal(one);
  EXPECT_EQ(Revealed(), 1);
  EXPECT_TRUE(Seen(5, 5));
}

TEST_F(FogTest, BoxPartlyOutsideRevealsOnlyInsideCellsAroundTheUnclippedCentre) {
  Reveal({-3, -3, 3, 3});
  EXPECT_TRUE(Seen(0, 0));
  EXPECT_TRUE(Seen(3, 0));
  EXPECT_FALSE(Seen(3, 3));  // the corner of the unclipped box's ellipse
  EXPECT_FALSE(Seen(4, 0));
  Reveal({-5, -5, -1, -1});  // wholly outside
  Reveal({30, 0, 33, 3});
  EXPECT_EQ(Revealed(), 15);
}

TEST_F(FogTest, SightStopsBehindObstaclesAndAtHigherLayers) {
  map.obstacles = {Block(10, 12, 10, 13), Block(15, 5, 20, 5, 1, 0, false, true), Block(15, 3, 15, 3, 0, 1, true, true)};
  Init();
  // Two adjacent obstacle cells are both seen; the free cell behind them is not.
  EXPECT_TRUE(fog.checkVisible(0, Centre(10, 10), Centre(10, 12)));
  EXPECT_TRUE(fog.checkVisible(0, Centre(10, 10), Centre(10, 13)));
  EXPECT_FALSE(fog.checkVisible(0, Centre(10, 10), Centre(10, 14)));
  EXPECT_TRUE(fog.checkVisible(0, Centre(10, 10), Centre(12, 14)));
  // Layer 0 does not see layer 1, except from a slope reaching it.
  EXPECT_FALSE(fog.checkVisible(0, Centre(16, 2), Centre(16, 5)));
  EXPECT_TRUE(fog.checkVisible(0, Centre(15, 3), Centre(15, 5)));
  // Walking obstacles are another set: these block only sight.
  EXPECT_TRUE(fog.checkVisible_For_PickUnit(0, Centre(10, 10), Centre(10, 14)));
  // The sight test of a reveal uses the box centre.
  Reveal(fog.makeBound(Centre(10, 10), IntFloat(5)), true);
  EXPECT_TRUE(Seen(10, 13));
  EXPECT_FALSE(Seen(10, 14));
  EXPECT_TRUE(Seen(11, 14));
}

// A reveal walks its ellipse's cells from the shape of its box size; it must
// take exactly the cells of the per-cell test (inside the ellipse of the
// unclipped box and, with the sight test, in sight of the centre cell), for
// boxes of many sizes, clipped at each edge, with obstacles in the way, and
// for boxes too large for a shape.
TEST_F(FogTest, ShapedRevealTakesTheCellsOfThePerCellTest) {
  map.obstacles = {Block(9, 12, 12, 12), Block(3, 30, 3, 36)};
  Init();
  const IntVector4 boxes[] = {{7, 7, 13, 13}, {10, 10, 10, 10}, {10, 10, 11, 10}, {-3, -2, 4, 6},
                              {20, 40, 29, 49}, {-4, 30, 5, 40}, {5, 8, 16, 16}, {2, 1, 3, 9},
                              {-30, -30, 30, 30}, {0, 0, 60, 60}, {24, 44, 24, 44}, {-1, 44, 1, 46}};
  MatchFog_Player& team = fog.player_data;
  for (const IntVector4& box : boxes) {
    for (bool los : {false, true}) {
      team.Clear();
      team.Reveal(team.fog_data, box, los);
      const auto ox = static_cast<int32_t>((box.x + box.z) * 0.5);
      const auto oy = static_cast<int32_t>((box.y + box.w) * 0.5);
      for (int32_t x = 0; x < 25; ++x) {
        for (int32_t y = 0; y < 45; ++y) {
          const bool in_box = x >= box.x && x <= box.z && y >= box.y && y <= box.w;
          const bool want = in_box && FogRevealShapes::InEllipse(box.z - box.x, box.w - box.y, x - box.x, y - box.y) &&
                            (!los || team.checkVisible(ox, oy, x, y));
          ASSERT_EQ(Seen(x, y), want) << box.x << "," << box.y << "," << box.z << "," << box.w << " los " << los
                                      << " cell " << x << "," << y;
        }
      }
    }
  }
  // Every size a shape is kept for agrees with the test cell by cell.
  const FogRevealShapes& shapes = FogRevealShapes::Instance();
  for (int32_t w = 0; w <= FogRevealShapes::kMaxSpan; ++w) {
    for (int32_t h = 0; h <= FogRevealShapes::kMaxSpan; ++h) {
      const FogRevealShapes::Column* columns = shapes.Columns(w, h);
      ASSERT_NE(columns, nullptr) << w << "x" << h;
      for (int32_t i = 0; i <= w; ++i) {
        for (int32_t j = 0; j <= h; ++j) {
          const bool in_run = j >= columns[i].first && j <= columns[i].last;
          ASSERT_EQ(in_run, FogRevealShapes::InEllipse(w, h, i, j)) << w << "x" << h << " " << i << "," << j;
        }
      }
    }
  }
  EXPECT_EQ(shapes.Columns(FogRevealShapes::kMaxSpan + 1, 3), nullptr);
}

// The rebuild's reveals find hidden cells from bits kept beside the masks
// and pass sight lines that nothing can stop without walking them; after
// every reveal of a long run of overlapping boxes (clipped, too large for a
// shape, with and without the sight test, on all three masks, among walls
// and raised floors) each mask must equal the one the per-cell reveal makes.
// A grid of 130 rows keeps a column in three words, the last one partly used.
TEST_F(FogTest, RebuildRevealsMatchThePerCellRevealBoxAfterBox) {
  for (const auto& [count_x, count_y] : {std::pair{25, 45}, std::pair{7, 130}}) {
    // Walls, a raised see-through floor in each grid (with a slope onto it)
    // and a raised floor on a layer of its own.
    map.obstacles = {Block(3, 12, 5, 12),  Block(1, 70, 1, 80), Block(4, 100, 6, 100, 1, 0, false, true),
                     Block(2, 30, 2, 30, 0, 1, true, true), Block(15, 20, 18, 23, 1, 0, false, true),
                     Block(14, 21, 14, 21, 0, 1, true, true), Block(20, 5, 22, 7, 2, 0, false, true),
                     Block(5, 40, 6, 44, 1, 0, false, true)};
    d.Setup(count_x, count_y, P(count_x, count_y), &map);
    fog.Init(d, 0);
    MatchFog_Player& bits = fog.player_data;
    MatchFog_Player& cells = fog.opponent_data;
    bits.ClearForRebuild();
    cells.Clear();
    uint32_t seed = 12345;
    const auto next = [&seed](int32_t n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(n));
    };
    using Mask = MatchFog_Player::Mask;
    IntVector4 box;
    bool los = false;
    Mask which = Mask::kSight;
    for (int round = 0; round < 400; ++round) {
      // Some rounds reveal the last box again: alike (nothing more to take),
      // with the other sight test, or on another mask.
      if (round % 7 == 3) {
        los = !los;
      } else if (round % 7 == 6) {
        which = static_cast<Mask>((static_cast<int>(which) + 1) % 3);
      } else if (round % 7 != 5) {
        const int32_t x = next(count_x + 8) - 4, y = next(count_y + 8) - 4;
        const int32_t w = round % 50 == 0 ? 40 + next(30) : next(12), h = round % 50 == 0 ? 70 + next(70) : next(12);
        box = {x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h};
        los = next(2) == 1;
        which = static_cast<Mask>(next(3));
      }
      bits.RevealHidden(which, box, los);
      auto& want = which == Mask::kSight ? cells.fog_data
                   : which == Mask::kBuilding ? cells.fog_data_for_building : cells.fog_data_for_unit;
      cells.Reveal(want, box, los);
      ASSERT_EQ(bits.fog_data, cells.fog_data) << count_y << " rows, round " << round;
      ASSERT_EQ(bits.fog_data_for_building, cells.fog_data_for_building) << count_y << " rows, round " << round;
      ASSERT_EQ(bits.fog_data_for_unit, cells.fog_data_for_unit) << count_y << " rows, round " << round;
    }
    // A second rebuild starts hidden everywhere again, and a box the last
    // rebuild revealed is revealed again.
    bits.ClearForRebuild();
    bits.RevealHidden(which, box, los);
    cells.Clear();
    cells.Reveal(which == Mask::kSight ? cells.fog_data
                 : which == Mask::kBuilding ? cells.fog_data_for_building : cells.fog_data_for_unit,
                 box, los);
    // The box around the wall at row 12, with the sight test and then
    // without: the second takes the cells behind the wall.
    for (bool with_sight : {true, false}) {
      bits.RevealHidden(Mask::kSight, {0, 7, 8, 15}, with_sight);
      cells.Reveal(cells.fog_data, {0, 7, 8, 15}, with_sight);
    }
    EXPECT_FALSE(bits.fog_data[static_cast<size_t>(4 + 14 * count_x)] == MatchFog::ALL);
    EXPECT_EQ(bits.fog_data, cells.fog_data);
    EXPECT_EQ(bits.fog_data_for_building, cells.fog_data_for_building);
    EXPECT_EQ(bits.fog_data_for_unit, cells.fog_data_for_unit);
  }
}

TEST_F(FogTest, SightLinesAreMemoisedPerMapButNotForCellsOutsideTheGrid) {
  map.fog_obstacle_visible_cache.Clear();
  EXPECT_TRUE(fog.checkVisible(0, Centre(1, 1), Centre(3, 4)));
  EXPECT_EQ(map.fog_obstacle_visible_cache.size(), 1u);
  EXPECT_TRUE(fog.checkVisible(0, Centre(1, 1), Centre(3, 4)));
  EXPECT_EQ(map.fog_obstacle_visible_cache.size(), 1u);
  // (25, 0) would share its key with a cell inside; it answers false untouched.
  EXPECT_FALSE(fog.checkVisible(0, Centre(1, 1), P(12.9, -22)));
  EXPECT_FALSE(fog.checkVisible(0, P(-13.6, 0), Centre(1, 1)));
  EXPECT_EQ(map.fog_obstacle_visible_cache.size(), 1u);
}

TEST_F(FogTest, TimedRevealLastsItsFramesAndExpiresAtARebuild) {
  FrameTime::frame = 10;
  fog.createInstanceReveal(0, 20, 1, Centre(10, 10), IntFloat(2), 1.0f, false, -1);
  ASSERT_EQ(fog.instance_reveal_map.size(), 1u);
  EXPECT_EQ(fog.instance_reveal_map.begin()->first, 1 + 20 * 100);
  EXPECT_EQ(fog.instance_reveal_map.begin()->second->end_frame, 20);
  for (int frame : {12, 15, 18}) {
    FrameTime::frame = frame;
    fog.buildFogData();
    EXPECT_TRUE(Seen(10, 10)) << frame;
    EXPECT_TRUE(fog.IsRevealed(1, 10, 10)) << frame;
  }
  FrameTime::frame = 21;
  fog.buildFogData();
  EXPECT_FALSE(Seen(10, 10));
  EXPECT_TRUE(fog.instance_reveal_map.empty());
  // A filtered reveal gives sight to its team only; a refresh keeps one entry.
  fog.createInstanceReveal(1, 30, 0, Centre(5, 5), IntFloat(1), 1.0f, false, 1);
  fog.createInstanceReveal(1, 30, 0, Centre(6, 6), IntFloat(1), 2.0f, false, 1);
  fog.buildFogData();
  EXPECT_EQ(fog.instance_reveal_map.size(), 1u);
  EXPECT_FALSE(Seen(6, 6));
  EXPECT_TRUE(fog.IsRevealed(1, 6, 6));
  EXPECT_FALSE(fog.IsRevealed(1, 5, 4));
}

TEST_F(FogTest, InitStartsWithoutTheLastMatchsTimedReveals) {
  fog.createInstanceReveal(0, 20, 1, Centre(10, 10), IntFloat(2), 100.0f, false, -1);
  const int before = fog.revision;
  Init();
  EXPECT_TRUE(fog.instance_reveal_map.empty());
  EXPECT_FALSE(Seen(10, 10));
  EXPECT_EQ(fog.revision, 2);
  EXPECT_GT(before, 1);
}

TEST(FogBeforeInit, EveryQuestionAnswersFalseAndTimedRevealsAreIgnored) {
  BareFog fog;
  EXPECT_FALSE(fog.IsRevealed(0, 0, 0));
  EXPECT_FALSE(fog.IsRevealedForBuilding(0, 0, 0));
  EXPECT_FALSE(fog.IsRevealedForUnit(0, 0, 0));
  EXPECT_FALSE(fog.checkVisible(0, P(0, 0), P(0, 0)));
  fog.createInstanceReveal(0, 1, 0, P(0, 0), IntFloat(3), 1.0f, false, -1);
  EXPECT_TRUE(fog.instance_reveal_map.empty());
}

class TeamMatch : public MatchManager {
 public:
  TeamMatch() {
    _match_type = Const::MatchType_TeamMatch3v3;
    SetInstance(this);
  }
};

TEST_F(FogTest, TeamMatchSeesEverywhereButBuildingAndUnitMasksStillApply) {
  engine::Engine engine;
  engine.CreateGameObject("Match")->AddComponent<TeamMatch>();
  EXPECT_TRUE(Seen(20, 40));
  EXPECT_FALSE(fog.IsRevealed(0, 25, 0));
  EXPECT_FALSE(fog.IsRevealedForBuilding(0, 20, 40));
  EXPECT_FALSE(fog.IsRevealedForUnit(0, 20, 40));
  fog.player_data.Reveal(fog.player_data.fog_data_for_unit, {20, 40, 20, 40}, false);
  EXPECT_TRUE(fog.IsRevealedForUnit(0, 20, 40));
  MatchManager::instance()->DestroySingleton();
}

}  // namespace
