// The ranking screen against the sample server: the page tabs, the league
// season's remaining time, the shared row order, the player ranking's pages
// of 20 rows up to 100 with ties across a page break, its expiry and a
// reply to a list no longer shown, and the ranking row's looks.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/widgets/QWebImage.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/league/RefLeague.h"
#include "ui/screens/stats/RankingFixture.h"

namespace socialscreen {
namespace {

// Compare must give exactly -1, 0 or 1. The first two cases are the same pair swapped and must
// give opposite signs, as a sort needs. In the last, league 7 with rank 9 meets league 8 with rank
// 2: the leagues are ignored and 9 after 2 gives 1.
TEST_F(RankingTest, TheSharedOrderPutsTheChampionLeagueFirstThenGoesByRank) {
  struct Case {
    int32_t league_x, rank_x, league_y, rank_y;
    int expected;
  };
  const std::vector<Case> cases = {
      {10, 50, 9, 1, -1},  // a champion row before another league whatever the ranks
      {9, 1, 10, 50, 1},
      {8, 3, 8, 7, -1},    // one league: by rank
      {8, 7, 8, 7, 0},
      {7, 9, 8, 2, 1},     // neither the champions': by rank alone
  };
  for (const Case& c : cases) {
    Ranker x, y;
    x.league_id = c.league_x;
    x.rank = c.rank_x;
    y.league_id = c.league_y;
    y.rank = c.rank_y;
    EXPECT_EQ(UIRankingPageBase::compare_ranker.Compare(x, y), c.expected)
        << c.league_x << "/" << c.rank_x << " vs " << c.league_y << "/" << c.rank_y;
  }
}

TEST_F(RankingTest, OpeningShowsTheRanksAsksTheSeasonTimeAndASecondTapOfATabOnlySounds) {
  int heard = 0;
  // Added before the screen opens, because opening is what asks for the season time.
  Screen().AddSeasonListener([&](int64_t) { ++heard; });
  Open();
  EXPECT_TRUE(ui.IsActive("Ranking"));
  EXPECT_EQ(Screen().current_page(), UIRanking::page_index_rank);
  EXPECT_TRUE(MyLeague().gameObject()->activeSelf()) << "the ranks open on the own league";
  const auto asked = Sent(MessageID::Schedule_GetRemainTime);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->getLong("content_type"), 1);
  EXPECT_EQ(heard, 1) << "the listener heard the reply";
  const int64_t remain = Screen().SeasonRemainTime();
  EXPECT_LE(remain, SampleRankings::kSeasonRemainMs);
  // The remaining time runs down while the test runs, so it is checked against a window of 5000 ms
  // below the served value.
  EXPECT_GT(remain, SampleRankings::kSeasonRemainMs - 5000);

  const size_t requests = answers->requests().size();
  Screen().OnTab(UIRanking::page_index_rank);
  EXPECT_EQ(answers->requests().size(), requests);
  EXPECT_TRUE(MyLeague().gameObject()->activeSelf());

