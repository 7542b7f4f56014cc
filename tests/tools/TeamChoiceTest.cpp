// The 3v3 choice on the sample server: the closed causes (no schedule, the
// closed phase, a league below the cut-line) and their notices, the quick
// start, and the guild waiting room asked of the game server and entered on
// the loopback match relay; by taps on the sample server's own match
// server, a guild member's room started by its host leads to a team match.

#include <filesystem>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "net/tcp/TcpMessageID.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "match/online/MatchStarter.h"
#include "userdata/match/MatchStartMember.h"
#include "support/LoopbackMatchRelay.h"
#include "tools/sample_server/match/SampleMatchServer.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/match/team/UIWaitingRoom.h"
#include "tools/client/ClientRunner.h"
#include "tools/client/OfflineStart.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/team/UISelectTeamMatch.h"
#include "userdata/SharedCatalogueRows.h"
#include "userdata/SharedDataManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

class TeamChoiceTest : public LobbyClientTest {
 protected:
  void Open() {
    EnterLobby(10);
    UserDataManager::instance().league()->cur_league_ref_id = 4;  // above the sample's cut-line
    UserDataManager::instance().league()->UpdateRevision();
    LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation.Team", [this] { ++searches; });
    choice = UISelectTeamMatch::instance();
    ASSERT_NE(choice, nullptr);
  }
  static void SetSchedule(int status) {
    auto& shared = const_cast<SharedDataManager&>(UserDataManager::instance().shared_data_manager());
    if (status < -1) {
      shared.dic_client_match_schedule.erase(12);
    } else {
      auto row = std::make_shared<ClientMatchSchedule>();
      row->match_type = 12;
      row->status = status;
      row->next_refresh_remian_time_tick = 3'600'000;
      shared.dic_client_match_schedule[12] = row;
    }
    UserDataManager::instance().UpdateMatchSchedule();
  }
  static void JoinGuild(int guild_id) {
    const json table = {{"", {{"c", {"guild_id"}}, {"r", json::array({{guild_id}})}}}};
    LobbyReply::ApplySyncData(*ReplyJson::Pack(json{{"sync_data", {{"/user", {{"/guild", table}}}}}}), "test");
  }
  static bool Toasted(const char* key) {
    return UIInform::instance()->Find(StringManager::FindUIString(key)) != nullptr;
  }
  void Reopen() {
    choice->Hide();
    LobbyHooks::Show("UISelectTeamMatch");
  }
  UISelectTeamMatch* choice = nullptr;
  int searches = 0;
};

TEST_F(TeamChoiceTest, TheClosedPhaseShowsItsCauseAndAQuickStartLeavesBothButtonsInertUntilReopened) {
  Open();
  SetSchedule(0);
  UIMainBattle::instance()->mainbattle_battlebutton->OnBtnTeamMatch();  // the battle page's 3v3 button
  ASSERT_TRUE(choice->gameObject()->activeSelf());
  EXPECT_TRUE(choice->tr_close_cause->activeSelf());
  EXPECT_EQ(choice->txt_disable_cause->text(), StringManager::FindUIString("TEAM_MOD_MATCHING_CANCELED"));
  Driver().Screenshot("team_choice_closed");
  choice->OnBtnBattleStart();
  EXPECT_TRUE(Toasted("TEAM_MOD_MATCHING_CANCELED"));
  EXPECT_EQ(searches, 0);
  EXPECT_FALSE(choice->_btn_enabled);
  JoinGuild(77);
  choice->OnBtnCreateRoom();
  Frames(5);
  EXPECT_EQ(Requests(MessageID::Match_WaitingRoomCreateByGuild), 0) << "inert until set up again";
  SetSchedule(1);
  Reopen();
  EXPECT_FALSE(choice->tr_close_cause->activeSelf());
  choice->OnBtnBattleStart();
  EXPECT_EQ(searches, 1);
  EXPECT_FALSE(choice->gameObject()->activeSelf());
}

TEST_F(TeamChoiceTest, WithoutAScheduleTheCauseIsEmptyAndBelowTheCutLineItNamesTheLeague) {
  Open();
  SetSchedule(-2);
  LobbyHooks::Show("UISelectTeamMatch");
  EXPECT_TRUE(choice->tr_close_cause->activeSelf());
  EXPECT_EQ(choice->txt_disable_cause->text(), "");
  choice->OnBtnBattleStart();
  EXPECT_TRUE(Toasted("TEAM_MOD_MATCHING_CANCELED"));
  SetSchedule(1);
  UserDataManager::instance().league()->cur_league_ref_id = 1;
  Reopen();
  EXPECT_TRUE(choice->tr_close_cause->activeSelf());
  EXPECT_NE(choice->txt_disable_cause->text().find(StringManager::GetLeagueName(
                static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_3v3_Match_Cutline)))),
            std::string::npos);
}

