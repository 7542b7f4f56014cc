// The versus screen in the assembled client: which record row is the
// player, the league badge by points, point texts by league kind and
// operator grade, flags and names by match type, guild names by length,
// the 3v3 columns by the player's team (live and replayed), the heroes'
// models, the flags fetched from the sample server's CDN, the timeline
// that starts the match, clears the doors and hides the screen, and what
// the assembled link does around it (the community widget, the status bar).

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/platform/Cafe_PlugManager.h"
#include "app/platform/TapjoyManager.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/NameHash.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "platform/CommunitySdk.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "match/log/MatchLog.h"
#include "support/SampleMatchFixture.h"
#include "tools/LobbyFixture.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/intro/UIMatchStart_UserItem.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "userdata/UserDataManager.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

constexpr int32_t kMe = 7001;

class MatchIntroTest : public LobbyClientTest {
 protected:
  void SetUp() override {
    LobbyClientTest::SetUp();
    EnterLobby(5);
    player.reset();
    intro = UIMatchStart::instance();
    ASSERT_NE(intro, nullptr);
    UIMatchStart::Hooks& h = UIMatchStart::hooks();
    installed = h;
    h = {};
    h.match_type = [this] { return match_type; };
    h.own_client_id = [] { return kMe; };
    h.start_game = [this](const TcpMapPacket&) { ++started; };
    h.practice_stage = [this] { return practice; };
  }
  void TearDown() override {
    UIMatchStart::hooks() = {};
    LobbyClientTest::TearDown();
  }
  static MatchStartMember Side(int32_t client, int32_t points, int32_t league, const std::string& name) {
    MatchStartMember m = testing_support::Member(client == kMe ? 1 : 2, client, client == kMe ? 0 : 1, 1001);
    m.user_data.point = points;
    m.user_data.league_id = league;
    m.user_data.name = name;
    return m;
  }
  bool Active(engine::Component* c) const { return c->gameObject()->activeSelf(); }
  static int64_t Country(const char (&cc)[3]) { return (int64_t{cc[0]} << 32) | int64_t{cc[1]}; }
  // Frames in real time until neither flag is loading: the pictures come
  // from the sample server over the loopback interface.
  void FlagsSettle() {
    FramesUntil([&] { return !intro->player.flag->loading() && !intro->opponent.flag->loading() &&
                             !intro->opponent.flag_casual->loading(); },
                600, true);
  }

  UIMatchStart* intro = nullptr;
  UIMatchStart::Hooks installed;
  int32_t match_type = 1;
  int started = 0;
  std::optional<UIMatchStart::Hooks::Practice> practice;
};

TEST_F(MatchIntroTest, ThePlayersRowMayComeSecondAndTheBadgeTakesTheLeagueWithMorePoints) {
  MatchStartMember them = Side(9000, 900, 6, "rival");
  them.guild_data.name = "A";
  MatchStartMember me = Side(kMe, 450, 4, "me");
  me.guild_data.name = "A";
  me.user_grade = 2;
  intro->Show(testing_support::StartRecord({them, me}));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(intro->player.name->text(), "me");
  EXPECT_EQ(intro->opponent.name->text(), "rival");
  EXPECT_EQ(intro->player.point->text(), "Master") << "an operator by its grade's row";
  EXPECT_EQ(intro->opponent.point->text(), "900");
  EXPECT_TRUE(intro->player.tr_user_grade->activeSelf());
  EXPECT_FALSE(intro->opponent.tr_user_grade->activeSelf());
  EXPECT_TRUE(Active(intro->player.guild_name)) << "one letter is enough for the player's guild";
  EXPECT_FALSE(Active(intro->opponent.guild_name)) << "the opponent's needs two";
  EXPECT_TRUE(Active(intro->player.flag));
  EXPECT_TRUE(Active(intro->opponent.flag));
  EXPECT_FALSE(Active(intro->opponent.flag_casual));
  Driver().Screenshot("match_intro_ranked");

  struct Case {
    int32_t p0, p1, l0, l1, league;
  };
  for (const Case& c : {Case{100, 200, 2, 3, 3}, Case{300, 200, 4, 3, 4}, Case{200, 200, 5, 3, 5}}) {
    EXPECT_EQ(UIMatchStart::BadgeLeague(c.p0, c.p1, c.l0, c.l1), c.league) << c.p0 << " vs " << c.p1;
  }
}

