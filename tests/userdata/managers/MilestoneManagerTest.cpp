// The milestone road: pages, point look-ups, the marker along the drawn
// road and the reward sets.

#include <gtest/gtest.h>

#include <string>

#include "refdata/RefTablesFixture.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"

namespace {

// Rows at 0, step, 2 step, ... (count of them); the listed points reset by season.
std::string Rows(int count, int step, std::vector<int> reset = {}) {
  // Rows(3, 100, {100}) gives [200,false],[100,true],[0,false], highest point first.
  std::string rows;
  for (int i = count - 1; i >= 0; --i) {  // out of order: Init sorts
    const int point = i * step;
    const bool r = std::find(reset.begin(), reset.end(), point) != reset.end();
    rows += (rows.empty() ? "" : ",") + ("[" + std::to_string(point) + "," + (r ? "true" : "false") + "]");
  }
  return R"({"c":["league_point","reset_by_season"],"r":[)" + rows + "]}";
}

class Milestones : public ::testing::Test {
 protected:
  // RefDataManager holds the tables outside the fixture, so they are cleared here to keep them
  // from reaching the next test.
  ~Milestones() override { RefDataManager::Clear(); }
  // The tables go in before Init, which builds the road from them. A test may call this
  // repeatedly, as each call replaces the tables and builds the road again. The leagues always
  // have their cutlines at 0, 500 and 600.
  void Load(int count, int step, std::vector<int> reset = {}, MilestoneStanding standing = {}) {
    reftest::LoadFresh({{"RefMilestoneByLeague", Rows(count, step, std::move(reset))},
                        {"RefLeague", R"({"c":["id","cutline_point","season_reset_compression_ratio"],
                                         "r":[[1,0,0],[2,500,0.5],[3,600,0.5]]})"}});
    road.Init(standing);
  }
  // A null row becomes -1, so a gap shows up as a value in the compared list instead of being
  // dereferenced.
  static std::vector<int32_t> Points(const MilestoneManager_Client::Rows& rows) {
    std::vector<int32_t> points;
    for (const auto* row : rows) points.push_back(row != nullptr ? row->league_point : -1);
    return points;
  }
  MilestoneManager_Client road;
};

// The page count is the row count divided by five, rounded up: 10 rows fill two pages and an
// eleventh opens a third.
TEST_F(Milestones, PagesOfFive) {
  for (auto [rows, pages] : std::vector<std::pair<int, int>>{{5, 1}, {6, 2}, {10, 2}, {11, 3}}) {
    Load(rows, 100);
    EXPECT_EQ(road.milestone_page_count, pages) << rows << " rows";
    EXPECT_EQ(road.last_page_index, pages - 1);
    EXPECT_EQ(road.milestone_total_count, rows);
  }
  // The road still holds the last case of the loop, 11 rows, so page 2 has the one left over and
  // page 3 does not exist.
  EXPECT_EQ(road.GetMilestonesByPage(2)->size(), 1u);
  EXPECT_EQ(road.GetMilestonesByPage(3), nullptr);
}

// Seven rows give pages 0 to 400 and 500 to 600. The shared border is the midpoint of 400 and 500,
// that is 450, and the last page ends at its own last row.
TEST_F(Milestones, PageBoundariesLieTwoPointsAboveTheMidpoints) {
  Load(7, 100);
  EXPECT_EQ(road.GetCurPageMinMax(0)->min_point, 0);
  EXPECT_EQ(road.GetCurPageMinMax(0)->max_point, 450);
  EXPECT_EQ(road.GetCurPageMinMax(1)->min_point, 450);
  EXPECT_EQ(road.GetCurPageMinMax(1)->max_point, 600);
  // The page changes at 450 + 2, so 451 is still on page 0 and 452 is on page 1. Points beyond the
  // last row stay on the last page.
  for (auto [point, page] : std::vector<std::pair<int, int>>{{2, 0}, {451, 0}, {452, 1}, {601, 1}, {700, 1}}) {
    EXPECT_EQ(road.CalculUserBelongingToPage(point), page) << point;
  }
  EXPECT_EQ(road.last_milestone_league_point, 600);
  EXPECT_EQ(road.premiere_league_page_index, 1);  // the league at 500
  // The league look-up wants an exact cutline: 600 is one, while 650 gives null rather than the
  // league below it.
  EXPECT_NE(road.GetRefLeagueByMilestonePoint(600), nullptr);
  EXPECT_EQ(road.GetRefLeagueByMilestonePoint(650), nullptr);
}

TEST_F(Milestones, ThePointsRowLineAndPattern) {
  Load(7, 100);
  // A point between two rows belongs to the lower one, and the next row is the upper one. Past the
  // end, the next row stays the last, 600.
  EXPECT_EQ(road.GetMilestone(250)->league_point, 200);
  EXPECT_EQ(road.GetNextMilestone(250)->league_point, 300);
  EXPECT_EQ(road.GetNextMilestone(900)->league_point, 600);
  EXPECT_EQ(road.GetPointLineIndex(250), 3);
  EXPECT_EQ(road.CalculPattern(road.GetMilestone(250)), 2);
  EXPECT_EQ(road.CalculPattern(nullptr), 3);
  MilestoneManager_Client::Rows nodes;
  // The range is widened outwards to whole rows: 150 reaches down to 100 and 320 reaches up to
  // 400.
  road.GetNodeMilestones(150, 320, nodes);
  EXPECT_EQ(Points(nodes), (std::vector<int32_t>{100, 200, 300, 400}));
}

TEST_F(Milestones, TheMarkerAlongTheLine) {
  Load(2, 100);
  // This path is 30 + 40 = 70 long. Point 50 is halfway from row 0 to row 100, so the marker has
  // gone 35 along it: 30 up and 5 sideways, which gives (5, 30) before mirroring.
  MilestoneLinePiece bent{{{0, 0}, {0, 30}, {40, 30}}, 50.0f};
  MilestoneLinePiece straight{{{0, 0}, {10, 10}}, 50.0f};
  road.SetLineSources({bent, straight, bent, straight});
  Vector2f at = road.GetUserPosition(50);
  EXPECT_FLOAT_EQ(at.x, -5.0f);  // pattern 0 is mirrored
  EXPECT_FLOAT_EQ(at.y, 30.0f);
  at = road.GetUserPosition(100);  // the last threshold: the start of its row's line
  EXPECT_FLOAT_EQ(at.x, 0.0f);
  EXPECT_FLOAT_EQ(at.y, 0.0f);
  // Each line piece is 50 high, so two of them make the 100.
  EXPECT_FLOAT_EQ(road.GetMarkerContentPoint(900).y, 100.0f);  // clamped, two lines reached
  // The marker's height of 100 less the 20 passed in gives 80.
  EXPECT_FLOAT_EQ(road.GetScroolMoveHeight(0, 900, 20.0f), 80.0f);
  EXPECT_FLOAT_EQ(road.GetScroolMoveHeight(-1, 900, 70.0f), 0.0f);  // near the top of the next-to-last page
}

TEST_F(Milestones, MarkersWithoutRowsOrLines) {
  Load(3, 100);
  EXPECT_FLOAT_EQ(road.GetUserPosition(50).x, 0.0f);  // no line pieces
  // One point leaves no segment to walk along, so the marker stays at the origin and does not move
  // to (3, 4).
  road.SetLineSources({MilestoneLinePiece{{{3, 4}}, 1.0f}});
  EXPECT_FLOAT_EQ(road.GetUserPosition(50).x, 0.0f);  // a polyline of one point
  // This table starts at 100, so 40 lies below its first row. The marker then takes the first
  // point of the line, (7, 1), with x mirrored to -7.
  reftest::LoadFresh({{"RefMilestoneByLeague", R"({"c":["league_point"],"r":[[100],[200]]})"}});
  road.Init(MilestoneStanding{});
  road.SetLineSources({MilestoneLinePiece{{{7, 1}, {9, 1}}, 1.0f}});
  EXPECT_FLOAT_EQ(road.GetUserPosition(40).x, -7.0f);  // below the first threshold: its start
  // Init on empty tables must also drop the rows of the load before. The look-ups then answer
  // null, and the page of a point falls back to 0.
  reftest::LoadFresh({});
  road.Init(MilestoneStanding{});
  EXPECT_EQ(road.milestone_page_count, 0);
  EXPECT_EQ(road.GetMilestone(10), nullptr);
  EXPECT_EQ(road.GetNextMilestone(10), nullptr);
  EXPECT_FLOAT_EQ(road.GetUserPosition(10).y, 0.0f);
  EXPECT_EQ(road.CalculUserBelongingToPage(50), 0);
}

TEST_F(Milestones, RewardSets) {
  // The standing holds the season best of 250 and the all-time best of 400. Rows 100, 200 and 300
  // are measured against the first and the others against the second, which leaves 300, 500 and
  // 600 ahead.
  MilestoneStanding standing{250, 400, true, [](int32_t point) { return point == 100; }};
  Load(7, 100, {100, 200, 300}, standing);
  // Season-reset 300 above the season best is ahead; a plain 300 under the all-time best is not.
  EXPECT_TRUE(road.dic_future_milestone_reward().contains(300));
  EXPECT_FALSE(road.dic_future_milestone_reward().contains(400));
  EXPECT_TRUE(road.dic_future_milestone_reward().contains(500));
  // Row 400 is reached as well but is not a season-reset row, and it does not appear in this set.
  EXPECT_EQ(road.dic_can_get_milestone().size(), 1u);
  EXPECT_TRUE(road.dic_can_get_milestone().contains(200));  // 100 was claimed

  int badges = 0;
  road.SetBattleMenuBadgeHook([&badges] { ++badges; });
  // With 600 points a rebuilt set would also hold 300, so a size still at 1 shows that nothing was
  // rebuilt.
  MilestoneStanding timerless{600, 600, false, {}};
  road.InitCanGetReactivationMilestone(timerless);
  EXPECT_EQ(road.dic_can_get_milestone().size(), 1u);  // a group without a season timer keeps the set
  road.InitCanGetReactivationMilestone(MilestoneStanding{600, 600, std::nullopt, {}});
  EXPECT_EQ(badges, 0);
  road.OnSaveComplteMilestoneInfoWhenChangeSeason(standing);
  // The size equals the number of season-reset rows up to 250, which are 100 and 200. The claimed
  // 100 is absent only from the set of rewards to collect.
  EXPECT_EQ(road.dic_prev_season_complete_milestone().size(), 2u);

  // Read against the future set from before a rise to 350 (best 450).
  std::vector<const RefMilestoneByLeague*> items(road.list_ref_milestone().begin(), road.list_ref_milestone().end());
  std::vector<const RefMilestoneByLeague*> reached;
  // The future set still holds 300, 500 and 600. Of these 350 reaches only 300. Row 400 lies under
  // the best of 450 too, but it was not ahead before and so is not reported again. The lambda
  // turns an item into its row.
  road.GetTargetMilestons(items, [](const auto* row) { return row; }, MilestoneStanding{350, 450, true, {}}, reached);
  EXPECT_EQ(Points(reached), (std::vector<int32_t>{300}));
}

}  // namespace