TEST_F(TeamChoiceTest, OutsideAGuildTheRoomButtonOffersToJoinOneAndSendsNothing) {
  Open();
  SetSchedule(1);
  LobbyHooks::Show("UISelectTeamMatch");
  choice->OnBtnCreateRoom();
  Frames(5);
  EXPECT_NE(TopPopup(), nullptr) << "the join-a-guild popup";
  EXPECT_EQ(Requests(MessageID::Match_WaitingRoomCreateByGuild), 0);
  EXPECT_TRUE(choice->_btn_enabled);
}

TEST_F(TeamChoiceTest, AGuildRoomIsAskedForAndEnteredOnItsMatchServerOrFailsWithoutOne) {
  Open();
  SetSchedule(2);
  JoinGuild(77);
  server->answers().SetOverride(MessageID::Match_WaitingRoomCreateByGuild, [](const MsgPackMessage&) {
    return ReplyJson::Pack(json{{"server_addr", ""}, {"server_port", 0}, {"match_type", 12}, {"room_id", 9}});
  });
  LobbyHooks::Show("UISelectTeamMatch");
  choice->OnBtnCreateRoom();
  FramesUntil([&] { return choice->_btn_enabled; }, 300);
  EXPECT_NE(UIInform::instance()->Find(
                StringManager::Format(StringManager::FindUIString("FRIENDSHIP_MATCH_ERROR_SERVER_ERROR"), {"-1"})),
            nullptr);
  EXPECT_TRUE(choice->gameObject()->activeSelf()) << "no room without its match server";
  const auto sent = LastRequest(MessageID::Match_WaitingRoomCreateByGuild);
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->getLong("match_type"), 12);

  testing_support::LoopbackMatchRelay relay;
  const int port = relay.port();
  server->answers().SetOverride(MessageID::Match_WaitingRoomCreateByGuild, [port](const MsgPackMessage&) {
    return ReplyJson::Pack(json{{"server_addr", "127.0.0.1"}, {"server_port", port}, {"match_type", 12}, {"room_id", 9}});
  });
  choice->OnBtnCreateRoom();
  FramesUntil([&] { return relay.count(0, TcpMessageID::WaitingRoomEnterReq) >= 1; }, 300, true);
  EXPECT_EQ(relay.count(0, TcpMessageID::WaitingRoomEnterReq), 1);
  EXPECT_FALSE(choice->gameObject()->activeSelf());
}

// By taps, on the schedule the sample server's login sends (closed until a
// run has a match server): the choice screen names the cause, Quick start
// says so, and the guild room asks a player outside every guild to join one.
TEST_F(TeamChoiceTest, ByTapsTheServersClosedScheduleNamesItsCauseAndTheRoomAsksForAGuild) {
  EnterLobby(30);
  choice = UISelectTeamMatch::instance();
  ASSERT_NE(UserDataManager::instance().match_schedule_manager().match_schedule_3v3(), nullptr) << "sent at login";
  player.reset();
  Driver().Tap(*UIMainBattle::instance()->mainbattle_battlebutton->btn_3v3_battle->gameObject());
  FramesUntil([&] { return choice->gameObject()->activeInHierarchy(); }, 100);
  Frames(40);
  EXPECT_TRUE(Driver().IsActive("UISelectTeamMatch/Panel/CloseCause"));
  const std::string cause = choice->txt_disable_cause->text();
  EXPECT_FALSE(cause.empty());
  EXPECT_TRUE(cause == StringManager::FindUIString("TEAM_MOD_MATCHING_CANCELED") ||
              cause.find(StringManager::GetLeagueName(static_cast<int32_t>(
                  RefMatchConfig::GetValue(Const::MatchConfig_3v3_Match_Cutline)))) != std::string::npos)
      << cause;
  Driver().Screenshot("team_choice_cause_by_taps");
  Driver().Tap("UISelectTeamMatch/Panel/CreateRoom");
  Frames(40);
  EXPECT_EQ(PopupText(), StringManager::FindUIString("ERROR_NEED_TO_GUILD"));
  EXPECT_NE(PopupText(), "");
  Driver().Screenshot("team_choice_no_guild");
  TapPopupButton(StringManager::FindUIString("UI_OPTION_ACCOUNT_CONNECT_FAIL_BTN_CLOSE"));
  Frames(20);
  LobbyHooks::Show("UISelectTeamMatch");
  Frames(40);
  Driver().Tap("UISelectTeamMatch/Panel/QuickStart");
  Frames(5);
  EXPECT_TRUE(UIInform::instance()->Find(cause) != nullptr || Toasted("TEAM_MOD_MATCHING_CANCELED"));
  EXPECT_EQ(searches, 0);
}

