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
#include "ui/screens/stats/ranking/UIReward_League_Info.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICastleBuffInfo_Item.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "userdata/league/LeagueData.h"

namespace socialscreen {
namespace {

// Map 1 from league 3 up, map 3 (drawn from map 1's file) from league 3
// too, map 2 from league 5; rank rewards up to ranks 1, 2, 3 and 10.
const RefDataTableText kLeagueMaps = {"RefLeagueMap", R"({"c":["league_id","map_id"],"r":[
  [3,1],[4,1],[5,1],[3,3],[5,2],[6,2],[10,1]]})"};
// Maps 1 and 3 differ only in id and icon, so grouping by either of those would give league 3 two
// buttons.
const RefDataTableText kMaps = {"RefMatchMap", R"({"c":["id","map_data","minimap","icon"],"r":[
  [1,"map_meadow","minimap_meadow","icon_map_meadow"],[2,"map_canyon","minimap_canyon","icon_map_canyon"],
  [3,"map_meadow","minimap_meadow","icon_map_challenge"]]})"};
// A row names only its last rank; it starts one past the end of the row before, so the fourth
// covers 4 to 10. Only the first row names a pack with contents, the others carry pack 0.
const RefDataTableText kRankRewards = {"RefLeagueSeasonRankReward",
                                       R"({"c":["id","rank_end","reward_type","reward_ref_id","reward_value"],"r":[
  [1,1,30,51,500],[2,2,30,0,400],[3,3,30,0,300],[4,10,30,0,100]]})"};
// Pack 51 in the champion league: 3.9 + 1.5 + 0.7 + 0 + 1 cards, 5 whole.
const RefDataTableText kPackResults = {"RefCardPackResult",
                                       R"({"c":["card_pack_ref_id","league_ref_id","normal_count","rare_count","unique_count","legend_count","hero_count"],"r":[
  [51,10,3.9,1.5,0.7,0,1]]})"};
// League 3 unlocks two cards.
const RefDataTableText kActors = {"RefActor", R"({"c":["id","type","tier","rarity","unlock_league_ref_id","icon"],"r":[
  [2101,1,1,1,3,"icon_f"],[2102,1,1,2,3,"icon_g"]]})"};
// League 2 grants: basic card packs (under 1 %), no gold, card support
// 3, 0, 1, 0; league 3: 25 % and gold; league 4 has a pack rate and a
// card-support response only.
const RefDataTableText kGrowth = {"RefLeagueGrowthView",
                                  R"({"c":["view_type","view_sequence","league_ref_id","param1","param2","param3","param4","param5","param6","param7","param8"],"r":[
  [1,1,2,0.005,0,0,0,0,0,0,0],[2,2,2,0,0,0,0,0,0,0,0],[3,3,2,0.1,0,0,0,0,0,0,0],[4,4,2,0.2,0,0,0,0,0,0,0],
  [101,5,2,0,2,7,0,0,0,0,0],[201,6,2,0,3,0,1,0,0,0,0],[202,7,2,0,3,0,1,0,0,12,0],
  [1,1,3,0.25,0,0,0,0,0,0,0],[2,2,3,0,40,0,0,0,0,0,0],[3,3,3,0.1,0,0,0,0,0,0,0],[4,4,3,0.2,0,0,0,0,0,0,0],
  [101,5,3,0,3,9,0,0,0,0,0],[201,6,3,0,4,2,0,0,0,0,0],[202,7,3,0,4,2,0,0,0,15,0],
  [1,1,4,0.5,0,0,0,0,0,0,0],[202,7,4,0,5,0,0,0,0,20,0]]})"};
// One row is enough for the tooltip's attendance line to find a reward for its icon.
const RefDataTableText kAttendance = {"RefAttendanceRewards", R"({"c":["id","step","need_cnt","reward_type","reward_id","reward_amount"],"r":[
  [1,1,1,2,0,5]]})"};

