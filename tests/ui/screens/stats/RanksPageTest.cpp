// The ranks page: its rank and scope tabs with the country check, the own
// league's ranking under its header, and the guild ranking, against the
// sample server.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/stats/RankingFixture.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"

namespace socialscreen {
namespace {

// Drives the ranks page through its tab handlers and judges it by two things: the requests that
// reached the sample server and the rows and texts that came back. A test arranges the player's
// country, league or guild, calls Open(), picks a rank tab and a scope, and steps the UI so that
// the reply can arrive before it looks. User data is written directly or by sync, so a change has
// to be in place before the Open() or tab call that reads it.
class RanksPageTest : public RankingTest {
 protected:
  void SetCountry(const std::string& cc) { UserDataManager::instance().game_data()->user_cc = cc; }
  // Copies guild 301 out of the sample data, adds the player to the copy's member rows and syncs
  // it together with the player's own guild_id. UpdateMyGuildInfo() comes last because it needs
  // both halves in the user data.
  void JoinGuild() {
    json guild;
    const json all = json::parse(ReadData("/sample_server/guilds.json"));
    for (const json& g : all["guilds"]) {
      // The id is the first column of the first row in the guild's own table.
      if (g[""]["r"][0][0] == 301) guild = g;
    }
    // The row is positional: its eight values must follow the column order of the member table in
    // guilds.json. 7001 is the player's user id.
    guild["/member"][""]["r"].push_back({9, 7001, "Sample Player", 1, 4, 3, 320, ""});
    Sync(json{{"/user", {{"/guild", {{"", {{"c", {"guild_id"}}, {"r", {{301}}}}}}}}}, {"/guild", guild}});
    GuildDataManager_Client::instance().UpdateMyGuildInfo();
  }
  // The last request of a message id: its type and reference id.
  std::pair<int64_t, int64_t> LastAsked(int32_t message_id) const {
    const auto sent = Sent(message_id);
    // No request gives {-1, -1}, which no test expects, so a missing request fails the comparison
    // instead of reading the back of an empty list.
    if (sent.empty()) return {-1, -1};
    return {sent.back()->getLong("type"), sent.back()->getLong("ref_id")};
  }
  bool ScopeBarShown() const { return ranking_.ranks->tr_local_tap->activeSelf(); }
  // Position 0 is the end of the list. OnMoveScroll() is called by hand as the scroll event would
  // do it, and the two steps let the next page's request and reply through.
  void DragGuildsToEnd() {
    Guilds().loop_scroll_rect->set_verticalNormalizedPosition(0.0f);
    Guilds().OnMoveScroll();
    ui.Step(2);
  }
};

TEST_F(RanksPageTest, TheFirstOpeningShowsTheOwnLeagueAndAReopeningWithoutChangeKeepsTheSelection) {
  Open();
  EXPECT_EQ(Ranks().SelectedRankTypeIndex(), UIRankingPage_Ranks::tab_index_myleague_rank);
  EXPECT_EQ(Ranks().GetSelectedLocalIndex(), 0);
  EXPECT_FALSE(ScopeBarShown()) << "no scope on the own league";
  EXPECT_EQ(LastAsked(MessageID::RankingPoint), (std::pair<int64_t, int64_t>{1, 3})) << "type 1 by the league's id";
  EXPECT_EQ(MyLeague().rankers().size(), 20u);

  // The player tab keeps type 1 but sends reference 0 in place of the league id, so {1, 3} becomes
  // {1, 0}.
  Ranks().OnRankTab(UIRankingPage_Ranks::tab_index_user_rank);
  ui.Step(2);
  EXPECT_TRUE(ScopeBarShown());
  EXPECT_FALSE(MyLeague().gameObject()->activeSelf());
  EXPECT_TRUE(Players().gameObject()->activeSelf());
  EXPECT_EQ(LastAsked(MessageID::RankingPoint), (std::pair<int64_t, int64_t>{1, 0}));

  Screen().Hide();
  // Counted after hiding, so that a difference can come only from the reopening.
  const size_t requests = Sent(MessageID::RankingPoint).size();
  Open();
  EXPECT_EQ(Ranks().SelectedRankTypeIndex(), UIRankingPage_Ranks::tab_index_user_rank) << "kept";
  EXPECT_EQ(Sent(MessageID::RankingPoint).size(), requests) << "no reload";

  // A new league sets the page up again, on the own league.
  Screen().Hide();
  // Changed while the page is hidden, so the next Open() has to notice that the league differs
  // from the one it was set up for.
  UserDataManager::instance().league()->cur_league_ref_id = 4;
  Open();
  EXPECT_EQ(Ranks().SelectedRankTypeIndex(), UIRankingPage_Ranks::tab_index_myleague_rank);
  EXPECT_EQ(LastAsked(MessageID::RankingPoint), (std::pair<int64_t, int64_t>{1, 4}));
}

TEST_F(RanksPageTest, EachListAsksItsTypeAndReferenceByScope) {
  // One request to provoke: the tab and scope to select, the player's situation, and the type and
  // reference the last request must carry.
  struct Case {
    int tab;
    int scope;
    bool guild_member;
    std::string cc;
    int32_t message_id;
    std::pair<int64_t, int64_t> type_ref;
  };
  // The scope changes the type as well as the reference: the guild list goes from {100, 0} to
  // {110, 2} for a US player. The guild member's case stands last because joining is not undone,
  // and the cases before it need a player without a guild.
  const std::vector<Case> cases = {
      {0, 1, false, "US", MessageID::RankingPoint, {2, 3}},              // the league's own list in a country
      {1, 1, false, "US", MessageID::RankingPoint, {30, 2}},             // the country's ranking content
      {1, 1, false, "ZZ", MessageID::RankingPoint, {30, 0}},             // a country without a row
      {2, 0, false, "US", MessageID::Guild_Info_Ranking, {100, 0}},
      {2, 1, false, "US", MessageID::Guild_Info_Ranking, {110, 2}},
      {2, 1, false, "ZZ", MessageID::Guild_Info_Ranking, {110, 101}},     // no row: the default
      {2, 1, true, "US", MessageID::Guild_Info_Ranking, {110, 1}},        // the guild's country (KR)
  };
  bool joined = false;
  for (const Case& c : cases) {
    if (c.guild_member && !joined) {
      JoinGuild();
      joined = true;
    }
    // Set before Open() so that the page and its country tab work with this case's country.
    SetCountry(c.cc);
    Open();
    Ranks().OnRankTab(c.tab);
    if (c.scope == 1) {
      // The my-league tab has no scope bar; its list is asked as a tab's.
      Ranks().OnLocaleTab(1);
    }
    ui.Step(2);
    EXPECT_EQ(LastAsked(c.message_id), c.type_ref) << "tab " << c.tab << " scope " << c.scope << " " << c.cc;
    Ranks().OnLocaleTab(0);
    // Takes scope and tab off the case before hiding, since a reopening keeps the selection and
    // does not reload. After the {30, 2} case the page stands on tab 0 with the global scope, so
    // the {30, 0} case has to select tab 1 and the country again and sends a request of its own.
    Ranks().OnRankTab(c.tab == 0 ? 1 : 0);
    Screen().Hide();
  }
}

TEST_F(RanksPageTest, ACountryWithoutARankingOpensTheChooserAndKeepsTheGlobalScope) {
  SetCountry("XK");
  Open();
  Ranks().OnRankTab(UIRankingPage_Ranks::tab_index_user_rank);
  ui.Step(2);
  // The count before the tap: a refused country must not send anything.
  const size_t requests = Sent(MessageID::RankingPoint).size();
  Ranks().OnLocaleTab(1);
  EXPECT_EQ(Ranks().GetSelectedLocalIndex(), 0);
  EXPECT_EQ(Sent(MessageID::RankingPoint).size(), requests);
  // Asserted because the lines below dereference the popup.
  ASSERT_NE(UISelectPopup::instance(), nullptr);
  EXPECT_TRUE(UISelectPopup::instance()->gameObject()->activeSelf());
  EXPECT_EQ(UISelectPopup::instance()->view_type(), UISelectPopup::PopupType::Select_CC_Change_Ranking);
  // Closed by hand, so that finding it inactive further down proves the allowed tap did not open
  // it again.
  UISelectPopup::instance()->gameObject()->SetActive(false);

  // A guild member's guild list is of the guild's country: allowed.
  JoinGuild();
  // On the guild tab the guild's country decides, not the player's XK, so the same tap that was
  // refused on the player tab now goes through.
  Ranks().OnRankTab(UIRankingPage_Ranks::tab_index_clan_rank);
  ui.Step(2);
  EXPECT_EQ(ranking_.ranks->txt_btn_cc->text(), "Korea") << "the guild's country on the button";
  Ranks().OnLocaleTab(1);
  EXPECT_EQ(Ranks().GetSelectedLocalIndex(), 1);
  EXPECT_FALSE(UISelectPopup::instance()->gameObject()->activeSelf());

  // The player's own row names the joined guild.
  Ranks().OnLocaleTab(0);
  // The scope went back to global first, because the player's own country is still XK and has no
  // player ranking.
  Ranks().OnRankTab(UIRankingPage_Ranks::tab_index_user_rank);
  ui.Step(2);
  EXPECT_EQ(Players().my_rank->txt_clan->text(), "Iron Owls");
}

TEST_F(RanksPageTest, TheHeaderShowsTheLeagueTheRankAndTheSeason) {
  Open();
  // The reference stays good over the hiding and reopening below, which reuse the same page
  // object.
  UIRankingPage_MyLeague& page = MyLeague();
  EXPECT_EQ(page.txt_my_rank->text(), std::to_string(SampleRankings::kOwnRank));
  EXPECT_EQ(page.txt_season_name->text(), UiFormat("LEAGUE_SEASON_INFO", {"2026", "1"}));
  EXPECT_EQ(page.leagueInfo.txt_league_score_range->text(), "200 ~ 400");
  EXPECT_EQ(page.leagueInfo.txt_my_league->text(), StringManager::GetLeagueName(3));
  EXPECT_EQ(page.txt_my_score->text(), std::to_string(UserDataManager::instance().league()->cur_point));
  // The sample holds the remaining time in milliseconds while the formatter takes seconds, hence
  // the division by 1000.
  EXPECT_EQ(page.txt_remain_season_time->text(),
            UiFormat("LEAGUE_SEASON_REMAIN",
                     {StringManager::MakeTimeSpanString(static_cast<int32_t>(SampleRankings::kSeasonRemainMs / 1000))}))
      << "the season reply reaches the header";
  // rfind with position 0 matches at the start of the text only, so this is a prefix check that
  // leaves the level itself open.
  EXPECT_EQ(page.txt_my_level->text().rfind("Lv.", 0), 0u);
  EXPECT_FALSE(page.txt_my_guildname->gameObject()->activeSelf()) << "no guild";

  // The highest league: its cut line and no upper bound; a champion's rank
  // 0 reads "-" as score too.
  answers->SetOverride(MessageID::RankingPoint, [](const MsgPackMessage&) {
    return ReplyJson::Pack(json{{"ranking", {{"c", {"league_id"}}, {"r", json::array()}}}, {"rank", 0}});
  });
  Screen().Hide();
  // The new league is also what makes the reopening ask again; with the old one the page would
  // keep its rows and the override would not be seen.
  UserDataManager::instance().league()->cur_league_ref_id = 10;
  Open();
  EXPECT_EQ(page.leagueInfo.txt_league_score_range->text(), "2000 ~");
  EXPECT_EQ(page.txt_my_rank->text(), "-");
  // The champions' score text is built from the rank, here 0, and the page's font size, not from
  // the player's points.
  EXPECT_EQ(page.txt_my_score->text(), RefLeague::GetChampionsLeaguePointString(page.champions_font_size, 0));
  EXPECT_TRUE(page.rankers().empty());
}

// Each field is read by itself: a wrong type costs that field its value but neither the row nor
// the reply. Row one has text as rank and a number as name, row two has text as points, and both
// still arrive.
TEST_F(RanksPageTest, AHeaderReplyWithMissingOrMistypedFieldsKeepsItsDefaults) {
  answers->SetOverride(MessageID::RankingPoint, [](const MsgPackMessage&) {
    return ReplyJson::Pack(json{{"ranking", {{"c", {"league_id", "rank", "name", "point"}},
                                             {"r", {{3, "one", 7, 250}, {3, 2, "Bea", "many"}}}}},
                                {"rank", "first"},
                                {"season_seq", 12}});
  });
  Open();
  EXPECT_EQ(MyLeague().txt_my_rank->text(), "-") << "a mistyped rank reads 0";
  EXPECT_EQ(MyLeague().txt_season_name->text(), "") << "an unreadable season leaves the title";
  ASSERT_EQ(MyLeague().rankers().size(), 2u) << "rows with wrong-typed columns keep defaults";
  EXPECT_EQ(MyLeague().rankers()[0]->rank, 0);
  EXPECT_EQ(MyLeague().rankers()[1]->point, 0);
}

// The reply mixes leagues 9 and 10. The page has to put league 10 first and order by rank within
// each league, so the input (9,1), (10,2), (9,2), (10,1) becomes (10,1), (10,2), (9,1), (9,2).
TEST_F(RanksPageTest, BelowTheChampionLeagueTheChampionRowsComeFirst) {
  UserDataManager::instance().league()->cur_league_ref_id = 9;
  answers->SetOverride(MessageID::RankingPoint, [](const MsgPackMessage&) {
    const json rows = {{9, 1, 1900}, {10, 2, 2100}, {9, 2, 1800}, {10, 1, 2300}};
    return ReplyJson::Pack(json{{"ranking", {{"c", {"league_id", "rank", "point"}}, {"r", rows}}}, {"rank", 0}});
  });
  Open();
  std::vector<std::pair<int32_t, int32_t>> order;
  for (const auto& r : MyLeague().rankers()) order.emplace_back(r->league_id, r->rank);
  EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{10, 1}, {10, 2}, {9, 1}, {9, 2}}));
}