TEST_F(MatchIntroTest, PointTextsByLeagueKindAndNamesFlagsAndGuildsByMatchType) {
  BattleUserData champion;
  champion.league_id = 10;
  champion.rank = 0;
  EXPECT_EQ(UIMatchStart::PointTextOf(champion, 0, 28).text, "-");
  EXPECT_EQ(UIMatchStart::PointTextOf(champion, 0, 28).colour, 1);
  champion.rank = 2;
  EXPECT_EQ(UIMatchStart::PointTextOf(champion, 0, 28).text, RefLeague::GetChampionsLeaguePointString(28, 2));
  BattleUserData named_gm;
  named_gm.name = "GMkim";
  named_gm.point = 640;
  named_gm.league_id = 5;
  EXPECT_EQ(UIMatchStart::PointTextOf(named_gm, 0, 28).text, "640") << "a name alone is no operator";

  MatchStartMember them = Side(9000, 900, 6, "rival");
  them.guild_data.name = "AB";
  MatchStartMember me = Side(kMe, 450, 4, "me");
  match_type = 2;
  intro->Show(testing_support::StartRecord({me, them}));
  EXPECT_FALSE(Active(intro->player.point)) << "points only in ranked";
  EXPECT_TRUE(Active(intro->opponent.flag_casual));
  EXPECT_FALSE(Active(intro->opponent.flag));
  EXPECT_TRUE(Active(intro->opponent.guild_name));
  EXPECT_TRUE(Active(intro->player.honor_icon));
  // Guild names count characters, not bytes: one Hangul syllable is one.
  struct GuildCase {
    const char* mine;
    const char* theirs;
    bool mine_shown, theirs_shown;
  };
  for (const GuildCase& c : {GuildCase{"\xea\xb0\x80", "\xea\xb0\x80", true, false},
                             GuildCase{"", "\xea\xb0\x80\xeb\x82\x98", false, true}}) {
    me.guild_data.name = c.mine;
    them.guild_data.name = c.theirs;
    intro->Show(testing_support::StartRecord({me, them}));
    EXPECT_EQ(Active(intro->player.guild_name), c.mine_shown) << c.mine;
    EXPECT_EQ(Active(intro->opponent.guild_name), c.theirs_shown) << c.theirs;
  }

  match_type = 4;
  intro->Show(testing_support::StartRecord({me, them}));
  EXPECT_EQ(intro->opponent.name->text(), StringManager::GetName(10200));
  EXPECT_FALSE(Active(intro->opponent.guild_name));
  EXPECT_FALSE(Active(intro->player.flag));
  EXPECT_FALSE(Active(intro->player.honor_icon));
  EXPECT_FALSE(Active(intro->player.hero_skin)) << "no portraits in training";
  EXPECT_FALSE(intro->player.random_portrait->activeSelf());

  // A challenge is fought against the challenge's own actor.
  match_type = 8;
  intro->Show(testing_support::StartRecord({me, them}));
  EXPECT_EQ(intro->opponent.name->text(), "Challenge Boss");
  EXPECT_EQ(intro->opponent.hero_icon->sprite(), "icon_challenge_boss");
  EXPECT_FALSE(Active(intro->opponent.guild_name));
  EXPECT_FALSE(Active(intro->opponent.hero_skin));
  EXPECT_FALSE(intro->opponent.random_portrait->activeSelf());

  match_type = 9;
  practice = UIMatchStart::Hooks::Practice{7, 2, {"u1", "u2", "u3", "u4"}};
  intro->Show(testing_support::StartRecord({me, them}));
  EXPECT_EQ(intro->stage_name->text(),
            StringManager::FormatUIString("MODE_PRACTICE_MATCHING",
                                          {"7", StringManager::FindUIString("MODE_PRACTICE_DIFFICULTY_2")}));
  ASSERT_EQ(intro->icon_single_mode_enermy.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Active(intro->icon_single_mode_enermy[i]), i < 4) << i;
  EXPECT_EQ(intro->icon_single_mode_enermy[3]->sprite(), "u4");
  EXPECT_EQ(intro->opponent.name->text(), "");
}

