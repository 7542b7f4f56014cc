// The rankings tab of the achievements screen against the loopback server:
// the hero-win lines with the player's rank, asked at most once a minute;
// a line's ranking page loaded 20 players at a time as the list reaches its
// end, up to 100; the ranked players' rows; and replies that lack or
// mistype their fields.

#include "AchievementFixture.h"

#include "engine/ui/widgets/ScrollRect.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/screens/achievements/UIAchievement_Ranking_Detail.h"
#include "ui/screens/achievements/UIAchievement_Ranking_Item.h"
#include "userdata/league/RankingRecords.h"

namespace achievetest {
namespace {

json RankSync(const std::vector<std::vector<int>>& rows) {
  json r = json::array();
  for (const auto& row : rows) r.push_back(row);
  const json table = {{"c", {"trophy_type", "ref_id", "rank"}}, {"r", r}};
  return {{"sync_data", {{"/user", {{"/trophy", {{"/rank", {{"", table}}}}}}}}}};
}

json Rankers(int start, int count) {
  json r = json::array();
  for (int i = 0; i < count; ++i) r.push_back({10, start + i + 1, 0, 100 + start + i, 0, 5, "P" + std::to_string(start + i + 1), 900 - i, "", "KR", 1});
  return {{"c", {"league_id", "rank", "prev_season_rank", "user_id", "user_grade", "castle_level", "name", "point", "guild_name", "cc", "player_icon"}},
          {"r", r}};
}

class TrophyRankingTest : public AchievementTest {
 protected:
  void SetUp() override {
    AchievementTest::SetUp();
    Answer(MessageID::Trophy_Rank, RankSync({{3, 1000, 5}, {3, 0, 0}, {3, -1, 12}}));
    game.SetAnswer(MessageID::RankingPoint, [this](const MsgPackMessage& r) { return answers->Call(r); });
  }
  void OpenTab() {
    screen->Show();
    Frames(2);
    ui.Tap("TabRankings");
    ASSERT_TRUE(RunUntil([&] { return screen->ranking_rows().size() == 3; }));
    Frames(2);  // the rows laid out before they are tapped
  }
  // Opens the hero line's page and waits for its first page.
  void OpenDetail() {
    OpenTab();
    ui.Tap(*screen->ranking_rows()[0]->btn_detail->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !Sent(MessageID::RankingPoint).empty() && !screen->ranking_in_flight() && game.answered() == static_cast<int>(game.requests().size()); }));
  }
  void ScrollToEnd() {
    for (int i = 0; i < 12 && screen->scroll_ranking_detail->scrollOffset().y < screen->scroll_ranking_detail->maxOffset().y - 1; ++i) {
      ui.ScrollByDrag("RankedPlayers", {0, 500});
    }
  }
  void Seconds(double s) {
    for (double t = 0; t < s; t += 0.1) engine.Tick(0.1);
  }
  float Now() const { return static_cast<float>(engine.time().time()); }
  size_t Shown(const std::vector<UIAchievement_Ranking_Detail*>& rows) const {
    return static_cast<size_t>(std::count_if(rows.begin(), rows.end(), [](auto* r) { return r->gameObject()->activeSelf(); }));
  }
};

TEST_F(TrophyRankingTest, HeroLinesShowTheirRankAndAreAskedForOncePerMinute) {
  OpenTab();
  const auto& rows = screen->ranking_rows();
  // Below 1000 the next tier's id decides: hero 1000 (tier id 3), all heroes (5), random hero (8).
  EXPECT_EQ(rows[0]->trophy_ref_id(), 1000);
  EXPECT_EQ(rows[1]->trophy_ref_id(), 0);
  EXPECT_EQ(rows[2]->trophy_ref_id(), -1);
  EXPECT_EQ(rows[0]->txt_rank->text(), "#5");
  EXPECT_EQ(rows[1]->txt_rank->text(), "-") << "not ranked";
  EXPECT_EQ(rows[2]->txt_wins->text(), "60");
  EXPECT_EQ(rows[2]->img_icon->sprite(), "icon_card_hero_random");
  EXPECT_FALSE(screen->tr_tap_noti[0]->activeSelf());
  // Back within the minute: no request, the texts stay as they are.
  rows[0]->txt_title->set_text("stale");
  ui.Tap("TabTrophies");
  ui.Tap("TabRankings");
  Frames(2);
  EXPECT_EQ(Sent(MessageID::Trophy_Rank).size(), 1u);
  EXPECT_EQ(rows[0]->txt_title->text(), "stale");
  // Another language in between: the texts again, still no request.
  const auto language = StringManager::cur_language_type();
  StringManager::set_cur_language_type(language == StringManager::KO ? StringManager::EN : StringManager::KO);
  ui.Tap("TabTrophies");
  ui.Tap("TabRankings");
  StringManager::set_cur_language_type(language);
  EXPECT_EQ(Sent(MessageID::Trophy_Rank).size(), 1u);
  EXPECT_NE(screen->ranking_rows()[0]->txt_title->text(), "stale");
  EXPECT_EQ(screen->ranking_rows().size(), 3u);
  // A minute later it asks again.
  Seconds(61);
  ui.Tap("TabTrophies");
  ui.Tap("TabRankings");
  Await(MessageID::Trophy_Rank, 2);
  EXPECT_EQ(Sent(MessageID::Trophy_Rank).size(), 2u);
}