// Replaces the reference tables with small ones whose numbers the tests can trace, and opens the
// ranking screen on its league information page. The tests then look up list items by league and
// compare them with those tables.
class LeagueInfoTest : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    // The map groups are static and outlive a test, so groups made from earlier tables have to go
    // before the new ones are loaded.
    UIRankingPage_LeagueInfoItem2::dic_map_group().clear();
    // Loaded before InitUserData, which has to run again whenever the growth views change.
    // Reloading RefLeague also undoes a test's edits to its rows.
    reftest::LoadTables({{"RefLeague", ReadData("/refdata/RefLeague.json")}, kLeagueMaps, kMaps, kRankRewards,
                         kPackResults, kActors, kGrowth, kAttendance});
    ranking_.league_reward_info->InitSingleton();
    ranking_.league_reward_info->InitUserData();
    // The battle page shows: the screen opens on the league information.
    StatsHooks::Get().battle_page_active = [] { return true; };
  }
  UIRankingPage_LeagueInfo& Page() { return *ranking_.league_info; }
  // The list's item of a league (the board counts only when asked for).
  UIRankingPage_LeagueInfoItem2* Item(int32_t league, bool board = false) {
    const auto& items = Page().items();
    // The board sits at index 0 and also answers to league 10. Starting at 1 finds the champion
    // league's own item instead. The lines between items answer 0, so no league matches them.
    for (size_t i = board ? 0 : 1; i < items.size(); ++i) {
      if (items[i]->LeagueID() == league) return items[i];
    }
    // Most callers use the result at once, so they may ask only for leagues that are in the list.
    return nullptr;
  }
  void SetRank(int32_t league, int32_t rank) {
    // The league is written straight into the user data, while the rank arrives by a sync as it
    // would from the server. Call this before Show, which places the marks.
    UserDataManager::instance().league()->cur_league_ref_id = league;
    Sync(json{{"/user", {{"/league", {{"/rank", {{"", {{"c", {"rank"}}, {"r", {{rank}}}}}}}}}}}});
  }
  // Builds the expected text with the item's own font size, so that any size markup in it matches
  // as well.
  static std::string Ranks(int32_t rank) {
    return RefLeague::GetChampionsLeaguePointString(UIRankingPage_LeagueInfoItem2::kChampionFontSize, rank);
  }
};

TEST_F(LeagueInfoTest, TheListHoldsTheBoardThenEveryLeagueDownwardsWithEachMapUnderItsLowestLeague) {
  Screen().Show();
  ui.Step(2);
  EXPECT_EQ(Screen().current_page(), UIRanking::page_index_league_info);
  const auto& items = Page().items();
  // 1 board + 1 line + 10 leagues + 9 lines = 21.
  ASSERT_EQ(items.size(), 21u) << "board, line, ten leagues with nine lines between";
  EXPECT_EQ(items[0]->LeagueID(), 10);
  EXPECT_FALSE(items[0]->champion_rows().empty());
  EXPECT_EQ(items[1]->LeagueID(), 0);
  EXPECT_EQ(items[2]->LeagueID(), 10) << "the champion league again as its own item";
  EXPECT_EQ(items[20]->LeagueID(), 1);

  EXPECT_EQ(Item(3)->map_items().size(), 1u) << "maps 1 and 3 share their file: one button";
  // Of the maps that share a file, the one with the lowest id stands for the group.
  EXPECT_EQ(Item(3)->map_items()[0]->refMatchMap()->id, 1);
  // The table lists map 1 for leagues 3, 4, 5 and 10, but it is shown only where it is first
  // unlocked.
  EXPECT_EQ(Item(4)->map_items().size(), 0u) << "map 1 belongs to league 3 alone";
  // Without maps the whole unlock block is hidden, not just left empty.
  EXPECT_FALSE(Item(4)->root_map_unlock->gameObject()->activeSelf());
  ASSERT_EQ(Item(5)->map_items().size(), 1u);
  // Leagues 5 and 6 both have map 2, and the lower one shows it.
  EXPECT_EQ(Item(5)->map_items()[0]->refMatchMap()->id, 2);

  // The own league is marked; a league without a cut line hides it.
  EXPECT_TRUE(Item(3)->is_selected());
  EXPECT_EQ(Item(3)->myleague_desc->text(), Ui("RANKING_LEAGUE_MY_LEAGUE"));
  EXPECT_FALSE(Item(4)->is_selected());
  EXPECT_FALSE(Item(1)->txt_cutline->gameObject()->activeSelf());
  EXPECT_EQ(Item(2)->txt_cutline->text(), "100+");
}