TEST_F(MatchIntroTest, TheThreeVersusThreeColumnsFollowThePlayersTeamLiveAndReplayed) {
  match_type = 12;
  std::vector<MatchStartMember> members;
  for (int i = 0; i < 6; ++i) {
    MatchStartMember m = testing_support::Member(i + 1, i == 3 ? kMe : 8000 + i, i % 2, 1001);
    members.push_back(m);
  }
  intro->Show(testing_support::StartRecord(members));
  EXPECT_EQ(intro->player_team_type(), 1);
  EXPECT_TRUE(intro->tr_team_match_pivot->activeSelf());
  EXPECT_FALSE(intro->tr_normal_match_pivot->activeSelf());
  const std::vector<std::string> left = {"member2", "member4", "member6"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(intro->player_team[i]->txt_user_name->text(), left[i]) << "team 1 on the left, in record order";
    EXPECT_EQ(intro->opponent_team[i]->txt_user_name->text(), "member" + std::to_string(2 * i + 1));
  }
  Driver().Screenshot("match_intro_3v3");

  // Without the own client id the team is unknown and the columns show no
  // one, not the last match's members.
  members[3].client_id = 8003;
  intro->Show(testing_support::StartRecord(members));
  EXPECT_EQ(intro->player_team_type(), -1);
  EXPECT_EQ(started, 2) << "the match still starts";
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(intro->player_team[i]->txt_user_name->text(), "") << i;
    EXPECT_EQ(intro->opponent_team[i]->txt_user_name->text(), "") << i;
  }

  // A stored 3v3 match where the player was in team 1.
  auto log = std::make_shared<UserMatchLog4>();
  log->match_type = 12;
  log->user_id = 55;
  for (int i = 0; i < 6; ++i) {
    nlohmann::json entry = {{"user_id", i == 3 ? 55 : 100 + i}, {"team_type", i % 2}, {"user_name", "stored" + std::to_string(i)}};
    log->setMember(i, entry.dump());
  }
  intro->ShowReplay(log);
  EXPECT_EQ(intro->player_team_type(), 1);
  EXPECT_TRUE(intro->is_replay());

  // A team short of a member leaves its last card empty, live and replayed.
  members[3].client_id = kMe;
  members.pop_back();
  intro->Show(testing_support::StartRecord(members));
  EXPECT_EQ(intro->player_team[1]->txt_user_name->text(), "member4");
  EXPECT_EQ(intro->player_team[2]->txt_user_name->text(), "");
  EXPECT_EQ(intro->opponent_team[2]->txt_user_name->text(), "member5");
  intro->ShowReplay(log);
  ASSERT_EQ(intro->player_team[2]->txt_user_name->text(), "stored5");
  log->setMember(5, "");
  intro->ShowReplay(log);
  EXPECT_EQ(intro->player_team[1]->txt_user_name->text(), "stored3");
  EXPECT_EQ(intro->player_team[2]->txt_user_name->text(), "");
}

// The tutorial: the player's real hero even when chosen at random, the
// tutorial's own name, no points (text or icon), and the tutorial moves on
// when the intro ends.
TEST_F(MatchIntroTest, ATutorialMatchShowsTheRealHeroAndTheTutorialNameWithoutPoints) {
  int advanced = 0;
  UIMatchStart::hooks().tutorial_remains = [] { return true; };
  UIMatchStart::hooks().advance_tutorial = [&advanced] { ++advanced; };
  match_type = 3;
  MatchStartMember me = Side(kMe, 450, 4, "me");
  me.user_data.random_hero = true;
  intro->Show(testing_support::StartRecord({me, Side(0, 0, 1, "computer")}));
  EXPECT_EQ(intro->player.hero_icon->sprite(),
            UIMatchStart_UserItem::GetHeroIcon(me.array_deck[0].ref_id, me.array_deck[0].skin_id));
  EXPECT_NE(intro->player.hero_icon->sprite(), "icon_card_hero_random");
  EXPECT_EQ(intro->player.name->text(), StringManager::FindUIString("TUTORIAL_PLAYER_NAME"));
  EXPECT_NE(intro->player.name->text(), "me");
  for (const UIMatchStart::Side* side : {&intro->player, &intro->opponent}) {
    EXPECT_FALSE(Active(side->point));
    EXPECT_FALSE(Active(side->point_icon));
  }
  FramesUntil([&] { return !intro->gameObject()->activeSelf(); }, 600);
  EXPECT_EQ(advanced, 1);
}