  // A season reply after the screen closed keeps the time and tells no one.
  Screen().AddSeasonListener([&](int64_t) { ++heard; });
  // Hide comes before the reply is handed over. Had either listener been kept, `heard` would go
  // past 1.
  Screen().Hide();
  auto late = std::make_shared<MsgPackMessage>();
  late->put("result", MsgPackValue(1));
  late->put("remain_millisec", MsgPackValue(int64_t{1000}));
  Screen().Callback_RemainSeasonTime(late);
  EXPECT_EQ(heard, 1) << "closing dropped the listeners";
  // The time served late replaces the earlier one even on a closed screen, so the next reader gets
  // the newer value.
  EXPECT_LE(Screen().SeasonRemainTime(), 1000);
}

TEST_F(RankingTest, ThePlayerRankingLoadsPagesOfTwentyAndATieTakesTheLastRowsRank) {
  OpenPlayers();
  // Both ends of a range are included: 0 to 19 is twenty rows.
  ASSERT_EQ(Asked(), (std::vector<std::pair<int64_t, int64_t>>{{0, 19}}));
  std::shared_ptr<MsgPackMessage> first;
  // The own league's list sends the same message with its league's id, so the player ranking's
  // request is the first one with ref_id 0.
  for (const auto& r : Sent(MessageID::RankingPoint)) {
    if (first == nullptr && r->getLong("ref_id") == 0) first = r;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getLong("type"), 1);
  EXPECT_EQ(first->getLong("ref_id"), 0);
  ASSERT_EQ(Players().rankers().size(), 20u);
  EXPECT_EQ(Players().my_rank->txt_rank->text(), "214") << "the player's own row";
  EXPECT_TRUE(Players().my_rank->gameObject()->activeSelf());
  EXPECT_FALSE(Players().my_rank_local->gameObject()->activeSelf());

  DragToEnd();
  EXPECT_EQ(Asked().back(), (std::pair<int64_t, int64_t>{20, 39}));
  ASSERT_EQ(Players().rankers().size(), 40u);
  // The equal points are what make the next check meaningful: row 20 opens the second page and
  // ties with row 19, the last of the first page. It takes rank 20 from there, while row 21 is no
  // longer tied and keeps 22.
  EXPECT_EQ(Players().rankers()[20]->point, Players().rankers()[19]->point);
  EXPECT_EQ(Players().rankers()[20]->rank, 20) << "tied across the break: the last row's rank, not the server's 21";
  EXPECT_EQ(Players().rankers()[21]->rank, 22);

  DragToEnd();  // rows 40 to 56: the list's end
  ASSERT_EQ(Players().rankers().size(), 57u);
  DragToEnd();  // an empty page: asked again on the next drag
  DragToEnd();
  const auto ranges = Asked();
  // Three pages with rows (20, 20 and 17, together 57) and two empty ones. An empty page adds
  // nothing, so the next drag asks for the same range again.
  ASSERT_EQ(ranges.size(), 5u);
  EXPECT_EQ(ranges[3], ranges[4]);
  EXPECT_EQ(Players().rankers().size(), 57u);
}

TEST_F(RankingTest, NoMoreThanAHundredRowsAreAskedAndTheListReloadsAfterFiveMinutes) {
  // The server has far more rows than the limit, so it is the screen and not the end of the data
  // that stops the loading.
  ServeRows(500);
  OpenPlayers();
  // Opening loads the first page and four drags load the other four. The remaining drags show that
  // nothing is asked beyond row 99.
  for (int i = 0; i < 8; ++i) DragToEnd();
  EXPECT_EQ(Players().rankers().size(), 100u);
  EXPECT_EQ(Asked().size(), 5u) << "five pages and no more";
  EXPECT_EQ(Asked().back(), (std::pair<int64_t, int64_t>{80, 99}));

  EXPECT_NEAR(Players()._next_update_ranking - engine.time().time(), UIRankingPage_RankUser::kExpireSeconds, 1.0f);
  // The expiry is a point on the engine's clock, so setting it to the present makes the list due
  // without stepping through the whole wait.
  Players()._next_update_ranking = engine.time().time();  // five minutes on
  ui.Step(3);
  EXPECT_EQ(Asked().back(), (std::pair<int64_t, int64_t>{0, 19})) << "expired: loaded again from the top";
  EXPECT_EQ(Players().rankers().size(), 20u);
}

TEST_F(RankingTest, AReplyToAListNoLongerShownIsDropped) {
  // The server's answers wait until the test lets them through.
  std::vector<std::pair<std::shared_ptr<MsgPackMessage>, HttpClient::Callback>> held;
  HttpClient::SetTransport([&](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                               HttpClient::Callback on_reply) { held.emplace_back(request, std::move(on_reply)); });
  OpenPlayers();
  ASSERT_FALSE(held.empty());
  // The list is forgotten and asked again (a scope or tab switch) before
  // the first answer came.
  Players().ValidTimeOver();
  // Two requests for the first page are now waiting, and the first of them belongs to the list
  // just forgotten.
  Players().RequestUpdate(0);
  auto release = [&] {
    // The held calls are moved out before they are answered: a reply may send a new request, which
    // would add to `held` while it is being walked.
    auto pending = std::move(held);
    held.clear();
    // The answer is written out and read back, so the client gets it in the form it would have
    // after transport.
    for (auto& [request, reply] : pending) reply(MsgPackMessage::Read(answers->Call(*request)->Write()));
  };
  engine::LogCapture log;
  release();
  ui.Step(2);
  // Both answers carry the same twenty rows; taking both would give forty.
  EXPECT_EQ(Players().rankers().size(), 20u) << "one page, not the stale one on top";
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "ranking reply of a list no longer shown dropped"));
  EXPECT_FALSE(Players()._requested_page);
}

TEST_F(RankingTest, AnUnreadableReplyEndsTheRequestAtOnce) {
  Refuse(MessageID::RankingPoint, 5);
  OpenPlayers();
  EXPECT_FALSE(Players()._requested_page) << "ready to ask again";
  EXPECT_TRUE(Players().rankers().empty());
  answers->ClearOverrides();
  // The list is forgotten before the page is shown again, so that showing it asks anew, this time
  // with the sample server's normal answer.
  Players().ValidTimeOver();
  Players().ShowPage();
  ui.Step(2);
  EXPECT_EQ(Players().rankers().size(), 20u);
}