TEST_F(RanksPageTest, TheGuildRankingPagesByTwentyAndFillsTheGuildRows) {
  Open();
  Ranks().OnRankTab(UIRankingPage_Ranks::tab_index_clan_rank);
  ui.Step(2);
  // Asserted before the first ranker is read by index.
  ASSERT_EQ(Guilds().rankers().size(), 20u);
  EXPECT_EQ(Guilds().rankers()[0]->name, "Guild 1");
  const auto* first = ui.Get("Guilds").GetComponentInChildren<UISocial_Guild_Item>();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->guild_ranker(), nullptr) << "a shown row holds its guild";

  DragGuildsToEnd();
  const auto sent = Sent(MessageID::Guild_Info_Ranking);
  ASSERT_EQ(sent.size(), 2u);
  // Start and stop are both inclusive: the first page holds rows 0 to 19, the second asks for 20
  // to 39.
  EXPECT_EQ(sent[1]->getLong("start"), 20);
  EXPECT_EQ(sent[1]->getLong("stop"), 39);
  EXPECT_EQ(Guilds().rankers().size(), static_cast<size_t>(SampleRankings::kGlobalGuilds));
  DragGuildsToEnd();  // the end: asked again on the next drag, nothing added
  DragGuildsToEnd();
  // Two requests for the two pages and one for each further drag. The page does not remember that
  // it reached the end, so an empty answer must leave the row count as it is.
  EXPECT_EQ(Sent(MessageID::Guild_Info_Ranking).size(), 4u);
  EXPECT_EQ(Guilds().rankers().size(), static_cast<size_t>(SampleRankings::kGlobalGuilds));

  // A tab switch forgets the rows; an answer to the old list is dropped.
  std::vector<HttpClient::Callback> held;
  // From here on requests are held back instead of answered, so that a reply can arrive after the
  // tab has changed. Writing and reading the answer again gives the page a freshly parsed message,
  // as from the wire.
  HttpClient::SetTransport([&](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                               HttpClient::Callback on_reply) {
    held.push_back([this, request, on_reply](std::shared_ptr<MsgPackMessage>) {
      on_reply(MsgPackMessage::Read(answers->Call(*request)->Write()));
    });
  });
  Ranks().OnLocaleTab(1);
  Ranks().OnLocaleTab(0);
  // Released in the order asked: the country list, already left, comes first and the global list
  // second. Accepting both would give more than the 20 rows of a first page. The nullptr is
  // ignored by the held functions.
  for (auto& reply : held) reply(nullptr);
  ui.Step(2);
  EXPECT_EQ(Guilds().rankers().size(), 20u) << "only the last request's rows";
}

TEST_F(RanksPageTest, AFailedGuildReplyEndsTheRequest) {
  Refuse(MessageID::Guild_Info_Ranking, 5);
  Open();
  Ranks().OnRankTab(UIRankingPage_Ranks::tab_index_clan_rank);
  ui.Step(2);
  // The request flag has to come down on a refusal too, not just when rows arrive.
  EXPECT_FALSE(Guilds()._requested_page);
  EXPECT_TRUE(Guilds().rankers().empty());
}

// Checks that the picture gets written, not what it looks like; Settle() lets the page come to
// rest before it is taken.
TEST_F(RanksPageTest, PictureOfTheOwnLeaguesRanking) {
  Open();
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("ranking_my_league")));
}

TEST_F(RanksPageTest, PictureOfTheGuildRanking) {
  Open();
  Ranks().OnRankTab(UIRankingPage_Ranks::tab_index_clan_rank);
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("ranking_guilds")));
}

}  // namespace
}  // namespace socialscreen