// A record short of its rows redraws both cards: no card keeps the last
// match's player.
TEST_F(MatchIntroTest, AStartRecordShortOfItsRowsLeavesNoCardFromTheLastMatch) {
  MatchStartMember me = Side(kMe, 450, 4, "me");
  MatchStartMember them = Side(9000, 900, 6, "rival");
  them.guild_data.name = "AB";
  intro->Show(testing_support::StartRecord({me, them}));
  ASSERT_EQ(intro->opponent.name->text(), "rival");
  intro->Show(testing_support::StartRecord({me}));
  EXPECT_EQ(intro->player.name->text(), "me");
  EXPECT_EQ(intro->opponent.name->text(), "");
  EXPECT_FALSE(Active(intro->opponent.guild_name));
  EXPECT_EQ(intro->opponent.hero_icon->sprite(), "icon_card_hero_random");
  intro->Show(TcpMapPacket(8));
  EXPECT_EQ(intro->player.name->text(), "");
  EXPECT_EQ(started, 3) << "the match still starts";
}

// A stored two-sided match: the grades come from the log's member entries,
// so a stored operator reads "Master" as it did live; the camera is told a
// replay from a live match.
TEST_F(MatchIntroTest, ATwoSidedReplayShowsAStoredOperatorAsMasterAndTheCameraKnowsItIsAReplay) {
  engine::GameObject* ui_root = intro->gameObject()->parent();
  ASSERT_NE(ui_root, nullptr);
  auto* zoom = WidgetSamples::Rect("Zoom", ui_root, {0, 0}, {1080, 1920})->AddComponent<UIZoom>();
  zoom->InitSingleton();
  ASSERT_EQ(UIZoom::instance(), zoom);
  UIMatchStart::hooks().camera_replay = installed.camera_replay;

  zoom->set_is_replay(true);
  intro->Show(testing_support::StartRecord({Side(kMe, 10, 1, "me"), Side(9000, 10, 1, "rival")}));
  EXPECT_FALSE(zoom->is_replay());

  const int32_t gm_grade = 2;
  ASSERT_TRUE(UIMatchStart::IsOperatorGrade(gm_grade));
  auto log = std::make_shared<UserMatchLog4>();
  log->user_id = kMe;
  log->match_type = 1;
  log->setMember(0, R"({"user_id":7001,"team_type":1,"role_type":0})");
  log->setMember(1, nlohmann::json{{"user_id", 9000}, {"team_type", 0}, {"role_type", 0}, {"user_grade", gm_grade}}.dump());
  auto match = std::make_shared<MatchLog>();
  match->match_type = 1;
  for (int32_t id : {kMe, 9000}) {
    MatchLog_Player p;
    p.client_id = id;
    BattleUserData user;
    user.team_type = id == kMe ? 1 : 0;
    user.name = id == kMe ? "me" : "rival";
    user.point = id == kMe ? 450 : 900;
    user.league_id = 4;
    p.user_data = user;
    match->members.push_back(p);
  }
  log->replay_data = UserMatchLogReplay::Create(kMe, 1, match);
  intro->ShowReplay(log);
  EXPECT_TRUE(zoom->is_replay());
  EXPECT_EQ(intro->player.name->text(), "me") << "the player is team 1's main member";
  EXPECT_EQ(intro->player.point->text(), "450");
  EXPECT_EQ(intro->opponent.point->text(), "Master");
  EXPECT_TRUE(intro->opponent.tr_user_grade->activeSelf());
  EXPECT_FALSE(intro->player.tr_user_grade->activeSelf());
}