TEST_F(LeagueInfoTest, TheBoardShowsSingleRanksThenARangeAndFramesFollowTheReset) {
  // Edits the loaded rows themselves, before Show, so that the items are filled from the changed
  // ratios. A ratio of 0 means the season's end does not reset the league.
  RefLeague::GetLeagueID(2)->season_reset_compression_ratio = 0.0f;
  RefLeague::GetLeagueID(3)->season_reset_compression_ratio = 0.0f;
  Screen().Show();
  ui.Step(2);
  const auto& rows = Page().items()[0]->champion_rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->text_campions_rank->text(), Ranks(1));
  EXPECT_EQ(rows[1]->text_campions_rank->text(), Ranks(2));
  EXPECT_EQ(rows[2]->text_campions_rank->text(), Ranks(3));
  // The row before ends at 3, so this one starts at 4. A range is written only where start and end
  // differ: 2 to 2 is plain 2.
  EXPECT_EQ(rows[3]->text_campions_rank->text(), Ranks(4) + " ~ " + Ranks(10));

  EXPECT_FALSE(Item(2)->txt_leagueResetDesc->gameObject()->activeSelf()) << "no reset: no reset text";
  EXPECT_FALSE(Item(2)->icon_resetnoti->gameObject()->activeSelf());
  // The frame depends on both the reset and whose league it is: 0 for another league without a
  // reset, 5 for the player's own without one, 3 for another league with one.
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
  // The last reward row ends at rank 10, so 7 and 10 lie on the board and 11 falls to the league's
  // own item.
  for (const Case c : {Case{7, true, false}, Case{10, true, false}, Case{11, false, true}, Case{0, true, true}}) {
    SetRank(10, c.rank);
    Screen().Show();
    ui.Step(2);
    EXPECT_EQ(Page().items()[0]->is_selected(), c.board) << "rank " << c.rank;
    EXPECT_EQ(Item(10)->is_selected(), c.item) << "rank " << c.rank;
    // Closes the screen so that the next pass opens it afresh with its own rank.
    Screen().Hide();
  }
}

TEST_F(LeagueInfoTest, CentringTakesTheLeagueItemOrTheBoard) {
  Screen().Show();
  ui.Step(2);
  engine::ScrollRect& scroll = *Page().scroll;
  // The flag chooses between the two entries of the champion league: true for the board, false for
  // the league's own item. For league 2 there is only the item.
  Page().ScrollToTargetLeagueItem(2, false);
  const float view = scroll.viewSize().y;
  float top = 0.0f;
  for (UIRankingPage_LeagueInfoItem2* item : Page().items()) {
    // Everything above the item counts towards its top edge: the board, the lines and the higher
    // leagues.
    if (item->LeagueID() == 2) break;
    top += item->gameObject()->GetComponent<engine::RectTransform>()->size().y;
  }
  const float height = Item(2)->gameObject()->GetComponent<engine::RectTransform>()->size().y;
  // Centring puts the item's middle at the view's middle. League 2 is next to last, so the offset
  // may run past the end of the list and is held at the largest one allowed.
  EXPECT_NEAR(scroll.scrollOffset().y, std::min(top + height / 2 - view / 2, scroll.maxOffset().y), 1.0f);
  // In a short viewport both champion entries can be centred: the board
  // (520 high, on top) and the league's own item below it and a line.
  Page().rt_viewport->SetSize({Page().rt_viewport->size().x, 400});
  Page().ScrollToTargetLeagueItem(10, true);
  // Half the board's height less half the viewport: 260 - 200 = 60.
  EXPECT_NEAR(scroll.scrollOffset().y, 520 - 260 - 200, 1.0f) << "the board";
  Page().ScrollToTargetLeagueItem(10, false);
  const float item = Item(10)->gameObject()->GetComponent<engine::RectTransform>()->size().y;
  // The item starts at 550, below the board's 520 and the line's 30.
  EXPECT_NEAR(scroll.scrollOffset().y, 520 + 30 + item / 2 - 200, 1.0f) << "the champion league's own item";
}

