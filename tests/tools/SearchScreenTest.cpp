// The search screen on the sample server and the loopback match relay: the
// battle page's start closes the doors over the lobby and searches through
// the match starter; the waiting times, the step line, Cancel, the failure
// popups and the hand-over of a found match to the intro.

#include <optional>
#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/app/DeviceState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/online/MatchStarter.h"
#include "match/log/MatchLog.h"
#include "match/session/MatchManager.h"
#include "refdata/RefDataManager.h"
#include "refdata/account/RefGMAccount.h"
#include "replay/MatchManager_Replay.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageID.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "support/LoopbackMatchRelay.h"
#include "tools/LobbyFixture.h"
#include "tools/RoomRelay.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/UIMain.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/screens/match/items/UISearchOpponent_UserItem.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/search/SearchThemeSamples.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

// Drives the real search screen in the client while a sample server answers the match request with
// the address of a loopback relay, so each test decides when login and match start arrive. Open
// prepares this, PressBattle taps the start button and Searching goes on to the point where an
// opponent is awaited. The intro is replaced by a hook that stores the start packet, and its
// arrival is the sign that the screen has handed the match over. Starts that bring their own
// session, replays, rematches and the way back enter the screen by direct calls, with other hooks
// recording what it asks of the rest of the client.
class SearchScreenTest : public LobbyClientTest {
 protected:
  void SetUp() override {
    LobbyClientTest::SetUp();
    // Sleep setting and vibration count are shared by the whole process, so they are reset before
    // and after each test; a buzz from one would otherwise be counted in the next.
    engine::DeviceState::Reset();
  }
  void TearDown() override {
    // The hook captures this fixture and must be gone before the fixture is.
    SearchHooks::Get().show_intro = nullptr;
    relay.reset();
    LobbyClientTest::TearDown();
    engine::DeviceState::Reset();
  }
  // In the lobby with the match request answered by the relay's address;
  // the player's own taps stop, so that popups stay for the test to read.
  void Open(int server_estimate = 60) {
    // The relay comes first because its port goes into the answer, and the answer must be in place
    // before a battle is started.
    relay = std::make_unique<testing_support::LoopbackMatchRelay>();
    const int port = relay->port();
    server->answers().SetOverride(MessageID::Match_Request, [port, server_estimate](const MsgPackMessage&) {
      return ReplyJson::Pack(json{{"result", 1},
                                  {"server_id", 1},
                                  {"server_addr", "127.0.0.1"},
                                  {"server_port", port},
                                  {"estimate_time", server_estimate}});
    });
    EnterLobby(10);
    player.reset();
    search = UISearchOpponent::instance();
    ASSERT_NE(search, nullptr);
    // Storing the packet stands in for the intro, so the search screen stays as it was at the
    // hand-over and can be examined.
    SearchHooks::Get().show_intro = [this](const TcpMapPacket& start) { intro = start; };
  }
  void PressBattle() {
    MainBattle_BattleButton* panel = UIMainBattle::instance()->mainbattle_battlebutton;
    Driver().Tap(*panel->btn_start->gameObject());
  }
  // Pressed, and logged in on the relay: the search waits for an opponent.
  // Each search is a new connection: the relay's next member.
  void Searching() {
    // The counter is also the relay's index for the connection: the first search of a test talks
    // to member 0, the next to member 1.
    const int member = searches++;
    PressBattle();
    FramesUntil([&] { return relay->count(member, TcpMessageID::LoginReq) >= 1; }, 600, true);
    TcpMapPacket ack(TcpMessageID::LoginAck);
    ack.put("result", 1);
    relay->SendMessage(member, ack);
    // Cancel becoming usable shows that the login answer has arrived and been handled; a match
    // start may be sent from here on.
    FramesUntil([&] { return search->btn_cancel->interactable(); }, 300, true);
  }
  int searches = 0;
  std::string Text(engine::Text* t) const { return t->text(); }
  bool LobbyShown() const { return UIMain::instance()->gameObject()->activeSelf(); }
  bool SearchShown() const { return search->gameObject()->activeSelf(); }

  std::unique_ptr<testing_support::LoopbackMatchRelay> relay;
  UISearchOpponent* search = nullptr;
  std::optional<TcpMapPacket> intro;
};