TEST_F(MatchIntroTest, TheTimelineRaisesItsEventsInOrderAndHidesTheScreen) {
  std::vector<std::string> calls;
  UIMatchStart::Hooks& h = UIMatchStart::hooks();
  h.status_bar_animation = [&](int32_t i) { calls.push_back("status" + std::to_string(i)); };
  h.card_deck_animation = [&](int32_t i) { calls.push_back("deck" + std::to_string(i)); };
  h.zoom_to_player_hall = [&] { calls.push_back("zoom"); };
  intro->Show(testing_support::StartRecord({Side(kMe, 10, 1, "me"), Side(9000, 10, 1, "rival")}));
  EXPECT_TRUE(intro->gameObject()->activeSelf());
  FramesUntil([&] { return !intro->gameObject()->activeSelf(); }, 600);
  EXPECT_FALSE(intro->gameObject()->activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"status0", "zoom", "status1", "status2", "deck1"}));
  EXPECT_TRUE(intro->animator->IsTriggerSet(engine::NameHash("start_rank")));
  EXPECT_TRUE(intro->animator->IsTriggerSet(engine::NameHash("fight")));
}

// Event 1 clears the shown search screen, except in a replay started
// straight from the result screen.
TEST_F(MatchIntroTest, EventOneClearsTheSearchScreenUnlessTheReplayIsDirect) {
  UISearchOpponent* search = UISearchOpponent::instance();
  ASSERT_NE(search, nullptr);
  ASSERT_NE(search->root_bottom_ui, nullptr);
  for (const bool direct : {true, false}) {
    search->gameObject()->SetActive(true);
    search->root_bottom_ui->SetActive(true);
    intro->set_is_direct_replay(direct);
    intro->OnAnimationProcess(1);
    EXPECT_EQ(search->root_bottom_ui->activeSelf(), direct) << direct;
  }
}

// Each side's hero stands as its model; a hero chosen at random stays a
// secret behind the random portrait, as does one without a model. The
// models go back to their pool when the intro ends.
TEST_F(MatchIntroTest, TheHeroModelsStandForTheHeroesAndTheRandomPortraitForTheRest) {
  MatchStartMember me = Side(kMe, 450, 4, "me");
  MatchStartMember them = Side(9000, 900, 6, "rival");
  them.user_data.random_hero = true;
  intro->Show(testing_support::StartRecord({them, me}));
  HeroSkin_Pivot* mine = intro->player.hero_skin;
  HeroSkin_Pivot* theirs = intro->opponent.hero_skin;
  EXPECT_TRUE(Active(mine));
  EXPECT_FALSE(intro->player.random_portrait->activeSelf());
  ASSERT_NE(mine->current_skin_item(), nullptr);
  EXPECT_EQ(mine->ref_id(), 1001);
  EXPECT_EQ(mine->ui_type(), UIMatchStart::kPlayerSkinUIType);
  EXPECT_FALSE(Active(theirs)) << "the opponent's random choice stays a secret";
  EXPECT_TRUE(intro->opponent.random_portrait->activeSelf());

  // A hero whose model cannot be found, and a side without any card.
  struct Case {
    std::vector<BattleCardItem> deck;
    const char* what;
  };
  BattleCardItem unknown;
  unknown.ref_id = 987654;
  for (const Case& c : {Case{{unknown}, "no model"}, Case{{}, "no card"}}) {
    MatchStartMember odd = them;
    odd.user_data.random_hero = false;
    odd.array_deck = c.deck;
    intro->Show(testing_support::StartRecord({odd, me}));
    EXPECT_FALSE(Active(theirs)) << c.what;
    EXPECT_TRUE(intro->opponent.random_portrait->activeSelf()) << c.what;
    EXPECT_EQ(theirs->current_skin_item(), nullptr) << c.what;
  }

  them.user_data.random_hero = false;
  intro->Show(testing_support::StartRecord({them, me}));
  EXPECT_TRUE(Active(theirs));
  EXPECT_EQ(theirs->ui_type(), UIMatchStart::kOpponentSkinUIType);
  FramesUntil([&] { return !intro->gameObject()->activeSelf(); }, 600);
  EXPECT_EQ(mine->current_skin_item(), nullptr) << "back to the pool at the end";
  EXPECT_EQ(theirs->current_skin_item(), nullptr);
}