TEST_F(LeagueInfoTest, ATapOnAPackOpensItsTooltipASecondClosesItAndAScrollClosesAll) {
  std::vector<std::string> calls;
  // Stands for the open tooltip: the pack it hangs over, or null while closed. The hooks below
  // keep it up to date.
  engine::RectTransform* shown_over = nullptr;
  StatsHooks& hooks = StatsHooks::Get();
  hooks.card_pack_tooltip_open = [&](int32_t pack, int32_t league, engine::RectTransform* over) {
    calls.push_back("open " + std::to_string(pack) + "/" + std::to_string(league));
    shown_over = over;
  };
  // Lets the page learn which pack the tooltip is over; without this answer a second tap could not
  // be told from a first.
  hooks.card_pack_tooltip_target = [&] { return shown_over; };
  hooks.card_pack_tooltip_close = [&] {
    calls.push_back("close");
    shown_over = nullptr;
  };
  hooks.card_pack_tooltip_snap = [&](engine::RectTransform*) { calls.push_back("snap"); };
  hooks.map_tooltip_close = [] {};
  Screen().Show();
  ui.Step(2);
  // The screen opens centred on the player's own league, far down the list, so the board has to be
  // scrolled back into view before it can be tapped.
  Page().scroll->SetScrollOffset({0, 0});  // the board in view
  ui.Step(1);
  const auto& row = *Page().items()[0]->champion_rows()[0];
  // Drops whatever opening and scrolling recorded, so that calls[0] is the tap's own.
  calls.clear();
  ui.Tap(*row.season_reward.icon_pack->gameObject());
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], "open 51/10");
  ui.Tap(*row.season_reward.icon_pack->gameObject());
  EXPECT_EQ(calls.back(), "close") << "the second tap closes";

  // From a closed tooltip: a small slide opens it and keeps it on its pack.
  calls.clear();
  // Taken while the list is at its top. Both drags below start from this point.
  const Vector2f at = ui.Centre(*row.season_reward.icon_pack->gameObject());
  // Four steps of 3 across and 1 down, far below the 20 pixels that count as a scroll.
  ui.Drag(at, {at.x + 12, at.y + 4}, 4);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], "open 51/10");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "snap"), calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "close"), calls.end()) << "a slide is no scroll";

  // A vertical move of 20 pixels or more within a frame is a scroll: the
  // tooltip closes.
  ui.Tap(*row.season_reward.icon_pack->gameObject());  // closed again
  calls.clear();
  // Two steps of 30 pixels each, so a single frame is already past the limit of 20.
  ui.Drag(at, {at.x, at.y + 60}, 2);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], "open 51/10");
  // The touch opens the tooltip before the movement shows it to be a scroll, so the close is
  // looked for after the first call. The check for an empty list above makes begin() + 1 valid.
  EXPECT_NE(std::find(calls.begin() + 1, calls.end(), "close"), calls.end()) << "a scroll closes the tooltip";
}

