// The league information page: the list of every league under the
// champion board, the maps each league unlocks, the board's reward rows,
// labels and frames, centring on a league, and the touch on a reward pack.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "refdata/league/RefLeague.h"
#include "refdata/match/RefMatchMap.h"
#include "ui/screens/stats/RankingFixture.h"
#include "ui/screens/stats/ranking/UIRankingPage_LeagueInfo.h"
#include "ui/screens/stats/ranking/UIRankingPage_LeagueInfoItem2.h"
#include "userdata/league/LeagueData.h"

namespace socialscreen {
namespace {

// Map 1 from league 3 up, map 3 (drawn from map 1's file) from league 3
// too, map 2 from league 5; rank rewards up to ranks 1, 2, 3 and 10.
const RefDataTableText kLeagueMaps = {"RefLeagueMap", R"({"c":["league_id","map_id"],"r":[
  [3,1],[4,1],[5,1],[3,3],[5,2],[6,2],[10,1]]})"};
const RefDataTableText kMaps = {"RefMatchMap", R"({"c":["id","map_data","minimap","icon"],"r":[
  [1,"map_meadow","minimap_meadow","icon_map_meadow"],[2,"map_canyon","minimap_canyon","icon_map_canyon"],
  [3,"map_meadow","minimap_meadow","icon_map_challenge"]]})"};
const RefDataTableText kRankRewards = {"RefLeagueSeasonRankReward",
                                       R"({"c":["id","rank_end","reward_type","reward_ref_id","reward_value"],"r":[
  [1,1,30,0,500],[2,2,30,0,400],[3,3,30,0,300],[4,10,30,0,100]]})"};

class LeagueInfoTest : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    UIRankingPage_LeagueInfoItem2::dic_map_group().clear();
    reftest::LoadTables({{"RefLeague", ReadData("/refdata/RefLeague.json")}, kLeagueMaps, kMaps, kRankRewards});
    // The battle page shows: the screen opens on the league information.
    StatsHooks::Get().battle_page_active = [] { return true; };
  }
  UIRankingPage_LeagueInfo& Page() { return *ranking_.league_info; }
  // The list's item of a league (the board counts only when asked for).
  UIRankingPage_LeagueInfoItem2* Item(int32_t league, bool board = false) {
    const auto& items = Page().items();
    for (size_t i = board ? 0 : 1; i < items.size(); ++i) {
      if (items[i]->LeagueID() == league) return items[i];
    }
    return nullptr;
  }
  void SetRank(int32_t league, int32_t rank) {
    UserDataManager::instance().league()->cur_league_ref_id = league;
    Sync(json{{"/user", {{"/league", {{"/rank", {{"", {{"c", {"rank"}}, {"r", {{rank}}}}}}}}}}}});
  }
  static std::string Ranks(int32_t rank) {
    return RefLeague::GetChampionsLeaguePointString(UIRankingPage_LeagueInfoItem2::kChampionFontSize, rank);
  }
};

TEST_F(LeagueInfoTest, TheListHoldsTheBoardThenEveryLeagueDownwardsWithEachMapUnderItsLowestLeague) {
  Screen().Show();
  ui.Step(2);
  EXPECT_EQ(Screen().current_page(), UIRanking::page_index_league_info);
  const auto& items = Page().items();
  ASSERT_EQ(items.size(), 21u) << "board, line, ten leagues with nine lines between";
  EXPECT_EQ(items[0]->LeagueID(), 10);
  EXPECT_FALSE(items[0]->champion_rows().empty());
  EXPECT_EQ(items[1]->LeagueID(), 0);
  EXPECT_EQ(items[2]->LeagueID(), 10) << "the champion league again as its own item";
  EXPECT_EQ(items[20]->LeagueID(), 1);

  EXPECT_EQ(Item(3)->map_items().size(), 1u) << "maps 1 and 3 share their file: one button";
  EXPECT_EQ(Item(3)->map_items()[0]->refMatchMap()->id, 1);
  EXPECT_EQ(Item(4)->map_items().size(), 0u) << "map 1 belongs to league 3 alone";
  EXPECT_FALSE(Item(4)->root_map_unlock->gameObject()->activeSelf());
  ASSERT_EQ(Item(5)->map_items().size(), 1u);
  EXPECT_EQ(Item(5)->map_items()[0]->refMatchMap()->id, 2);

  // The own league is marked; a league without a cut line hides it.
  EXPECT_TRUE(Item(3)->is_selected());
  EXPECT_EQ(Item(3)->myleague_desc->text(), Ui("RANKING_LEAGUE_MY_LEAGUE"));
  EXPECT_FALSE(Item(4)->is_selected());
  EXPECT_FALSE(Item(1)->txt_cutline->gameObject()->activeSelf());
  EXPECT_EQ(Item(2)->txt_cutline->text(), "100+");
}