TEST_F(SearchScreenTest, ARankedSearchCountsItsTimesAndStepsUntilTheMatchGoesToTheIntro) {
  Open();
  // The request is held unanswered so that the texts shown before an estimate exists can be read
  // at leisure; ReleaseHeld lets the answer go.
  server->Hold(MessageID::Match_Request);
  PressBattle();
  // The request goes out half a second after the doors opened.
  FramesUntil([&] { return !Text(search->txt_searching).empty(); }, 300);
  EXPECT_FALSE(LobbyShown()) << "the doors opened on the search, not the lobby";
  EXPECT_TRUE(search->tag_play_mode[0]->activeSelf()) << "a ranked search shows the league panel";
  EXPECT_EQ(Text(search->txt_estimated), "Estimated time calculating...");
  EXPECT_EQ(Text(search->txt_elapsed), "Elapsed time -");
  EXPECT_EQ(Text(search->txt_searching), "Asking for a match...");
  EXPECT_FALSE(search->btn_cancel->interactable());
  EXPECT_EQ(engine::DeviceState::sleepTimeout(), engine::DeviceState::kNeverSleep);
  server->ReleaseHeld();

  FramesUntil([&] { return relay->count(0, TcpMessageID::LoginReq) >= 1; }, 600, true);
  // The server's 60 s is the starter's 30, and 5 to 10 more are shown.
  const int estimate = search->estimated_seconds();
  EXPECT_GE(estimate, 35);
  EXPECT_LE(estimate, 40);
  // The estimate lies between 35 and 40, so it has two digits and can be put after the minutes as
  // it is.
  EXPECT_EQ(Text(search->txt_estimated), "Estimated time 00:" + std::to_string(estimate));
  TcpMapPacket ack(TcpMessageID::LoginAck);
  ack.put("result", 1);
  relay->SendMessage(0, ack);
  FramesUntil([&] { return search->btn_cancel->interactable(); }, 300, true);
  EXPECT_EQ(Text(search->txt_searching), "Searching for an opponent...");

  // Whole seconds, once a second.
  const int before = search->elapsed_seconds();
  // Sixty-one frames carry the counter over one full second, and it must go up by one, not once a
  // frame.
  Frames(61);
  EXPECT_EQ(search->elapsed_seconds(), before + 1);
  // The text is put together with a leading zero, which holds as long as the count is below ten.
  EXPECT_EQ(Text(search->txt_elapsed), "Elapsed time 00:0" + std::to_string(before + 1));
  Driver().Screenshot("search_mid_search");

  SendMatchStart(*relay, 1);
  FramesUntil([&] { return intro.has_value(); }, 600, true);
  ASSERT_TRUE(intro.has_value());
  EXPECT_EQ(Text(search->txt_searching), "Preparing the battle...");
  EXPECT_FALSE(search->btn_cancel->interactable());
  ASSERT_NE(MatchManager::instance(), nullptr);
  EXPECT_EQ(MatchManager::instance()->match_type(), 1);
  // The field is the map number from the start packet, 1, which SendMatchStart was given above.
  EXPECT_EQ(search->field(), 1);
  EXPECT_EQ(engine::DeviceState::vibrations(), 1) << "a ranked start buzzes once with the preference on";
  EXPECT_TRUE(search->in_fade->gameObject()->activeSelf()) << "the intro starts behind the curtain";

  // The intro lifts the curtain and clears the doors away.
  search->BattleReady();
  // With the intro hooked away, the test makes the two calls that end the search itself: the
  // curtain is lifted first, then the doors are cleared and the screen goes.
  search->PlayUIAnimation_Clear(search->ui_move_time_open);
  FramesUntil([&] { return !SearchShown(); }, 200);
}

TEST_F(SearchScreenTest, ACancelIsTakenOnlyWhileTheStarterAllowsItAndGoesStraightBackToTheLobby) {
  Open();
  PressBattle();
  FramesUntil([&] { return !Text(search->txt_searching).empty(); }, 300);
  // Refused: the search goes on and the screen stays awake.
  search->OnCancel();
  EXPECT_TRUE(SearchShown());
  EXPECT_EQ(engine::DeviceState::sleepTimeout(), engine::DeviceState::kNeverSleep);

  FramesUntil([&] { return relay->count(0, TcpMessageID::LoginReq) >= 1; }, 600, true);
  TcpMapPacket ack(TcpMessageID::LoginAck);
  ack.put("result", 1);
  relay->SendMessage(0, ack);
  FramesUntil([&] { return search->btn_cancel->interactable(); }, 300, true);
  Driver().Tap(*search->btn_cancel->gameObject());
  // Two frames are enough because a user's cancel does not wait for doors to move; the search is
  // gone and the lobby is back at once.
  Frames(2);
  EXPECT_FALSE(SearchShown());
  EXPECT_TRUE(LobbyShown());
  EXPECT_EQ(TopPopup(), nullptr) << "a user cancel shows no popup";
  EXPECT_EQ(engine::DeviceState::sleepTimeout(), engine::DeviceState::kSystemSetting);
  EXPECT_TRUE(UIMainBattle::instance()->mainbattle_battlebutton->btn_start->interactable());
}