TEST_F(LeagueInfoTest, ALeagueListsTheCardsItUnlocksAndTheBoardCountsEachPacksCards) {
  // Connects the hook to the real calculation, so the board's totals come from the pack table.
  StatsHooks::Get().card_pack_total = [](int32_t pack, int32_t league) {
    return UICardPackInfo::TotalcountCalculation(pack, league);
  };
  Screen().Show();
  ui.Step(2);
  UICastleBuffInfo_Item* row = Item(3)->unlock_card_list;
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->gameObject()->activeSelf());
  ASSERT_EQ(row->items.size(), 2u);
  // Guards against cards being created under another league's row or under the template the items
  // are copied from.
  EXPECT_TRUE(row->items[0]->gameObject()->IsChildOf(*Item(3)->gameObject())) << "the item's own row holds them";
  EXPECT_FALSE(Item(5)->unlock_card_list->gameObject()->activeSelf()) << "no card: no row";
  const auto& rows = Page().items()[0]->champion_rows();
  // Each count is truncated before adding: 3 + 1 + 0 + 0 + 1 = 5. Adding first would give 7.1 and
  // show x7.
  EXPECT_EQ(rows[0]->text_total_reward->text(), "x5");
  EXPECT_EQ(rows[1]->text_total_reward->text(), "x0") << "a pack without a result";
  EXPECT_EQ(UICardPackInfo::TotalcountCalculation(nullptr), 0);
}

// Shows the same tooltip for leagues 2, 3 and 4 in turn, without closing it between them, so each
// Show must also undo what the last one left. A kind without a view hides its own row, and later
// kinds are still filled.
TEST_F(LeagueInfoTest, TheRewardTooltipFillsEachRowByItsKindAndStopsAtTheFirstMissingOne) {
  UIReward_League_Info& info = *ranking_.league_reward_info;
  // Finds a row by its view type, so the checks do not depend on the layout's order. It returns a
  // reference and so cannot report a missing row by null; the exception fails the test instead.
  auto row = [&](int32_t viewtype) -> Reward_League_desc& {
    for (Reward_League_desc* r : info.reward_descs) {
      if (r->viewtype == viewtype) return *r;
    }
    throw std::runtime_error("no row");
  };
  info.Show(2);
  // A rate of 0.005 is half a percent. Below 1 % the basic text takes the place of a number.
  EXPECT_EQ(row(UIReward_League_Info::match_reward_cardpack).txt_growth_rate->text(), Ui("LEAGUE_PROMOTE_BASIC"));
  EXPECT_EQ(row(UIReward_League_Info::match_reward_gold).txt_growth_rate->text(), "") << "no gold: an empty text";
  EXPECT_TRUE(row(UIReward_League_Info::match_reward_gold).icon_gold->gameObject()->activeSelf());
  // The range comes from param2 and param3 of view 101: 2 and 7.
  EXPECT_EQ(row(UIReward_League_Info::attendance_sequence).txt_ruby_count->text(), "2~7");
  // Kept for the later calls of Show, which refill the same row objects.
  Reward_League_desc& support = row(UIReward_League_Info::guild_cardsupport_request);
  EXPECT_EQ(support.txt_card_count[0]->text(), "x3");
  // The four slots read param2 to param5: 3, 0, 1, 0. A slot with 0 is hidden rather than shown as
  // x0.
  EXPECT_FALSE(support.tr_base[1]->activeSelf());
  EXPECT_EQ(support.txt_card_count[2]->text(), "x1");
  EXPECT_FALSE(support.tr_base[3]->activeSelf());
  // The maximum is param7 of view 202.
  EXPECT_EQ(row(UIReward_League_Info::guild_cardsupport_response).txt_desc_max->text(),
            UiFormat("LEGAUE_PROMOTE_DESC_MAX", {"12"}));
  EXPECT_TRUE(info.attendance_icon_set());

  info.Show(3);
  EXPECT_EQ(row(UIReward_League_Info::match_reward_cardpack).txt_growth_rate->text(), UiFormat("LEAGUE_PROMOTE_DATA", {"25"}));
  EXPECT_EQ(row(UIReward_League_Info::match_reward_gold).txt_growth_rate->text(), "40");
  // League 3 gives 4, 2, 0, 0, so the slot hidden for league 2 must come back.
  EXPECT_TRUE(support.tr_base[1]->activeSelf()) << "a slot with cards again";

  // League 4 has the pack rate and the card-support response only: the
  // kinds between are hidden rather than left with league 3's values, and
  // the row after the gap is still filled.
  info.Show(4);
  EXPECT_EQ(row(UIReward_League_Info::match_reward_cardpack).txt_growth_rate->text(), UiFormat("LEAGUE_PROMOTE_DATA", {"50"}));
  EXPECT_TRUE(row(UIReward_League_Info::match_reward_cardpack).gameObject()->activeSelf());
  EXPECT_FALSE(row(UIReward_League_Info::match_reward_gold).gameObject()->activeSelf()) << "no view: hidden";
  EXPECT_FALSE(row(UIReward_League_Info::guild_cardsupport_request).gameObject()->activeSelf());
  EXPECT_TRUE(row(UIReward_League_Info::guild_cardsupport_response).gameObject()->activeSelf());
  EXPECT_EQ(row(UIReward_League_Info::guild_cardsupport_response).txt_desc_max->text(),
            UiFormat("LEGAUE_PROMOTE_DESC_MAX", {"20"})) << "filled past the gap";
  info.Show(3);
  EXPECT_TRUE(row(UIReward_League_Info::match_reward_gold).gameObject()->activeSelf()) << "shown again for a league with it";
  info.Hide();
  // Gives the closing time to finish, so that the last check is not met by a tooltip still open
  // from before.
  ui.Step(30);

  // No growth views at all (rows in the layout regardless): nothing opens.
  reftest::LoadTables({{"RefLeagueGrowthView", R"({"c":["view_type","view_sequence","league_ref_id"],"r":[]})"}});
  // The tables were replaced, so the views have to be collected again; otherwise league 3's old
  // ones would still open the tooltip.
  info.InitUserData();
  info.Show(3);
  EXPECT_FALSE(info.gameObject()->activeSelf()) << "an empty tooltip";
}