// Shown flags fetch their country's picture from the CDN; a country whose
// picture the CDN lacks or refuses shows the empty image, as does a side
// without a country code, which fetches nothing.
TEST_F(MatchIntroTest, ShownFlagsLoadTheirCountrysPictureAndAFailedOneStaysEmpty) {
  MatchStartMember me = Side(kMe, 450, 4, "me");
  me.user_data.cc_long_data = Country("KR");
  MatchStartMember them = Side(9000, 900, 6, "rival");
  them.user_data.cc_long_data = Country("DE");
  intro->Show(testing_support::StartRecord({them, me}));
  FlagsSettle();
  ASSERT_NE(intro->player.flag->cache_item(), nullptr);
  EXPECT_NE(intro->player.flag->cache_item()->url.find("/flags/kr.png"), std::string::npos);
  EXPECT_NE(intro->player.flag->texture(), nullptr);
  ASSERT_NE(intro->opponent.flag->cache_item(), nullptr);
  EXPECT_NE(intro->opponent.flag->cache_item()->url.find("/flags/de.png"), std::string::npos);
  EXPECT_NE(intro->opponent.flag->texture(), nullptr);
  EXPECT_FALSE(intro->opponent.flag_casual->target_url().has_value()) << "a ranked match loads no casual flag";
  Frames(2);
  Driver().Screenshot("match_intro_hero_models_and_flags");

  // Casual: the opponent's casual flag; a refused picture and a code the
  // CDN has no picture for fail, and leave the flags empty.
  match_type = 2;
  server->answers().Refuse("cdn/flags/fr.png");
  me.user_data.cc_long_data = Country("FR");
  them.user_data.cc_long_data = Country("ZZ");
  intro->Show(testing_support::StartRecord({them, me}));
  EXPECT_TRUE(intro->opponent.flag_casual->loading());
  FlagsSettle();
  EXPECT_EQ(intro->player.flag->texture(), nullptr);
  EXPECT_EQ(intro->player.flag->cache_item(), nullptr);
  EXPECT_EQ(intro->opponent.flag_casual->texture(), nullptr);
  EXPECT_TRUE(intro->opponent.flag_casual->target_url().has_value()) << "it was asked for";

  // No country, or a code other than two capital letters (which could
  // steer the address), asks for nothing.
  for (int64_t cc : {int64_t{0}, Country(".."), Country("k/"), Country("?a")}) {
    me.user_data.cc_long_data = cc;
    intro->Show(testing_support::StartRecord({them, me}));
    EXPECT_FALSE(intro->player.flag->target_url().has_value()) << cc;
    EXPECT_FALSE(intro->player.flag->loading()) << cc;
    EXPECT_EQ(intro->player.flag->texture(), nullptr) << cc;
  }
}

// The assembled link around the intro: the community widget stops, the
// status bar comes in just above the intro (under the search's doors and
// the popups), and the offerwall learns the player's league.
TEST_F(MatchIntroTest, TheLinkStopsTheCommunityWidgetAndBringsTheStatusBarInOverTheIntro) {
  UIMatchStart::hooks() = installed;
  UIMatchStart::hooks().match_type = [] { return 2; };
  engine::GameObject* ui_root = intro->gameObject()->parent();
  ASSERT_NE(ui_root, nullptr);
  engine::GameObject* battle = WidgetSamples::Rect("BattleCanvas", ui_root, {0, 0}, {1080, 1920});
  battle->SetSiblingIndex(0);
  UIMatchStatus* status = UIMatchStatus::Build(*battle);
  status->InitSingleton();
  ASSERT_EQ(UIMatchStatus::instance(), status);
  engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
  ASSERT_NE(Cafe_PlugManager::instance(), nullptr);
  Cafe_PlugManager::instance()->InitCafe_Plug();
  platform::CommunitySdk::calls().clear();

  intro->Show(testing_support::StartRecord({Side(kMe, 10, 1, "me"), Side(9000, 10, 1, "rival")}));
  EXPECT_EQ(platform::CommunitySdk::calls(), std::vector<std::string>{"stop"});
  EXPECT_EQ(status->gameObject()->parent(), ui_root);
  EXPECT_EQ(status->gameObject()->GetSiblingIndex(), intro->gameObject()->GetSiblingIndex() + 1);
  EXPECT_TRUE(status->gameObject()->activeSelf());
  if (TapjoyManager* offerwall = TapjoyManager::instance()) {
    EXPECT_EQ(offerwall->CurLeague(), UserDataManager::instance().league()->cur_league_id());
  }
  engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
  platform::CommunitySdk::Reset();
}

}  // namespace
}  // namespace clienttest