TEST_F(SearchScreenTest, AFailedStartShowsItsTextAndItsOkReturnsToTheLobby) {
  Open();
  struct Case {
    int result;
    std::string text;
  };
  // Each result has its own text, and some carry numbers. A lost connection gets the general text
  // with the step reached and the code: after a login that is step 3, code 80.
  const Case cases[] = {
      {NetConst::ErrorCode::MATCH_NOT_STARTED, "The match could not start"},
      {NetConst::ErrorCode::MATCH_ENTER_TIMEOUT, "The match was cancelled: the room was not entered in time (107)"},
      {2, "Your team's search has expired"},
      {3, "Team matches are closed for now"},
      {NetConst::ErrorCode::MATCH_PREPARE_AIDATA_FAIL, "The computer player's data could not be prepared"},
      {NetConst::ErrorCode::TCP_DISCONNECTED, "The match could not start (step 3, code 80)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Searching();
    // The result is handed to the screen directly, while the starter itself is still waiting on
    // the relay.
    search->MatchStarterCallback(c.result);
    ASSERT_NE(TopPopup(), nullptr);
    EXPECT_EQ(PopupText(), c.text);
    TapPopupButton("OK");
    FramesUntil([&] { return LobbyShown() && !SearchShown() && TopPopup() == nullptr; }, 200);
    // The starter knows nothing of the invented failure, so its search is cancelled here; the next
    // case needs it free to open a new connection.
    MatchStarter::instance()->TryCancel();
    Frames(5);
  }
}

TEST_F(SearchScreenTest, AStartRecordWithoutThePlayerIsRefusedWithThePopup) {
  Open();
  Searching();
  TcpMapPacket start(TcpMessageID::MatchStart);
  start.put("result", 1);
  start.put("map_id", 1);
  // The members are 7101 and 7002, while this client is 7001: the packet is well formed but has no
  // place for the player.
  start.put("array_member", std::vector<MatchStartMember>{testing_support::Member(0, 7101, 0, 1000),
                                                          testing_support::Member(1, 7002, 1, 1009)});
  relay->SendMessage(0, start);
  FramesUntil([&] { return TopPopup() != nullptr; }, 600, true);
  // The packet must be stopped before the hand-over, so the hook has stored nothing by the time
  // the popup is up.
  EXPECT_FALSE(intro.has_value());
  TapPopupButton("OK");
  FramesUntil([&] { return LobbyShown() && !SearchShown(); }, 200);
}

TEST_F(SearchScreenTest, NoBuzzWithTheMatchPreferenceOff) {
  Open();
  // The preference is switched off before the match is found, because the start of the match is
  // when the buzz would come.
  LocalPref::setInt(Const::PrefID_Match_Vibrate, 0);
  Searching();
  SendMatchStart(*relay, 1);
  FramesUntil([&] { return intro.has_value(); }, 600, true);
  EXPECT_EQ(engine::DeviceState::vibrations(), 0);
}

// A room's start: no search of its own, the room's session and type kept,
// the friendship header, no cancel, then the intro.
TEST_F(SearchScreenTest, ARoomsStartGoesStraightToTheIntroOnTheRoomsSession) {
  Open();
  // The session is made here as a room would have made it. Its address is kept to show later that
  // the screen used this one and did not create another.
  MatchManager* room = MatchManager::InitSingleton();
  // Type 7 differs from the 1 of a ranked search, so a type overwritten by the screen would be
  // noticed.
  room->SetMatchType(7);
  TcpMapPacket start(TcpMessageID::MatchStart);
  start.put("result", 1);
  start.put("map_id", 1);
  start.put("array_member", std::vector<MatchStartMember>{testing_support::Member(0, 7001, 0, 1000),
                                                          testing_support::Member(1, 7002, 1, 1009)});
  search->StartOpenAnimation_Friendship(start);
  FramesUntil([&] { return intro.has_value(); }, 600);
  EXPECT_EQ(MatchManager::instance(), room);
  EXPECT_EQ(MatchManager::instance()->match_type(), 7);
  EXPECT_EQ(Text(search->txt_title_mode), StringManager::FindUIString("MATCH_TYPE_FRIENDSHIP"));
  EXPECT_FALSE(search->btn_cancel->gameObject()->activeSelf());
  EXPECT_EQ(relay->count(0, TcpMessageID::LoginReq), 0) << "no handshake of its own";
}

// A stored match: its replay session, the stored standing in the header
// (an operator's grade reads "Master"), both sides' edges and icons from
// the member descriptions; a tutorial match is refused.
TEST_F(SearchScreenTest, AReplayPreparesItsSessionAndShowsTheStoredStandingButATutorialIsRefused) {
  Open();
  std::shared_ptr<UserMatchLog4> shown;
  // The replay's hand-over has a hook of its own; the log it receives doubles as the signal that
  // the screen is done.
  SearchHooks::Get().show_replay = [&shown](const std::shared_ptr<UserMatchLog4>& log) { shown = log; };
  // Builds a stored match of two players. The edges and icons sit in the member descriptions, the
  // points and grade in the match log's user data, so the checks below can tell which source a
  // shown value came from.
  const auto Log = [](int32_t match_type, int32_t grade) {
    auto log = std::make_shared<UserMatchLog4>();
    log->user_id = 7001;
    log->match_type = match_type;
    log->setMember(0, R"({"user_id":7001,"team_type":0,"role_type":0,"hero_edge":4,"player_icon":12})");
    // The icon is a text where a number belongs, to show that such a description still loads and
    // gives the default icon, 1, along with the right edge, 6.
    log->setMember(1, R"({"user_id":7002,"team_type":1,"role_type":0,"hero_edge":6,"player_icon":"mistyped"})");
    auto match_log = std::make_shared<MatchLog>();
    match_log->training_field = 1;
    match_log->match_type = match_type;
    for (int32_t id : {7001, 7002}) {
      MatchLog_Player p;
      p.client_id = id;
      BattleUserData user;
      user.point = id == 7001 ? 1530 : 900;
      user.user_grade = id == 7001 ? grade : 0;
      p.user_data = user;
      match_log->members.push_back(p);
    }
    log->replay_data = UserMatchLogReplay::Create(7001, 1, match_log);
    return log;
  };
  struct Case {
    int32_t grade;
    std::string header;
  };
  // The grade is taken from the first row of the operator table instead of being written here; 0
  // means that there is no row, and the operator's case is then left out.
  const int32_t gm_grade = [] {
    const auto* rows = RefDataManager::GetRefDataDic<RefGMAccount>();
    return rows != nullptr && !rows->empty() ? rows->begin()->second->GetKey() : 0;
  }();
  // Grades 0 and 77 both show the stored points, 1530: a grade has to be found among the operators
  // to replace the number.
  std::vector<Case> cases = {{0, "1530"}, {77, "1530"}};
  if (gm_grade != 0) cases.push_back({gm_grade, "Master"});
  for (const Case& c : cases) {
    // Emptied before each case, or the wait below would end at once on the log of the case before.
    shown.reset();
    search->StartOpenAnimation_Replay(Log(1, c.grade));
    FramesUntil([&] { return shown != nullptr; }, 600);
    EXPECT_TRUE(search->is_replay());
    EXPECT_EQ(Text(search->txt_league_point), c.header) << "grade " << c.grade;
    ASSERT_NE(MatchManager::instance(), nullptr);
    EXPECT_NE(dynamic_cast<MatchManager_Replay*>(MatchManager::instance()), nullptr);
    EXPECT_EQ(MatchManager::instance()->match_type(), 1);
    EXPECT_EQ(search->hero_edge, 4);
    EXPECT_EQ(search->oppnent_edge, 6);
    EXPECT_EQ(search->player_honor_icon, 12);
    EXPECT_EQ(search->oppnent_honor_icon, 1) << "a mistyped icon reads the default";
  }

  shown.reset();
  // The session of the last replay is kept for comparison: a refused log must neither replace nor
  // clear it.
  MatchManager* before = MatchManager::instance();
  // Type 3 is the tutorial. The screen closes without calling the hook, so the wait is for its
  // closing and not for a log.
  search->StartOpenAnimation_Replay(Log(3, 0));
  FramesUntil([&] { return !SearchShown(); }, 600);
  EXPECT_EQ(shown, nullptr);
  EXPECT_EQ(MatchManager::instance(), before) << "no session for a tutorial replay";
  EXPECT_TRUE(LobbyShown());
}

// A rematch from the result: its start goes straight to the intro; the last
// battle's actors are purged only for a rematch proper.
TEST_F(SearchScreenTest, ARematchGoesStraightToTheIntroAndPurgesTheLastBattleOnlyWhenAsked) {
  Open();
  int teardowns = 0;
  int cameras = 0;
  // The hooks only count, so the test can see whether the last battle would be taken down without
  // having one.
  SearchHooks::Get().battle_teardown = [&teardowns] { ++teardowns; };
  SearchHooks::Get().camera_prepare = [&cameras] { ++cameras; };
  TcpMapPacket start(TcpMessageID::MatchStart);
  start.put("result", 1);
  start.put("map_id", 1);
  start.put("array_member", std::vector<MatchStartMember>{testing_support::Member(0, 7001, 0, 1000),
                                                          testing_support::Member(1, 7002, 1, 1009)});
  // The order matters because the counter runs on through both rounds: it must still be 0 after
  // the start that keeps the actors and reach 1 after the rematch.
  for (bool rematch : {false, true}) {
    intro.reset();
    // The type is set before each start, since the packet does not carry one; the session made for
    // the match must take it over.
    search->SetmatchType(2);
    search->RematchAnimation(start, rematch);
    FramesUntil([&] { return intro.has_value(); }, 600);
    EXPECT_EQ(teardowns, rematch ? 1 : 0) << (rematch ? "rematch" : "keeps the actors");
    ASSERT_NE(MatchManager::instance(), nullptr);
    EXPECT_EQ(MatchManager::instance()->match_type(), 2);
  }
  // The camera is prepared in both rounds, whether or not the actors were purged.
  EXPECT_EQ(cameras, 2);
}

// A 3v3 rematch room from the result: the search screen over the battle,
// the members who entered the room in its row, Cancel usable at once.
TEST_F(SearchScreenTest, ATeamRematchRoomShowsItsMembersAndLetsThePlayerCancel) {
  Open();
  int teardowns = 0;
  SearchHooks::Get().battle_teardown = [&teardowns] { ++teardowns; };
  // The hook supplies the room's members by slot. The empty middle entry stands for a player who
  // has not entered, and its row must be hidden without the third moving up.
  SearchHooks::Get().rematch_members = [] {
    return std::vector<std::optional<MatchStartMember>>{testing_support::Member(0, 7001, 0, 1000), std::nullopt,
                                                        testing_support::Member(2, 7102, 0, 1009)};
  };
  // The result's path effect lit when the player joined the rematch room.
  UIMatchOver* result = UIMatchOver::instance();
  ASSERT_NE(result, nullptr);
  result->tr_path_effect->SetActive(true);
  search->StartOpenAnimationTeamRematch(12, 0, nullptr);
  EXPECT_FALSE(result->tr_path_effect->activeSelf()) << "the rematch's opening puts the effect out";
  EXPECT_FALSE(search->btn_cancel->gameObject()->activeSelf());
  // There is no relay login in this test: Cancel becomes usable from the opening alone.
  FramesUntil([&] { return search->btn_cancel->interactable(); }, 400);
  EXPECT_EQ(teardowns, 1);
  EXPECT_EQ(search->match_type(), 12);
  EXPECT_TRUE(search->tag_play_mode[3]->activeSelf());
  EXPECT_TRUE(search->tr_root_team->activeSelf());
  ASSERT_EQ(search->users_item.size(), 3u);
  EXPECT_TRUE(search->users_item[0]->gameObject()->activeSelf());
  EXPECT_FALSE(search->users_item[1]->gameObject()->activeSelf()) << "not in the rematch room";
  EXPECT_TRUE(search->users_item[2]->gameObject()->activeSelf());
  // Two of the three rows are filled, so the closer spacing for two members applies.
  EXPECT_FLOAT_EQ(search->layout_users_item->spacing, -135.0f);
}

// A ranked start carries the server's view of the player's points: where it
// differs from the local one, the league panel shows it.
TEST_F(SearchScreenTest, ARankedStartShowsTheServersPointsWhenTheyDiffer) {
  Open();
  // The local points plus 37 can't equal the local points, so the panel shows this number only if
  // it took it from the start packet.
  const int server_points = UserDataManager::instance().league()->cur_point + 37;
  Searching();
  MatchStartMember me = testing_support::Member(0, 7001, 0, 1000);
  // Only the player's own entry is changed; the opponent keeps the sample's points, which must not
  // end up in the panel.
  me.user_data.point = server_points;
  TcpMapPacket start(TcpMessageID::MatchStart);
  start.put("result", 1);
  start.put("map_id", 1);
  start.put("array_member", std::vector<MatchStartMember>{me, testing_support::Member(1, 7002, 1, 1009)});
  relay->SendMessage(0, start);
  FramesUntil([&] { return intro.has_value(); }, 600, true);
  EXPECT_EQ(Text(search->txt_league_point), std::to_string(server_points));
}

// The way back after a match: doors shut over the result, the lobby comes
// back behind them, the connection closes, and the ranked counters decide
// the shop notices.
TEST_F(SearchScreenTest, TheWayBackRestoresTheLobbyAndSettlesTheRankedCounters) {
  Open();
  std::vector<std::pair<int, int>> notices;
  SearchHooks::Get().shop_notice = [&notices](int32_t a, int32_t b) { notices.emplace_back(a, b); };
  bool league_kept = true;
  // The hook reads the variable by reference, so each case below can change the answer without
  // installing it again.
  SearchHooks::Get().rankup_league_is_current = [&league_kept] { return league_kept; };
  int bubbles = 0;
  SearchHooks::Get().free_hero_bubble = [&bubbles] { ++bubbles; };
  struct Case {
    int won, played;
    bool league_kept, replay;
    std::vector<std::pair<int, int>> notices;
    int won_after, played_after, bubbles;
  };
  // The play count that settles the counter comes from the configuration, so the case using it
  // stays on the boundary if the value changes.
  const int compare = Const::RankedMatch_PlayCount_Compare_Value();
  // The sample configuration's "show_condition_shop_item" is 1.
  const Case cases[] = {
      {900, 0, true, false, {{0, 0}}, 1000, 0, 0},
      {1, 0, true, false, {{1, 0}}, 1000, 0, 0},
      {1, 0, false, false, {}, 1000, 0, 0},  // another league since the rank-up: counted all the same
      {5, compare, true, false, {}, 5, 1000, 0},
      {1000, 2, true, false, {}, 1000, 2, 0},
      {900, 3, true, true, {}, 900, 3, 1},  // a replay: no notice, the free-hero bubble still
  };
  // A counter at 1000 is settled: 1000 wins and 2 games come back unchanged with no notice. A
  // first win goes from 1 to 1000 with the notice 1, 0, and 5 wins with the compared number of
  // games settle the play count without one.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.won << " " << c.played << (c.replay ? " replay" : ""));
    notices.clear();
    bubbles = 0;
    league_kept = c.league_kept;
    // A replay leaves both counters as they were, 900 and 3, since watching is no ranked game.
    search->set_is_replay(c.replay);
    LocalPref::setIntPrivate(Const::PrefID_WinCountRankedMatch, c.won);
    LocalPref::setIntPrivate(Const::PrefID_PlayCountRankedMatch, c.played);
    // The lobby is hidden first, as after a battle; otherwise its being shown at the end would
    // prove nothing about the way back.
    UIMain::instance()->Hide();
    search->StartGoBackCastleAnimation();
    EXPECT_TRUE(SearchShown());
    FramesUntil([&] { return !SearchShown(); }, 400);
    EXPECT_TRUE(LobbyShown());
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_WinCountRankedMatch, 0), c.won_after);
    EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_PlayCountRankedMatch, 0), c.played_after);
    EXPECT_EQ(bubbles, c.bubbles);
  }
  // The last case leaves the screen marked as a replay, so the mark is taken off.
  search->set_is_replay(false);
}