// Goes through real touches on the button, where the test before called Show directly.
TEST_F(LeagueInfoTest, ALeaguesRewardButtonOpensWhatItGrantsAndASecondTapOrAScrollClosesIt) {
  StatsHooks::Get().map_tooltip_close = [] {};
  Screen().Show();
  // The button must have reached its final place, since the tooltip's position is compared with it
  // below.
  Settle();
  UIReward_League_Info& info = *ranking_.league_reward_info;
  engine::GameObject& button = *Item(3)->growth_view_btn.icon_reward_btn->gameObject();
  ui.Tap(button);
  ASSERT_TRUE(info.gameObject()->activeSelf());
  EXPECT_EQ(info.reward_descs[0]->txt_growth_rate->text(), UiFormat("LEAGUE_PROMOTE_DATA", {"25"})) << "league 3's";
  // Only the height is compared.
  EXPECT_NEAR(info.tr_base->position().y, button.transform().position().y, 0.5f) << "anchored at the button";
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("ranking_league_reward")));
  ui.Tap(button);
  Settle();
  EXPECT_FALSE(info.gameObject()->activeSelf()) << "the second tap closes it";
  ui.Tap(button);
  const Vector2f at = ui.Centre(button);
  // Two steps of 30 pixels, past the scroll limit. The tap before has opened the tooltip again, so
  // there is something to close.
  ui.Drag(at, {at.x, at.y + 60}, 2);
  Settle();
  EXPECT_FALSE(info.gameObject()->activeSelf()) << "a scroll closes it";
}

TEST_F(LeagueInfoTest, PictureOfTheLeagueInformationCentredOnTheOwnLeague) {
  // Nothing is scrolled by hand: opening the screen does the centring itself.
  Screen().Show();
  Settle();
  EXPECT_TRUE(Item(3)->is_selected());
  // Checks only that a picture was written; its content is not compared.
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("ranking_league_info")));
}

}  // namespace
}  // namespace socialscreen