// The run's own match server: a player of the sample guild (the server
// puts every player in it) opens the room from the 3v3 choice, is its host,
// starts it alone, waits on the search screen and plays the team match the
// server makes with five computers, and that match only: with game_client's
// own start behind the search screen too, which must leave a room's search
// to the match starter rather than queue the player for a second match.
class GuildRoomStartTest : public TeamChoiceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GuildRoomStartTest, ByTapsTheGuildRoomOnTheMatchServerLeadsToOneTeamMatch) {
  SampleMatchServer::Options options;
  // Long enough for the search screen to have opened and started its
  // search before the room's match is made.
  options.computer_wait_seconds = 2.0;
  SampleMatchServer match(options);
  match.Start();
  server->answers().AttachMatchServer(&match);
  server->answers().SetPlayersInGuild(true);
  EnterLobby(30);
  // As game_client installs it, once the client is assembled.
  std::unique_ptr<OfflineStart> client_start;
  if (GetParam()) client_start = std::make_unique<OfflineStart>();
  choice = UISelectTeamMatch::instance();
  Driver().Tap(*UIMainBattle::instance()->mainbattle_battlebutton->btn_3v3_battle->gameObject());
  FramesUntil([&] { return choice->gameObject()->activeInHierarchy(); }, 100);
  Frames(40);
  EXPECT_FALSE(Driver().IsActive("UISelectTeamMatch/Panel/CloseCause")) << "open with a match server";
  Driver().Tap("UISelectTeamMatch/Panel/CreateRoom");
  UIWaitingRoom* room = UIWaitingRoom::instance();
  ASSERT_NE(room, nullptr);
  FramesUntil([&] { return room->interactable(); }, 600, true);
  ASSERT_TRUE(room->interactable());
  Frames(30);
  Driver().Screenshot("team_waiting_room_host");
  Driver().Tap("UIWaitingRoom/Panel/Battle");
  FramesUntil([&] { return UISearchOpponent::instance()->gameObject()->activeSelf(); }, 300, true);
  EXPECT_TRUE(UISearchOpponent::instance()->gameObject()->activeSelf()) << "the search follows the room's start";
  FramesUntil([&] { return Showing("intro"); }, 3000, true);
  ASSERT_TRUE(Showing("intro")) << "the team match's intro";
  const MatchStarter* starter = MatchStarter::instance();
  ASSERT_NE(starter, nullptr);
  ASSERT_TRUE(starter->match_start().has_value());
  EXPECT_EQ(starter->match_type(), 12);
  EXPECT_EQ(starter->match_start()->get<std::vector<MatchStartMember>>("array_member").size(), 6u);
  Frames(60);
  if (!GetParam()) Driver().Screenshot("team_room_match_intro");
  // Well past the computers' wait of a search queued beside the room's.
  const int64_t room_match = starter->match_id();
  for (int i = 0; i < 300; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(match.counts().logins, 0) << "no search queued beside the room's";
  EXPECT_EQ(match.counts().team_matches, 1);
  EXPECT_EQ(match.counts().rooms_opened, 1);
  EXPECT_EQ(MatchStarter::instance()->match_id(), room_match);
  client_start.reset();
  server->answers().AttachMatchServer(nullptr);
  match.Stop();
}
INSTANTIATE_TEST_SUITE_P(ClientStart, GuildRoomStartTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "GameClients" : "ScreensOwn"; });

// game_client on the run's match server: Quick start plays a team match the
// server fills with computers, the player gives it up, and the 3v3 result
// lists the player's team under its title, the player's own row first.
TEST_F(TeamChoiceTest, AQuickStartTeamMatchEndsOnAResultListingThePlayersTeam) {
  SampleMatchServer::Options match_options;
  match_options.computer_wait_seconds = 0.0;
  match_options.grant_ms = 20;
  SampleMatchServer match(match_options);
  match.Start();
  server->answers().AttachMatchServer(&match);
  const std::filesystem::path script = dir_ / "surrender.txt";
  std::ofstream(script) << "deck player   1008 100 101 102 104 2 10\n"
                            "deck computer 1009 100 101 102 104 400 401 2 10 407\n"
                            "150 surrender\n";
  ClientOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.server = server->BaseUrl();
  options.ca_file = ca_.string();
  options.profile = dir_ / "device";
  options.play = true;
  options.team = true;
  options.matches = 1;
  options.script = script;
  options.screens_folder = dir_ / "screens";
  testing::internal::CaptureStdout();
  const int status = RunClient(options);
  const std::string out = testing::internal::GetCapturedStdout();
  server->answers().AttachMatchServer(nullptr);
  match.Stop();
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("battle: end: Defeat"), std::string::npos) << out;
  std::error_code ec;
  std::filesystem::copy_file(dir_ / "screens" / "result.png", std::filesystem::path(TEST_SCREENS_DIR) / "team_quick_start_result.png",
                             std::filesystem::copy_options::overwrite_existing, ec);
  std::smatch team;
  ASSERT_TRUE(std::regex_search(out, team, std::regex("result: team (.*)\n"))) << out;
  EXPECT_TRUE(std::regex_match(team[1].str(), std::regex("[^,]+ \\(me\\), [^,]+, [^,]+"))) << team[1];
}

}  // namespace
}  // namespace clienttest