TEST_F(TrophyRankingTest, AFailedRankReplyStillStartsTheMinute) {
  game.SetAnswer(MessageID::Trophy_Rank, [](const MsgPackMessage&) { return ReplyJson::Refusal(5, "busy"); });
  screen->Show();
  ui.Tap("TabRankings");
  Await(MessageID::Trophy_Rank, 1);
  EXPECT_TRUE(screen->ranking_rows().empty());
  ui.Tap("TabTrophies");
  ui.Tap("TabRankings");
  Frames(2);
  EXPECT_EQ(Sent(MessageID::Trophy_Rank).size(), 1u);
}

TEST_F(TrophyRankingTest, DetailPageShowsTheOwnLineAndLoadsPagesAsTheListReachesItsEnd) {
  OpenDetail();
  const auto first = Sent(MessageID::RankingPoint)[0];
  EXPECT_EQ(first->getLong("start"), 0);
  EXPECT_EQ(first->getLong("stop"), 19);
  EXPECT_EQ(first->getLong("type"), 10);
  EXPECT_EQ(first->getLong("ref_id"), 1000);
  EXPECT_TRUE(screen->page_ranking_detail->activeSelf());
  EXPECT_FALSE(screen->page_tab[UIAchievement::kRankings]->activeSelf());
  EXPECT_EQ(screen->txt_my_rank->text(), "#5");
  EXPECT_EQ(screen->txt_my_rank_wins->text(), "12");
  EXPECT_EQ(screen->txt_my_rank_name->text(), "Sample Player");
  EXPECT_EQ(screen->txt_my_rank_level->text(), "Lv.4");
  EXPECT_EQ(Shown(screen->detail_rows()), 20u);
  EXPECT_EQ(screen->detail_rows()[0]->txt_rank->text(), "1");
  EXPECT_EQ(screen->detail_rows()[0]->txt_point->text(), "4,200");
  Frames(2);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("achievements_ranking_detail")));
  // Not scrolled to the end: no further page.
  Seconds(2);
  EXPECT_EQ(Sent(MessageID::RankingPoint).size(), 1u);
  // At the end: pages 20 and 40 (45 players), then page 40 again, never
  // more than once a second.
  std::vector<int64_t> starts;
  for (int page = 0; page < 2; ++page) {
    ScrollToEnd();
    Seconds(1.2);
    ASSERT_TRUE(RunUntil([&] { return !screen->ranking_in_flight() && game.answered() == static_cast<int>(game.requests().size()); }));
    Frames(2);
  }
  EXPECT_EQ(Shown(screen->detail_rows()), 45u);
  ScrollToEnd();
  const size_t before = Sent(MessageID::RankingPoint).size();
  for (int i = 0; i < 30; ++i) {
    engine.Tick(0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  RunUntil([&] { return !screen->ranking_in_flight(); });
  const auto sent = Sent(MessageID::RankingPoint);
  for (const auto& r : sent) starts.push_back(r->getLong("start"));
  ASSERT_GE(starts.size(), 4u);
  EXPECT_EQ(starts[1], 20);
  EXPECT_EQ(starts[2], 40);
  EXPECT_EQ(starts.back(), 40) << "the partial page again";
  EXPECT_GE(sent.size() - before, 1u);
  EXPECT_LE(sent.size() - before, 4u) << "at most once a second over three seconds";
  // Back: the line list again.
  ui.Tap("Achievement/Panel/Close");
  EXPECT_FALSE(screen->page_ranking_detail->activeSelf());
  EXPECT_TRUE(screen->page_tab[UIAchievement::kRankings]->activeSelf());
  EXPECT_TRUE(screen->gameObject()->activeSelf()) << "the close button goes back first";
}

TEST_F(TrophyRankingTest, NextPageCountsFullPagesUpToFive) {
  const auto pages = [](std::vector<std::pair<int, int>> sizes) {
    UIAchievement::PageMap map;
    for (const auto& [start, n] : sizes) map[start] = std::vector<std::shared_ptr<Ranker>>(static_cast<size_t>(n));
    return map;
  };
  const std::vector<std::pair<UIAchievement::PageMap, int>> cases = {
      {pages({}), 0},
      {pages({{0, 20}}), 1},
      {pages({{0, 6}}), 0},
      {pages({{0, 20}, {20, 20}, {40, 5}}), 2},
      {pages({{0, 20}, {20, 20}, {40, 20}, {60, 20}}), 4},
      {pages({{0, 20}, {20, 20}, {40, 20}, {60, 20}, {80, 20}}), -1},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(UIAchievement::GetNextPage(cases[i].first), cases[i].second) << i;
}

TEST_F(TrophyRankingTest, AShortFirstPageWaitsAMinuteALongerOneASecond) {
  for (const auto& [rows, wait] : std::vector<std::pair<int, float>>{{6, 60.0f}, {7, 1.0f}}) {
    Answer(MessageID::RankingPoint, {{"start", 0}, {"ranking", Rankers(0, rows)}});
    OpenDetail();
    EXPECT_NEAR(screen->next_page_time() - Now(), wait, 0.1f) << rows;
    EXPECT_EQ(Shown(screen->detail_rows()), static_cast<size_t>(rows));
    screen->OnBtnBack();
  }
}

TEST_F(TrophyRankingTest, RankedPlayerRows) {
  // A flag only for two ASCII letters.
  EXPECT_TRUE(UIAchievement_Ranking_Detail::FlagUrl("KR").has_value());
  for (const char* cc : {"", "K", "K1", "KOR", "\xed\x95\x9c", "k\xc3\xa9"}) EXPECT_FALSE(UIAchievement_Ranking_Detail::FlagUrl(cc).has_value()) << cc;
  EXPECT_EQ(UIAchievement_Ranking_Detail::Grouped(1234567), "1,234,567");
  EXPECT_EQ(UIAchievement_Ranking_Detail::Grouped(999), "999");
  OpenDetail();
  std::vector<std::tuple<int32_t, int32_t, std::string, int32_t>> menus;
  AchievementHooks::Get().profile_menu = [&](engine::RectTransform* target, int32_t id, int32_t level, const std::string& name, int32_t point) {
    EXPECT_NE(target, nullptr);
    menus.push_back({id, level, name, point});
  };
  // The sample's eighth player hides the profile: a warning, no menu.
  UIAchievement_Ranking_Detail* hidden = screen->detail_rows()[7];
  ASSERT_EQ(hidden->ranker()->user_id, 0);
  ui.Tap(*hidden->btn_profile->gameObject());
  EXPECT_TRUE(menus.empty());
  EXPECT_EQ(UIInform::instance()->registered_count(), 1u) << "the blocked-profile warning";
  UIAchievement_Ranking_Detail* first = screen->detail_rows()[0];
  first->OnBtnProfile();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(std::get<0>(menus[0]), first->ranker()->user_id);
  EXPECT_EQ(std::get<2>(menus[0]), "Champion 1");
  // The sample's fourth player has the code "K1": no flag image is asked for.
  EXPECT_FALSE(screen->detail_rows()[3]->img_flag->loading());
}

TEST_F(TrophyRankingTest, RepliesWithFieldsMissingOrMistyped) {
  // The rows of the wrong kind: an empty page, nothing drawn, paging goes on.
  Answer(MessageID::RankingPoint, {{"start", 0}, {"ranking", 5}});
  OpenDetail();
  ASSERT_EQ(screen->rank_pages().size(), 1u);
  EXPECT_TRUE(screen->rank_pages().begin()->second.empty());
  EXPECT_EQ(Shown(screen->detail_rows()), 0u);
  EXPECT_GT(screen->next_page_time(), 0.0f);
  screen->OnBtnBack();
  // No start, or a start of the wrong kind: the page asked for.
  for (const json& start : {json(), json("zero")}) {
    json reply = {{"ranking", Rankers(0, 20)}};
    if (!start.is_null()) reply["start"] = start;
    Answer(MessageID::RankingPoint, reply);
    ui.Tap(*screen->ranking_rows()[0]->btn_detail->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !screen->ranking_in_flight() && !screen->rank_pages().empty(); }));
    EXPECT_EQ(screen->rank_pages().begin()->first, 0);
    EXPECT_EQ(Shown(screen->detail_rows()), 20u);
    screen->OnBtnBack();
  }
  // A refusal: nothing stored, no request left in flight, no paging yet.
  game.SetAnswer(MessageID::RankingPoint, [](const MsgPackMessage&) { return ReplyJson::Refusal(5, "busy"); });
  ui.Tap(*screen->ranking_rows()[0]->btn_detail->gameObject());
  Await(MessageID::RankingPoint, 4);
  EXPECT_FALSE(screen->ranking_in_flight());
  EXPECT_TRUE(screen->rank_pages().empty());
  EXPECT_EQ(screen->next_page_time(), 0.0f);
}

TEST_F(TrophyRankingTest, RankRepliesWithoutOrWithMistypedSyncShowNoLines) {
  for (const json& reply : {json::object(), json{{"sync_data", 5}}, json{{"sync_data", {{"/user", {{"/trophy", {{"/rank", {{"", 5}}}}}}}}}}}) {
    UserDataManager::instance().trophy_data_manager().Reset();
    SetTrophies({{3, 1000, 12, 0}});
    screen->InitUserData();
    Answer(MessageID::Trophy_Rank, reply);
    const size_t before = Sent(MessageID::Trophy_Rank).size();
    screen->Show();
    ui.Tap("TabRankings");
    Await(MessageID::Trophy_Rank, before + 1);
    EXPECT_TRUE(screen->ranking_rows().empty()) << reply.dump();
  }
}

}  // namespace
}  // namespace achievetest
