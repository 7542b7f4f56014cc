// The road panel and its pages against the sample player: which page the
// marker stands on, the blue and black lines, the last page's height, the
// line patterns, the one-time widening of a narrow view, and the scroll to
// a node with its lock released however the scroll ends.

#include <filesystem>

#include "engine/Engine.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/screens/milestone/MilestoneRoadFixture.h"

namespace milestonetest {
namespace {

using Road = MilestoneManager_Client;

// Drives the road panel by giving the player points with League, letting the road take them up
// with InitMainBattle and laying the list out with Draw. A page is then looked up by its index
// with PageShowing and its marker, lines, height and label are compared with the points. New
// points need that same order again, and the page is looked up afresh after a redraw. The scroll
// tests call ScrollToTargetPage and watch three things together: can_scroll, the screen lock and
// the recorded "season_end_button" call.
TEST_F(MilestoneRoadTest, AtZeroPointsTheMarkerStandsOnTheFirstNodeWithNoBlueLine) {
  Draw();
  MilestonePage* first = PageShowing(0);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Active(first->rt_user_position));
  EXPECT_EQ(first->rt_user_position->anchoredPosition().x, 0.0f);
  EXPECT_EQ(first->rt_user_position->anchoredPosition().y, MilestonePage::kFirstNode);
  EXPECT_FALSE(Active(first->rt_blue_line));
  EXPECT_EQ(road->produce_target_page, first);
  EXPECT_EQ(first->txt_leauge_point->text(), "0");
}

// The threshold is tested on both sides: with a page minimum of 250, 252 points put the player on
// page 1 and 251 do not, although 251 is already above the minimum.
TEST_F(MilestoneRoadTest, ThePlayerIsOnAPageFromTwoPointsAboveItsMinimum) {
  // Page 1 starts at (200 + 300) / 2 = 250.
  const int min = Road::instance().GetCurPageMinMax(1)->min_point;
  // Stops here if the sample milestones change, because the page index and the cases below are
  // built on this minimum.
  ASSERT_EQ(min, 250);
  struct Case {
    int points;
    bool on_page_one;
  };
  for (const Case c : {Case{min + 2, true}, Case{min + 1, false}}) {
    League(c.points, c.points, c.points);
    road->InitMainBattle();
    Draw();
    MilestonePage* page = PageShowing(1);
    ASSERT_NE(page, nullptr) << c.points;
    EXPECT_EQ(Active(page->rt_user_position), c.on_page_one) << c.points;
    EXPECT_EQ(Active(page->rt_blue_line), c.on_page_one) << c.points;
    if (c.on_page_one) {
      // The blue line ends where the marker stands, so its height equals the marker's y. A hidden
      // line is not measured.
      EXPECT_NEAR(Height(page->rt_blue_line), page->rt_user_position->anchoredPosition().y, 1e-3);
    }
  }
}

TEST_F(MilestoneRoadTest, PastTheLastNodeTheMarkerIsCappedAndHidden) {
  // 5000 lies past the last node, so the marker has no place of its own on the road.
  League(5000, 5000, 5000);
  road->InitMainBattle();
  Draw();
  MilestonePage* last = PageShowing(2);
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(Active(last->rt_user_position));
  EXPECT_EQ(last->txt_leauge_point->text(), "5000") << "the label shows the points, the marker the cap";
  // The last page stays the target page even though its marker is hidden.
  EXPECT_EQ(road->produce_target_page, last);
}

TEST_F(MilestoneRoadTest, TheLastPageIsAsHighAsItsNodesNeed) {
  Draw();
  road->scroll_rect->RefillCells(0);
  Frames(2);
  MilestonePage* last = PageShowing(2);
  ASSERT_NE(last, nullptr);
  // Twelve milestones leave two on the last page: 1 x 163 + 550.
  EXPECT_EQ(last->rt_root->size().y, 713.0f);
  EXPECT_TRUE(Active(last->rt_champion_root));
  // Two nodes on the page put the champion part at 2 x 164 + 111 = 439.
  EXPECT_EQ(last->rt_champion_root->anchoredPosition().y, 2 * 164.0f + 111.0f);
  // Piece 0 belongs to the milestone below the page, pieces 1 and 2 to the page's two milestones.
  // Piece 2 would lead on from the last one, so it is hidden.
  EXPECT_FALSE(Active(last->img_dot_lines[2])) << "no road above the last node";
  MilestonePage* first = PageShowing(0);
  // The first page need not be showing after the refill, so its full height of 815 is checked only
  // when it is.
  if (first != nullptr) {
    EXPECT_EQ(first->rt_root->size().y, 815.0f);
  }
}

TEST_F(MilestoneRoadTest, TheBlackLineShowsOnlyWhenTheBestPointsLieAboveTheCurrentOnes) {
  League(120, 120, 120);
  road->InitMainBattle();
  Draw();
  MilestonePage* first = PageShowing(0);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(Active(first->rt_black_line)) << "best = current";
  // Only the third value rises, to 180: the best points now lie above the current 120.
  League(120, 120, 180);
  road->InitMainBattle();
  Draw();
  first = PageShowing(0);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(Active(first->rt_black_line));
  const auto range = *Road::instance().GetCurPageMinMax(0);
  // The line covers the best points' share of the page's range. With a range of 0 to 250, 180
  // points would give 0.72 x 815 = 586.8. The casts matter: an integer division would give 0.
  EXPECT_NEAR(Height(first->rt_black_line),
              static_cast<float>(180 - range.min_point) / static_cast<float>(range.max_point - range.min_point) * 815.0f, 1e-3);
}

TEST_F(MilestoneRoadTest, EvenPatternsAreMirroredAndPieceZeroTakesThePageBelowsLastNode) {
  League(300, 300, 300);
  road->InitMainBattle();
  Draw();
  MilestonePage* page = PageShowing(1);
  ASSERT_NE(page, nullptr);
  // Page 1 holds the milestones 5-9: patterns 1, 2, 3, 0, 1 for pieces 1-5;
  // piece 0 that of milestone 4 (pattern 0).
  const int expected[6] = {0, 1, 2, 3, 0, 1};
  // The expected patterns are the milestone index modulo 4: milestone 7 has pattern 3, milestone 8
  // starts again at 0. The array holds six entries, so kPieces must not exceed six.
  for (int piece = 0; piece < MilestonePage::kPieces; ++piece) {
    // A mirrored piece shows in the sign of its x scale; the sprite name stays that of the
    // pattern.
    const bool mirrored = page->img_dot_lines[static_cast<size_t>(piece)]->transform().localScale().x < 0;
    EXPECT_EQ(mirrored, expected[piece] % 2 == 0) << piece;
    EXPECT_EQ(page->img_dot_lines[static_cast<size_t>(piece)]->sprite(), "milestone_dot_" + std::to_string(expected[piece])) << piece;
    EXPECT_EQ(page->img_blue_lines[static_cast<size_t>(piece)]->sprite(), "milestone_blue_" + std::to_string(expected[piece])) << piece;
  }
  EXPECT_TRUE(Active(page->img_dot_lines[0])) << "pages above the first enter from below";
}

TEST_F(MilestoneRoadTest, ANarrowScreenWidensTheViewOnce) {
  engine.screen().width = 900;
  engine.screen().height = 1920;
  auto* view = road->viewport;
  // Position and size are taken from the fixture's road, which was not widened, and serve as the
  // base for the expected values.
  const Vector2f at = view->anchoredPosition();
  const Vector2f size = view->size();
  // The fixture's first start ran on a wide screen: a fresh road widens.
  MainBattle_Milestone* fresh = MilestoneSamples::BuildRoad(*battle_page, {0, 0});
  fresh->InitMainBattle();
  // The second call must change nothing: widening twice would move the view by 30 instead of 15
  // and make its height 1.21 times the old one.
  fresh->InitMainBattle();
  EXPECT_EQ(fresh->viewport->anchoredPosition().x, at.x - 15.0f);
  EXPECT_NEAR(fresh->viewport->size().y, size.y * 1.1f, 1e-3);
  EXPECT_EQ(view->size().y, size.y) << "the wide start did not widen";
  road->Register();
}

TEST_F(MilestoneRoadTest, ThePageWithTheMarkerAndItsLines) {
  League(120, 120, 180);
  road->InitMainBattle();
  Draw();
  ui.Step(3);
  // The node of 100 points is below the player's 120, so it counts as reached.
  EXPECT_TRUE(Active(NodeAt(100)->tr_effect_outline)) << "a reached node glows";
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("milestone_road_page")));
}

