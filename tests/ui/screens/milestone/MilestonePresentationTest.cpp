// The road's presentations: the marker walking to the new points and
// lighting the nodes it passes, the cuts that end a walk, the season
// reactivation, and the position along a mirrored pattern.

#include <filesystem>

#include "engine/ui/text/Text.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "ui/screens/milestone/MilestoneRoadFixture.h"

namespace milestonetest {
namespace {

class MilestonePresentationTest : public MilestoneRoadTest {
 protected:
  // The road drawn at `before`, then the record raised to `after`.
  void Rise(int before, int after, int league_before = 1, int league_after = 1) {
    League(before, before, before, league_before);
    road->InitMainBattle();
    Draw();
    Sync(LeagueTree(after, after, after, league_after));
    road->UpdateMainBattle();
  }
};

TEST_F(MilestonePresentationTest, RisingPointsWalkTheMarkerAndLightTheNodeReachedExactly) {
  Rise(20, 100);
  EXPECT_TRUE(page_product);
  EXPECT_TRUE(UIScreenLock::IsShown());
  Frames(10);
  MilestonePage* page = road->produce_target_page;
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(road->is_product);
  const float start_y = page->rt_user_position->anchoredPosition().y;
  // Mid-walk: past the 2 s wait, part of the path.
  Seconds(2.5f);
  EXPECT_TRUE(page->walking());
  EXPECT_GT(page->rt_user_position->anchoredPosition().y, start_y);
  EXPECT_EQ(Height(page->rt_blue_line), page->rt_user_position->anchoredPosition().y);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("milestone_road_walk")));
  RunUntil([&] { return !road->is_product && !page_product; }, std::chrono::seconds(20));
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_EQ(NodeAt(50)->play_counts()[0], 1) << "reached";
  // 100 is a league's cut-line: its node plays the league arrival.
  EXPECT_EQ(NodeAt(100)->play_counts()[3], 1);
  EXPECT_EQ(NodeAt(150)->play_counts()[0] + NodeAt(150)->play_counts()[3], 0) << "not reached";
  EXPECT_FALSE(MilestoneManager_Client::instance().dic_future_milestone_reward().contains(100)) << "lit once";
  EXPECT_EQ(road->user_league_point(), 100);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "rank_up_check"), calls.end());
}

TEST_F(MilestonePresentationTest, BothLeaguesShownAsRankWalkNothing) {
  // League 10 is shown as a rank.
  Rise(2000, 2100, 10, 10);
  EXPECT_FALSE(page_product);
  EXPECT_FALSE(road->is_product);
  Frames(5);
  EXPECT_EQ(road->user_league_point(), 2100) << "the road is redrawn for the new points";
}

TEST_F(MilestonePresentationTest, PointsPastTheLastNodeReachTheChampionArea) {
  Rise(1100, 1300);
  Frames(10);
  MilestonePage* page = road->produce_target_page;
  ASSERT_NE(page, nullptr);
  RunUntil([&] { return page->walking(); }, std::chrono::seconds(5));
  // The walk, then 1 s and the champion's 4 s.
  RunUntil([&] { return !road->is_product; }, std::chrono::seconds(20));
  ASSERT_NE(NodeAt(1200), nullptr);
  EXPECT_EQ(NodeAt(1200)->play_counts()[0], 1);
  EXPECT_TRUE(Active(page->tr_champion_league));
}

TEST_F(MilestonePresentationTest, OldPointsBelowTheFirstNodeSkipAndStillRunTheEndChecks) {
  // Every node above 1200: the list has no end entry.
  Rise(1300, 1400);
  RunUntil([&] { return !page_product; }, std::chrono::seconds(5));
  EXPECT_TRUE(Logged("list_node_milestone Count <= 0"));
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "rank_up_check"), calls.end());
}

TEST_F(MilestonePresentationTest, AWalkThatNeverEndsIsCutAfterFifteenSeconds) {
  Rise(20, 100);
  Frames(10);
  ASSERT_TRUE(road->is_product);
  // The page's walk is stopped: nothing ends the presentation but the cut.
  road->produce_target_page->StopAllCoroutines();
  Seconds(14.0f);
  EXPECT_TRUE(road->is_product);
  Seconds(1.5f);
  EXPECT_FALSE(road->is_product);
  EXPECT_TRUE(Logged("Milestone time out"));
  Frames(2);
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_EQ(road->user_league_point(), 100);
}

TEST_F(MilestonePresentationTest, AZeroLengthPathEndsAtOnce) {
  Draw();
  MilestonePage* page = road->produce_target_page;
  ASSERT_NE(page, nullptr);
  road->is_product = true;
  const auto& rows = MilestoneManager_Client::instance().list_ref_milestone();
  // From 0 to 0: start and end are the marker's own place.
  page->ProduceScoreGoesup({rows[0], rows[1]}, {}, 0, 0);
  EXPECT_FALSE(road->is_product);
  EXPECT_FALSE(page->walking());
}

TEST_F(MilestonePresentationTest, OnAMirroredPatternHalfWayIsThePolylinesMidpointNegated) {
  Draw();
  MilestonePage* page = road->produce_target_page;
  ASSERT_NE(page, nullptr);
  const auto& rows = MilestoneManager_Client::instance().list_ref_milestone();
  // Milestone 0 has pattern 0 (even: mirrored); 0 to 50, at 25 points.
  const std::vector<Vector2f>& line = MilestoneSamples::Pattern(0);
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
  float walked = 0;
  Vector2f mid{};
  for (size_t i = 1; i < line.size(); ++i) {
    const float seg = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    if (walked + seg > length / 2) {
      mid = line[i - 1] + (line[i] - line[i - 1]) * ((length / 2 - walked) / seg);
      break;
    }
    walked += seg;
  }
  const Vector2f at = page->GetUserPosition(*rows[0], *rows[1], 25);
  EXPECT_NEAR(at.x, -mid.x, 1e-3);
  EXPECT_NEAR(at.y, mid.y, 1e-3);
  EXPECT_EQ(page->GetUserPosition(*rows[0], *rows[0], 25).y, 0.0f) << "no span: the start";
}

TEST_F(MilestonePresentationTest, ReactivationLightsOnlyTheFinishedSeasonsResetNodes) {
  // The finished season reached 600 and 1000 (reset by season) and 500.
  // The road scrolls to the marker first (the button low in the view).
  MilestoneHooks::Get().battle_button_height = [] { return 0.0f; };
  League(300, 300, 1100);
  MilestoneManager_Client::instance().OnSaveComplteMilestoneInfoWhenChangeSeason(
      {1100, 1100, std::nullopt, [](int32_t) { return false; }});
  road->InitMainBattle();
  road->is_change_season = true;
  Draw();
  ui.Step(10);
  RunUntil([&] { return !road->is_product && !road->is_change_season; }, std::chrono::seconds(5));
  ASSERT_NE(NodeAt(600), nullptr);
  EXPECT_EQ(NodeAt(600)->last_state(), "MileStone_Reward_Achive");
  EXPECT_TRUE(Active(NodeAt(600)->tr_effect_reactivate));
  EXPECT_FALSE(NodeAt(500) != nullptr && Active(NodeAt(500)->tr_effect_reactivate));
  EXPECT_TRUE(MilestoneManager_Client::instance().dic_prev_season_complete_milestone().empty());
  EXPECT_FALSE(UIScreenLock::IsShown());
}

}  // namespace
}  // namespace milestonetest