TEST_F(SearchScreenTest, TheWayBackShowsTheBattlePageHeroLaterOnlyWithoutTheBattleLog) {
  Open();
  std::vector<std::string> calls;
  SearchHooks& hooks = SearchHooks::Get();
  hooks.battle_page_selected = [] { return true; };
  hooks.battle_skin_hide = [&calls] { calls.push_back("hide"); };
  // The delay is cut to its first three characters, so 1.300000 is recorded as 1.3 and can be
  // compared as text, in order with the hide call.
  hooks.battle_skin_later = [&calls](float delay) { calls.push_back("show " + std::to_string(delay).substr(0, 3)); };
  std::vector<int> checked;
  hooks.lobby_checks = [&checked](int32_t type) { checked.push_back(type); };
  // The hero is hidden in both rounds. With the battle log open the later show is left out, so the
  // expected list has one entry instead of two.
  for (bool log_shown : {false, true}) {
    calls.clear();
    hooks.battle_log_shown = [log_shown] { return log_shown; };
    search->StartGoBackCastleAnimation();
    FramesUntil([&] { return !SearchShown(); }, 400);
    const std::vector<std::string> expected =
        log_shown ? std::vector<std::string>{"hide"} : std::vector<std::string>{"hide", "show 1.3"};
    EXPECT_EQ(calls, expected)
        << (log_shown ? "the battle log open" : "");
  }
  // Two returns were made, and the list is not cleared between them.
  EXPECT_EQ(checked.size(), 2u) << "the lobby's checks run once a return";
}

}  // namespace
}  // namespace clienttest