TEST_F(LeagueInfoTest, TheBoardShowsSingleRanksThenARangeAndFramesFollowTheReset) {
  RefLeague::GetLeagueID(2)->season_reset_compression_ratio = 0.0f;
  RefLeague::GetLeagueID(3)->season_reset_compression_ratio = 0.0f;
  Screen().Show();
  ui.Step(2);
  const auto& rows = Page().items()[0]->champion_rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->text_campions_rank->text(), Ranks(1));
  EXPECT_EQ(rows[1]->text_campions_rank->text(), Ranks(2));
  EXPECT_EQ(rows[2]->text_campions_rank->text(), Ranks(3));
  EXPECT_EQ(rows[3]->text_campions_rank->text(), Ranks(4) + " ~ " + Ranks(10));

  EXPECT_FALSE(Item(2)->txt_leagueResetDesc->gameObject()->activeSelf()) << "no reset: no reset text";
  EXPECT_FALSE(Item(2)->icon_resetnoti->gameObject()->activeSelf());
  EXPECT_EQ(Item(2)->board_frame(), 0);
  EXPECT_EQ(Item(3)->board_frame(), 5) << "the own league without a reset";
  EXPECT_EQ(Item(4)->board_frame(), 3) << "a reset league";
  EXPECT_TRUE(Item(4)->txt_leagueResetDesc->gameObject()->activeSelf());
}

// Rank 0 (not yet ranked) meets both rules: both are marked.
TEST_F(LeagueInfoTest, AChampionIsMarkedOnTheBoardWithinTheRewardsAndOnTheLeagueBelowThem) {
  struct Case {
    int32_t rank;
    bool board, item;
  };
  for (const Case c : {Case{7, true, false}, Case{10, true, false}, Case{11, false, true}, Case{0, true, true}}) {
    SetRank(10, c.rank);
    Screen().Show();
    ui.Step(2);
    EXPECT_EQ(Page().items()[0]->is_selected(), c.board) << "rank " << c.rank;
    EXPECT_EQ(Item(10)->is_selected(), c.item) << "rank " << c.rank;
    Screen().Hide();
  }
}

TEST_F(LeagueInfoTest, CentringTakesTheLeagueItemOrTheBoard) {
  Screen().Show();
  ui.Step(2);
  engine::ScrollRect& scroll = *Page().scroll;
  Page().ScrollToTargetLeagueItem(2, false);
  const float view = scroll.viewSize().y;
  float top = 0.0f;
  for (UIRankingPage_LeagueInfoItem2* item : Page().items()) {
    if (item->LeagueID() == 2) break;
    top += item->gameObject()->GetComponent<engine::RectTransform>()->size().y;
  }
  const float height = Item(2)->gameObject()->GetComponent<engine::RectTransform>()->size().y;
  EXPECT_NEAR(scroll.scrollOffset().y, std::min(top + height / 2 - view / 2, scroll.maxOffset().y), 1.0f);
  // In a short viewport both champion entries can be centred: the board
  // (520 high, on top) and the league's own item below it and a line.
  Page().rt_viewport->SetSize({Page().rt_viewport->size().x, 400});
  Page().ScrollToTargetLeagueItem(10, true);
  EXPECT_NEAR(scroll.scrollOffset().y, 520 - 260 - 200, 1.0f) << "the board";
  Page().ScrollToTargetLeagueItem(10, false);
  const float item = Item(10)->gameObject()->GetComponent<engine::RectTransform>()->size().y;
  EXPECT_NEAR(scroll.scrollOffset().y, 520 + 30 + item / 2 - 200, 1.0f) << "the champion league's own item";
}

TEST_F(LeagueInfoTest, ATapOnAPackOpensItsTooltipASecondClosesItAndAScrollClosesAll) {
  std::vector<std::string> calls;
  engine::RectTransform* shown_over = nullptr;
  StatsHooks& hooks = StatsHooks::Get();
  hooks.card_pack_tooltip_open = [&](int32_t pack, int32_t league, engine::RectTransform* over) {
    calls.push_back("open " + std::to_string(pack) + "/" + std::to_string(league));
    shown_over = over;
  };
  hooks.card_pack_tooltip_target = [&] { return shown_over; };
  hooks.card_pack_tooltip_close = [&] {
    calls.push_back("close");
    shown_over = nullptr;
  };
  hooks.card_pack_tooltip_snap = [&](engine::RectTransform*) { calls.push_back("snap"); };
  hooks.map_tooltip_close = [] {};
  Screen().Show();
  ui.Step(2);
  Page().scroll->SetScrollOffset({0, 0});  // the board in view
  ui.Step(1);
  const auto& row = *Page().items()[0]->champion_rows()[0];
  calls.clear();
  ui.Tap(*row.season_reward.icon_pack->gameObject());
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], "open 0/10");
  ui.Tap(*row.season_reward.icon_pack->gameObject());
  EXPECT_EQ(calls.back(), "close") << "the second tap closes";

  // From a closed tooltip: a small slide opens it and keeps it on its pack.
  calls.clear();
  const Vector2f at = ui.Centre(*row.season_reward.icon_pack->gameObject());
  ui.Drag(at, {at.x + 12, at.y + 4}, 4);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], "open 0/10");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "snap"), calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "close"), calls.end()) << "a slide is no scroll";

  // A vertical move of 20 pixels or more within a frame is a scroll: the
  // tooltip closes.
  ui.Tap(*row.season_reward.icon_pack->gameObject());  // closed again
  calls.clear();
  ui.Drag(at, {at.x, at.y + 60}, 2);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], "open 0/10");
  EXPECT_NE(std::find(calls.begin() + 1, calls.end(), "close"), calls.end()) << "a scroll closes the tooltip";
}

TEST_F(LeagueInfoTest, PictureOfTheLeagueInformationCentredOnTheOwnLeague) {
  Screen().Show();
  Settle();
  EXPECT_TRUE(Item(3)->is_selected());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("ranking_league_info")));
}

}  // namespace
}  // namespace socialscreen