TEST_F(MilestoneRoadTest, AScrollWithinReachOfTheMarkDoesNotMoveAndReleasesTheLock) {
  Draw();
  ASSERT_NE(PageShowing(0), nullptr);
  // The mark level with the node of 0 points.
  season_mark->transform().SetPosition(NodeAt(0)->transform().position());
  const float before = road->scroll_rect->scrollOffset().y;
  road->ScrollToTargetPage(0, 0);
  // Checked before a frame has passed: the lock is taken inside the call itself, even when there
  // is no distance to cover.
  EXPECT_FALSE(road->can_scroll);
  EXPECT_TRUE(UIScreenLock::IsShown());
  Frames(4);
  EXPECT_TRUE(road->can_scroll);
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_EQ(road->scroll_rect->scrollOffset().y, before);
  // The end of the scroll is recorded exactly once.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "season_end_button"), 1);
}

TEST_F(MilestoneRoadTest, ASecondScrollIsIgnoredAndAScrollStoppedByARedrawStillEnds) {
  Draw();
  // The mark is put far away so that the scroll cannot arrive before the redraw interrupts it.
  season_mark->transform().SetPosition({0, 5000, 0});
  road->ScrollToTargetPage(0, 50);
  road->ScrollToTargetPage(0, 100);
  EXPECT_TRUE(UIScreenLock::IsShown());
  // The redraw stops the scroll's routine before it ends by itself.
  road->UpdateMainBattle();
  // No frame runs between the redraw and these checks, so stopping the routine has to release the
  // lock at once.
  EXPECT_TRUE(road->can_scroll);
  EXPECT_FALSE(UIScreenLock::IsShown());
  // One end for two calls: the ignored second scroll adds none, and the stopped first one does not
  // end twice.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "season_end_button"), 1);
  Frames(3);
  road->ScrollToTargetPage(0, 50);
  EXPECT_FALSE(road->can_scroll) << "a new scroll works after the first ended";
  road->Hide();
  EXPECT_TRUE(road->can_scroll) << "hiding the panel ends it too";
  EXPECT_FALSE(UIScreenLock::IsShown());
}