namespace clienttest {
namespace {

// How often the sound player's interface source played that clip.
int UISoundPlays(const std::string& clip) {
  const SoundControl* sound = SoundControl::instance();
  // Without a sound player or its source the answer is 0, so callers can take a count at any time.
  if (sound == nullptr || sound->effect_source == nullptr) return 0;
  int n = 0;
  // The list holds the plays of the whole run so far, so callers take the count before an action
  // and compare it with the count after.
  for (const engine::AudioSource::Play& p : sound->effect_source->plays()) n += p.clip == clip ? 1 : 0;
  return n;
}

// The seasonal theme comes from the castle bundle: the cloud layer, the
// ship with its bubble and the doors' base, each under the screen where
// the rest of the screen expects it; the theme loaded or an unknown one
// changes nothing.
TEST_F(SearchScreenTest, TheSeasonalThemeDressesTheScreenAndTheShipsBubbleStillPagesTips) {
  Open();
  ASSERT_EQ(search->current_event_id, 0) << "the normal theme is loaded with the screen";
  engine::GameObject* normal_ship = search->current_ship;
  ASSERT_NE(normal_ship, nullptr);
  EXPECT_EQ(normal_ship->name(), "ship");
  // The place among the siblings decides what is drawn over what, so ship and doors must stand at
  // fixed positions, and a theme change must put its new parts at the same ones.
  EXPECT_EQ(normal_ship->GetSiblingIndex(), 3);
  EXPECT_EQ(search->current_baseUI->GetSiblingIndex(), 6);
  EXPECT_EQ(search->door_top->gameObject(), search->current_baseUI->GetChild(0));
  EXPECT_EQ(search->door_bottom->gameObject(), search->current_baseUI->GetChild(1));
  EXPECT_EQ(search->tr_bg_obj[1], search->current_cloud);

  // 0 is the theme already loaded, 2 and -1 name none. All three must keep the very same ship
  // object, not an equal copy.
  for (int id : {0, 2, -1}) {
    SCOPED_TRACE(id);
    search->SetBackground(id);
    EXPECT_EQ(search->current_ship, normal_ship);
    EXPECT_EQ(search->current_event_id, 0);
  }

  search->SetBackground(1);
  ASSERT_NE(search->current_ship, nullptr);
  EXPECT_EQ(search->current_event_id, 1);
  EXPECT_EQ(search->sprites_ship.front(), "search_ship_Xmas_0");
  // The copy's parts are its own, not its template's.
  EXPECT_TRUE(search->speech_bubble->IsChildOf(*search->current_ship));
  // The bubble and its button must sit under the new ship: references left on the template would
  // point at objects that are not on the screen, and a tap would do nothing.
  EXPECT_TRUE(search->btn_next_tip->gameObject()->IsChildOf(*search->current_ship));
  EXPECT_EQ(search->current_baseUI->GetSiblingIndex(), 6);

  PressBattle();
  FramesUntil([&] { return !Text(search->txt_searching).empty(); }, 300);
  EXPECT_EQ(search->animator_ship->current_state(), "SearchingOpponent_Ship_p");
  const int32_t tip = search->cur_tooltip_index;
  const int cute = UISoundPlays("effect_cute_touch");
  Driver().Tap(*search->btn_next_tip->gameObject());
  EXPECT_EQ(UISoundPlays("effect_cute_touch"), cute + 1);
  // The check needs at least one tip because it divides by their number. The index wraps around:
  // with five tips, 4 is followed by 0.
  if (!search->tips().empty()) {
    EXPECT_EQ(search->cur_tooltip_index, (tip + 1) % static_cast<int32_t>(search->tips().size()));
  }
  Driver().Screenshot("search_theme_xmas");
}

// The searching loop's frame events show the ship's frames; an index
// outside its frames shows nothing new. Once found over the lobby, the
// start sound plays, the lobby music gives way to the battle's and the
// ship is told it found its opponent.
TEST_F(SearchScreenTest, TheShipAnimatesWhileSearchingAndAnnouncesTheOpponentWithItsSounds) {
  Open();
  Searching();
  auto* renderer = search->ship_sprite_rednerer;
  ASSERT_NE(renderer, nullptr);
  Frames(30);
  const std::string shown = renderer->sprite();
  // Searching from position 0 only makes this a test of the beginning: the name must start with
  // the normal theme's prefix, whatever frame is showing.
  EXPECT_NE(shown.rfind("search_ship_Normal_", 0), std::string::npos) << "the loop's events show its frames";
  // These are the nearest indexes outside the list at either end, as valid ones run from 0 to one
  // below the frame count. The sprite shown before must stay.
  for (int index : {-1, SearchThemeSamples::kShipFrames}) {
    search->OnAnimationShipSprite(index);
    EXPECT_EQ(renderer->sprite(), shown);
  }
  // A valid index right after the refused ones shows that the call still works and was not merely
  // ignored.
  search->OnAnimationShipSprite(2);
  EXPECT_EQ(renderer->sprite(), "search_ship_Normal_2");

  const int starts = UISoundPlays("effect_battle_start");
  SendMatchStart(*relay, 1);
  FramesUntil([&] { return intro.has_value(); }, 600, true);
  // The trigger is looked up by the hash of its name, and it is still set when the intro is
  // called, so the ship has been told by then.
  EXPECT_TRUE(search->animator_ship->IsTriggerSet(engine::NameHash("match_find")));
  EXPECT_EQ(UISoundPlays("effect_battle_start"), starts + 1);
  const SoundControl* sound = SoundControl::instance();
  // The clip is checked for null first because the music's name is read through it.
  ASSERT_NE(sound->bgm_source->clip(), nullptr);
  EXPECT_EQ(sound->bgm_source->clip()->name(), "bgm_battle");
  EXPECT_FALSE(search->speech_bubble->activeSelf());
}

TEST_F(SearchScreenTest, TheStepLineSlidesToItsOwnPlaceAndTheFoundOpponentClosesTheCasualTooltip) {
  Open();
  Searching();
  ASSERT_NE(search->animation_searching, nullptr);
  EXPECT_FLOAT_EQ(search->local_pos_search.x, 0.0f) << "read off the slide when the theme loaded";
  EXPECT_FLOAT_EQ(search->local_pos_search.y, 210.0f);
  // The slide's end is the theme's own place, 210, because this ranked search forms no team.
  EXPECT_FLOAT_EQ(search->animation_searching->end_local_pos.y, 210.0f) << "no team forms";
  // Sixty frames give the slide time to finish; the half unit allowed below takes up what rounding
  // the animation leaves.
  Frames(60);
  const auto* line = search->txt_searching->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(line->anchoredPosition().x, 0.0f, 0.5f);
  EXPECT_NEAR(line->anchoredPosition().y, 210.0f, 0.5f);

  // The casual panel's tooltip, opened as its tap does.
  PopupAnimation* tooltip = search->popup_tooltip_casual;
  ASSERT_NE(tooltip, nullptr);
  // The search running here is a ranked one, so the casual panel is switched on by hand before its
  // tooltip.
  search->tag_play_mode[2]->SetActive(true);
  tooltip->gameObject()->SetActive(true);
  Frames(20);
  // The tooltip must be fully open before the match is found, or its closed state at the end would
  // not show that the found opponent closed it.
  ASSERT_EQ(tooltip->show_state, PopupAnimation::ShowState::Open);
  SendMatchStart(*relay, 1);
  FramesUntil([&] { return intro.has_value(); }, 600, true);
  EXPECT_EQ(tooltip->show_state, PopupAnimation::ShowState::Close);
}

TEST_F(SearchScreenTest, TheWayBackToTheLobbySoundsItsTouch) {
  Open();
  Searching();
  // Counted right before the tap, because the taps on the way here may have played the same clip.
  const int touches = UISoundPlays("effect_default_touch_03");
  Driver().Tap(*search->btn_cancel->gameObject());
  Frames(2);
  EXPECT_TRUE(LobbyShown());
  EXPECT_EQ(UISoundPlays("effect_default_touch_03"), touches + 1);
}

}  // namespace
}  // namespace clienttest