TEST_F(RankingTest, TheRowShowsCrownsRanksChampionsCountriesAndGuilds) {
  OpenPlayers();
  UIRanking_Item& row = *Players().my_rank;
  auto ranker = [](int32_t league, int32_t rank, const std::string& guild, int32_t user) {
    auto r = std::make_shared<Ranker>();
    r->league_id = league;
    r->rank = rank;
    r->name = "Zed";
    r->point = 1234;
    r->guild_name = guild;
    r->user_id = user;
    r->cc = "KR";
    return r;
  };
  // The scope is static and shared by all rows, so it is set here and put back to 0 after the
  // country check; otherwise it would carry over into later tests.
  UIRanking_Item::selected_scope = 0;
  row.use_crown_ranker_icon = false;
  row.SetUp(ranker(5, 0, "", 1));
  // Rank 0 means unranked and is shown as a dash; from 1,000 on the number is grouped, as the next
  // row shows.
  EXPECT_EQ(row.txt_rank->text(), "-");
  EXPECT_FALSE(row.txt_clan->gameObject()->activeSelf()) << "no guild";
  EXPECT_EQ(row.txt_point->text(), "1234");
  row.SetUp(ranker(5, 1234, "Blues", 1));
  EXPECT_EQ(row.txt_rank->text(), "1,234");
  EXPECT_EQ(row.txt_clan->text(), "Blues");

  // In league 10 the champion rank takes the place of the points. The same ranker is then set up
  // again under scope 1 to show that the scope alone hides it.
  row.SetUp(ranker(10, 1, "", 1));
  EXPECT_TRUE(row.txt_champions_rank->gameObject()->activeSelf());
  EXPECT_EQ(row.txt_champions_rank->text(), RefLeague::GetChampionsLeaguePointString(row.champions_font_size, 1));
  EXPECT_FALSE(row.txt_point->gameObject()->activeSelf());
  UIRanking_Item::selected_scope = 1;
  row.SetUp(ranker(10, 1, "", 1));
  EXPECT_FALSE(row.txt_champions_rank->gameObject()->activeSelf()) << "the country scope hides the champion rank";
  UIRanking_Item::selected_scope = 0;

  row.SetUp(ranker(99, 3, "", 1));
  EXPECT_FALSE(row.gameObject()->activeSelf()) << "a league without a row hides the row";
  // User id 0 has no profile to open, so the button answers with a message.
  row.SetUp(ranker(5, 3, "", 0));
  row.OnBtnProfile();
  EXPECT_TRUE(Toast(Ui("PROFILE_BLOCKED_INFO")));
}

TEST_F(RankingTest, TheHallOfFameRowShowsTheChampionRankAndNoGuildAsText) {
  UIRanking_Item& row = *Players().my_rank;
  auto best = std::make_shared<Ranker>();
  best->league_id = 10;
  best->rank = 2;
  best->name = "Zed";
  best->cc = "KR";
  row.Setup_HallofFrame(best);
  EXPECT_EQ(row.txt_rank->text(), RefLeague::GetChampionsLeaguePointString(18, 2));
  // A missing guild is spelled out here, whereas SetUp hides the guild text for the same ranker.
  EXPECT_EQ(row.txt_clan->text(), Ui("CLAN_NOT_IN_A_CLAN"));
  EXPECT_TRUE(row.txt_clan->gameObject()->activeSelf());
  // A marker text: it would be overwritten if the detail setup touched the rank.
  row.txt_rank->set_text("kept");
  row.Setup_HallofFrame_Detail(best);
  EXPECT_EQ(row.txt_rank->text(), "kept") << "the detail row writes no rank";
}

TEST_F(RankingTest, TheRegionalEditionHidesTheRowsCountryAndKeepsTheFlagOnTheLine) {
  StatsHooks::Get().ui_brenlow = [] { return true; };
  for (UIRanking_Item* row : {Players().my_rank, Players().rank_slot_source}) {
    // The flag starts off the line at y 14, so that the 0 found later must have been written by
    // the screen, while x has to stay -80. This is done before opening, as the layout is applied
    // from then on.
    row->image_flag_rank->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-80, 14});
  }
  OpenPlayers();
  for (UIRanking_Item* row : {Players().my_rank, Players().rank_slot_source}) {
    EXPECT_FALSE(row->txt_locale->gameObject()->activeSelf());
    const Vector2f flag = row->image_flag_rank->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_EQ(flag, (Vector2f{-80, 0}));
  }
}

TEST_F(RankingTest, PictureOfThePlayerRanking) {
  OpenPlayers();
  Settle();
  // The check is that the picture was written; what it shows is not compared.
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("ranking_players")));
}

}  // namespace
}  // namespace socialscreen