TEST_F(MilestoneRoadTest, AScrollToAFarNodeMovesTheListUntilItArrives) {
  Draw();
  season_mark->transform().SetPosition({0, 2000, 0});
  const float before = road->scroll_rect->scrollOffset().y;
  road->ScrollToTargetPage(0, 0);
  Seconds(1.0f);
  EXPECT_FALSE(road->can_scroll) << "still easing towards the mark";
  EXPECT_NE(road->scroll_rect->scrollOffset().y, before);
  // It slows as it nears the mark; the 10 s cut ends it.
  Seconds(10.0f);
  // Eleven seconds have passed in all, beyond the cut at 10 s, so the lock must be free whether or
  // not the mark was reached.
  EXPECT_TRUE(road->can_scroll);
  EXPECT_FALSE(UIScreenLock::IsShown());
}

TEST_F(MilestoneRoadTest, APageThatIsNeverBuiltEndsTheSearchAndTheScroll) {
  Draw();
  // No page 7: the list stops without building it.
  road->ScrollToTargetPage(7, 0);
  // The lock is taken before the page is known to exist, so a failed search has to give it back as
  // well.
  EXPECT_FALSE(road->can_scroll);
  Frames(3);
  EXPECT_TRUE(road->can_scroll);
  EXPECT_FALSE(UIScreenLock::IsShown());
}

}  // namespace
}  // namespace milestonetest
