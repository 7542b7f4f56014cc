// Friendship matches on the sample server and the loopback match relay: the
// proposal with its push data, a forbidden word, a friend without push
// data, the proposer's Cancel; the invited player's answer screen with its
// icons and minimap mark, a refusal that fails, and an accepted proposal
// that hands over to the match.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "match/online/PacketFields.h"
#include "match/session/MatchManager.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageID.h"
#include "refdata/strings/StringManager.h"
#include "social/friends/FriendRecords.h"
#include "support/LoopbackMatchRelay.h"
#include "tools/LobbyFixture.h"
#include "tools/RoomRelay.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Confirm.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"
#include "ui/screens/match/rooms/RoomHeroChoice.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/match/MatchStartMember.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;
// Drives the request, waiting and confirm screens of a friendship match in the assembled client,
// with the sample server answering its requests and a loopback relay playing the match server. On
// the proposer's side the request screen hands over to the waiting screen, which asks the server
// for a room and then enters it on the relay the answer names. The invited side starts from the
// friendship record in the user data and ends by refusing it or entering its room. Tests that need
// a certain answer install it first, then run frames until its effect shows.
constexpr int32_t kFriend = 8002;

// The three pointers are borrowed from the screens' singletons, never owned, and stay null until
// Open has run. A test that uses them must call Open first; the push data test uses static
// functions only and does without.
class FriendshipMatchTest : public LobbyClientTest {
 protected:
  void Open() {
    EnterLobby(10);
    request = UIFriendshipMatch_Request::instance();
    waiting = UIFriendshipMatch_Waiting::instance();
    confirm = UIFriendshipMatch_Confirm::instance();
    ASSERT_NE(confirm, nullptr);
  }
  // Builds the expected notice from the same string table entry the client uses, with the result
  // code put in, so the check holds whatever the wording is.
  static std::string Server(int32_t result) {
    return StringManager::Format(StringManager::FindUIString("FRIENDSHIP_MATCH_ERROR_SERVER_ERROR"),
                                 {std::to_string(result)});
  }
  static bool Toasted(const std::string& text) { return UIInform::instance()->Find(text) != nullptr; }
  // A guild member chosen on a profile: the friend data given, type 5.
  void ProposeToMember() {
    auto game = std::make_shared<FriendGameData>();
    game->user_id = kFriend;
    game->name = "Mate";
    auto shard = std::make_shared<FriendShardData>();
    shard->user_id = kFriend;
    // This token is what the proposal sends as friend_firebase_token. Without the shard data there
    // is none, and the request stops before anything is sent.
    shard->firebase_token = "push-token-1";
    request->SetupFriendDate(game, shard);
    request->Show(kFriend, "Mate", true);
  }
  // Makes the server answer an invite with a room on the local relay. The port is captured by
  // value because the handler runs long after this call has returned.
  void Invite(int port) {
    server->answers().SetOverride(MessageID::Friend_InviteFriendshipMatch, [port](const MsgPackMessage&) {
      return ReplyJson::Pack(json{{"match_id", 6001}, {"server_id", 3}, {"server_addr", "127.0.0.1"}, {"server_port", port}});
    });
  }
  void Proposal(int port, int map_id) {
    // The accessor gives the stored pointer as const, and the cast lets a test fill it. It has to
    // stay a reference: with a copy, a record made on the next line would never reach the user
    // data.
    auto& record = const_cast<std::shared_ptr<UserFriendshipMatch>&>(UserDataManager::instance().friendship_match());
    if (record == nullptr) record = std::make_shared<UserFriendshipMatch>();
    // 2 is a proposal waiting for its answer; the tests below expect 0 once it has been refused,
    // has failed or has been accepted.
    record->status = 2;
    record->opponent_name = "Rival";
    record->match_id = 7007;
    record->server_id = 4;
    record->server_ip = "127.0.0.1";
    record->server_port = port;
    record->request_msg = "Up for one?";
    record->opponent_hero = 1008;
    record->map_id = map_id;
  }
  // Dereferences the stored record, so Proposal must have run before.
  static UserFriendshipMatch& Record() { return *UserDataManager::instance().friendship_match(); }

  UIFriendshipMatch_Request* request = nullptr;
  UIFriendshipMatch_Waiting* waiting = nullptr;
  UIFriendshipMatch_Confirm* confirm = nullptr;
};

TEST_F(FriendshipMatchTest, ThePushDataIsJsonInItsOrderWhateverTheMessageHolds) {
  const std::string data = UIFriendshipMatch_Waiting::PushData(1008, R"(say "hi" {now})");
  // Comparing the whole text pins the key order, which a comparison of parsed objects would not
  // show as plainly. The quotes are escaped and the braces pass through untouched.
  EXPECT_EQ(data, R"({"type":1,"select_hero":1008,"request_msg":"say \"hi\" {now}"})");
  EXPECT_EQ(json::parse(data)["request_msg"], R"(say "hi" {now})");
  struct Case {
    int32_t result;
    const char* key;
  };
  for (const Case& c : {Case{108, "FRIENDSHIP_MATCH_WAITING_DENIED"}, Case{18, "FRIENDSHIP_MATCH_ERROR_ALREADY"},
                        Case{81, "FRIENDSHIP_MATCH_ERROR_SERVER_ERROR"}}) {
    EXPECT_STREQ(UIFriendshipMatch_Waiting::FailureKey(c.result), c.key) << c.result;
  }
  // The second argument changes the reading of 81 from a server error to "already", while 108
  // stays a denial either way.
  EXPECT_STREQ(UIFriendshipMatch_Waiting::FailureKey(81, true), "FRIENDSHIP_MATCH_ERROR_ALREADY") << "a guild join";
  EXPECT_STREQ(UIFriendshipMatch_Waiting::FailureKey(108, true), "FRIENDSHIP_MATCH_WAITING_DENIED");
}

TEST_F(FriendshipMatchTest, AForbiddenWordKeepsTheRequestOpenAndAFriendWithoutPushDataIsNotAsked) {
  Open();
  // Null for both records clears the friend data, so the request has no push token to send. The
  // word check comes first all the same, as the first press shows.
  request->SetupFriendDate(nullptr, nullptr);
  request->Show(kFriend, "Stranger", false);
  EXPECT_EQ(request->input_msg->text(), StringManager::FindUIString("FRIENDSHIP_MATCH_REQUEST_DEFAULT"));
  EXPECT_EQ(request->MatchType(), 5);
  Driver().Screenshot("friendship_request");
  request->input_msg->set_text("you cheater");
  request->OnBtnRequest();
  EXPECT_TRUE(request->gameObject()->activeSelf());
  EXPECT_TRUE(Toasted(StringManager::FindUIString("GUILD_ALARM_NAME_BAN")));
  request->input_msg->set_text("good game");
  request->OnBtnRequest();
  Frames(5);
  EXPECT_FALSE(waiting->gameObject()->activeSelf());
  EXPECT_EQ(Requests(MessageID::Friend_InviteFriendshipMatch), 0) << "no push data: nothing is sent";
  // No server was asked, so the notice carries -1 in place of a result code.
  EXPECT_TRUE(Toasted(Server(-1)));
  EXPECT_TRUE(UIMenu::instance()->gameObject()->activeSelf()) << "the bars come back";
}

TEST_F(FriendshipMatchTest, AProposalCarriesItsPushDataAndCancelWithdrawsItOnce) {
  Open();
  testing_support::LoopbackMatchRelay relay;
  // The override must be in place before OnBtnRequest, since the invite's answer is where the
  // client learns the relay's port.
  Invite(relay.port());
  ProposeToMember();
  EXPECT_EQ(request->MatchType(), 5) << "a guild member chosen on a profile is asked as a friend";
  request->input_msg->set_text(R"(a "quoted" {brace})");
  request->OnBtnRequest();
  ASSERT_TRUE(waiting->gameObject()->activeSelf());
  // Cancel stays disabled until the relay confirms the room; SendRoomEntered below is what enables
  // it.
  EXPECT_FALSE(waiting->btn_cancel->interactable());
  FramesUntil([&] { return relay.count(0, TcpMessageID::EnterRoomReq) >= 1; }, 300, true);
  const auto sent = LastRequest(MessageID::Friend_InviteFriendshipMatch);
  ASSERT_NE(sent, nullptr);
  PacketFields f(*sent);
  EXPECT_EQ(f.Int("friend_user_id"), kFriend);
  EXPECT_EQ(f.Text("friend_firebase_token"), "push-token-1");
  EXPECT_EQ(f.Text("noti_icon"), "noti_icon");
  // The field holds JSON as text inside the packet, so it is parsed a second time to reach the
  // message.
  const json data = json::parse(f.Text("noti_data"));
  EXPECT_EQ(data["type"], 1);
  EXPECT_EQ(data["request_msg"], R"(a "quoted" {brace})");
  ASSERT_EQ(relay.count(0, TcpMessageID::EnterRoomReq), 1);
  SendRoomEntered(relay);
  FramesUntil([&] { return waiting->btn_cancel->interactable(); }, 300, true);
  ASSERT_TRUE(waiting->btn_cancel->interactable());
  Driver().Screenshot("friendship_request_waiting");
  // Pressed twice in a row, with no frame between, to show that the second press sends nothing.
  waiting->OnBtnCancel();
  waiting->OnBtnCancel();
  Frames(5);
  EXPECT_EQ(Requests(MessageID::Friend_CancelFriendshipMatch), 1);
  const auto cancel = LastRequest(MessageID::Friend_CancelFriendshipMatch);
  // 3 and 6001 are the ids from Invite's answer, so the cancel names the room the server gave.
  EXPECT_EQ(cancel->getLong("server_id"), 3);
  EXPECT_EQ(cancel->getLong("match_id"), 6001);
  EXPECT_FALSE(waiting->gameObject()->activeSelf());
}

TEST_F(FriendshipMatchTest, TheAnswerScreenShowsTheProposalAndARefusalResetsTheRecordEvenWhenItFails) {
  Open();
  // Hero 0 and a hero the data does not know both fall back to the random sprite.
  EXPECT_EQ(UIFriendshipMatch_Confirm::OpponentIcon(0, 0), RoomHeroChoice::kRandomSprite);
  EXPECT_EQ(UIFriendshipMatch_Confirm::OpponentIcon(999999, 0), RoomHeroChoice::kRandomSprite);
  const std::string own = UIFriendshipMatch_Confirm::OpponentIcon(1008, 0);
  EXPECT_NE(own, RoomHeroChoice::kRandomSprite);
  EXPECT_EQ(UIFriendshipMatch_Confirm::OpponentIcon(1008, 424242), own) << "an unknown skin keeps the hero's icon";
  Proposal(1, 1);
  confirm->Show();
  EXPECT_NE(confirm->request_title->text().find("Rival"), std::string::npos);
  EXPECT_EQ(confirm->request_msg->text(), "Up for one?");
  EXPECT_TRUE(confirm->icon_map_info->activeSelf()) << "the map has a minimap";
  Driver().Screenshot("friendship_confirm_minimap_marker");
  confirm->OnBtnClose();
  EXPECT_EQ(Record().status, 2) << "closing leaves the proposal waiting";
  // The server refuses the denial itself, so the record going back to 0 below cannot depend on a
  // good answer.
  server->answers().SetOverride(MessageID::Friend_DenyFriendshipMatch,
                                [](const MsgPackMessage&) { return ReplyJson::Refusal(5, "gone"); });
  confirm->Show();
  confirm->OnBtnDeny();
  FramesUntil([&] { return Record().status == 0; }, 300);
  EXPECT_EQ(Record().status, 0);
  const auto deny = LastRequest(MessageID::Friend_DenyFriendshipMatch);
  ASSERT_NE(deny, nullptr);
  EXPECT_EQ(deny->getLong("match_id"), 7007);
  EXPECT_EQ(deny->getLong("server_id"), 4);
  // The refusal has reset the record, so a new proposal is set up before the next failure is
  // tried.
  Proposal(1, 1);
  confirm->Show();
  // Hands the screen a failed match start directly, with no relay involved. Result 26 gives the
  // version notice, resets the record and closes the screen.
  confirm->MatchStarterCallback(26);
  EXPECT_TRUE(Toasted(StringManager::FindUIString("FRIENDSHIP_MATCH_ERROR_VERSION")));
  EXPECT_EQ(Record().status, 0);
  EXPECT_FALSE(confirm->gameObject()->activeSelf());
}

TEST_F(FriendshipMatchTest, AnAcceptedProposalEntersTheFriendsRoomAndHandsOver) {
  Open();
  testing_support::LoopbackMatchRelay relay;
  int openings = 0;
  // Stands in for the opponent animation that follows the handover. It counts its calls, so the
  // test can wait for the handover and also see that it happens just once.
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation_Friendship", [&openings] { ++openings; });
  Proposal(relay.port(), 1);
  confirm->Show();
  while (confirm->hero.Current()->ref_id != 0) confirm->OnBtnRight();
  confirm->OnBtnConfirm();
  EXPECT_FALSE(confirm->controls.front()->interactable());
  FramesUntil([&] { return relay.count(0, TcpMessageID::EnterRoomReq) >= 1; }, 300, true);
  ASSERT_EQ(relay.count(0, TcpMessageID::EnterRoomReq), 1);
  // The order matters: the client is told it is in the room first, and only then that the match
  // starts.
  SendRoomEntered(relay);
  SendMatchStart(relay, 1);
  FramesUntil([&] { return openings > 0; }, 300, true);
  EXPECT_EQ(openings, 1);
  ASSERT_TRUE(MatchManager::is_created());
  EXPECT_EQ(MatchManager::instance()->match_type(), 5);
  EXPECT_EQ(Record().status, 0);
  EXPECT_FALSE(confirm->gameObject()->activeSelf());
}

TEST_F(FriendshipMatchTest, AGuildRoomFromTheGuildPageIsType11WithItsOwnLayoutAndGivesTheLobbyBackOnItsEnd) {
  Open();
  request->SetupFriendDate(nullptr, nullptr);
  // Friend id 0 with the guild flag set means a guild room, type 11. The flag alone does not
  // decide it: ProposeToMember sets it too, but with friend 8002, and gets type 5.
  request->Show(0, "", true);
  EXPECT_EQ(request->MatchType(), 11);
  EXPECT_EQ(request->txt_title->text(), StringManager::FindUIString("GUILD_MATCH_TITLE"));
  bool greyed = false;
  // Installed before the request goes out, because the waiting screen calls it as it opens and
  // again when it ends.
  RoomHooks::Get().social_buttons_grey = [&greyed](bool grey) { greyed = grey; };
  request->OnBtnRequest();
  ASSERT_TRUE(waiting->gameObject()->activeSelf());
  EXPECT_TRUE(greyed) << "the lobby is greyed, not hidden";
  EXPECT_TRUE(UIMenu::instance()->gameObject()->activeSelf());
  EXPECT_FALSE(waiting->background->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(waiting->rt_pivot->anchoredPosition().y, UIFriendshipMatch_Waiting::kGuildY);
  // The sample server's room answer names no room: the request fails.
  FramesUntil([&] { return !waiting->gameObject()->activeSelf(); }, 300);
  EXPECT_EQ(Requests(MessageID::Guild_Guildship_CreateRoom), 1);
  EXPECT_EQ(Requests(MessageID::Friend_InviteFriendshipMatch), 0) << "no push message for a guild room";
  EXPECT_FALSE(greyed) << "restored on its end";
  EXPECT_FALSE(waiting->create_room());

  // A reference to the engine's own screen size, so assigning to it changes what the layout reads.
  // The copy beside it is kept to put the size back.
  engine::Screen& screen = session->engine().screen();
  const engine::Screen saved = screen;
  screen = {540, 1080};
  // Run again by hand because the guild position is worked out here from the screen size. At 540 x
  // 1080, twice as high as wide, it takes the tall value.
  waiting->InitSingleton();
  EXPECT_FLOAT_EQ(waiting->_guild_ship_anchored_y, UIFriendshipMatch_Waiting::kTallGuildY);
  screen = saved;
}

// The guild room made from the guild page, live on the relay: Cancel asks
// the game server once to take the room down, naming the newest chat the
// lobby holds, and the chat is brought up to date on its answer.
TEST_F(FriendshipMatchTest, CancellingALiveGuildRoomSendsOneCancelNamingTheNewestChat) {
  Open();
  testing_support::LoopbackMatchRelay relay;
  const int port = relay.port();
  // This time the answer names a room on the relay, unlike the sample server's own, so the waiting
  // screen gets as far as a room that can be cancelled.
  server->answers().SetOverride(MessageID::Guild_Guildship_CreateRoom, [port](const MsgPackMessage&) {
    return ReplyJson::Pack(json{{"match_id", 6101}, {"server_id", 2}, {"server_addr", "127.0.0.1"},
                                {"server_port", port}, {"match_code", "GUILD1"}});
  });
  // These two hooks tell the client which chat is the newest. The slot goes out with both the
  // create and the cancel, and the time with the cancel as req_time. The milliseconds need 64
  // bits.
  RoomHooks::Get().chat_last_slot_id = [] { return 41; };
  RoomHooks::Get().chat_last_event_ms = [] { return int64_t{1622400000000}; };
  int chat_updates = 0;
  RoomHooks::Get().chat_update = [&chat_updates] { ++chat_updates; };
  bool greyed = false;
  RoomHooks::Get().social_buttons_grey = [&greyed](bool grey) { greyed = grey; };
  request->SetupFriendDate(nullptr, nullptr);
  request->Show(0, "", true);
  request->OnBtnRequest();
  FramesUntil([&] { return relay.count(0, TcpMessageID::EnterRoomReq) >= 1; }, 300, true);
  const auto create = LastRequest(MessageID::Guild_Guildship_CreateRoom);
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create->getLong("slot_id"), 41);
  EXPECT_EQ(create->getLong("match_type"), 11);
  SendRoomEntered(relay);
  FramesUntil([&] { return waiting->btn_cancel->interactable(); }, 300, true);
  ASSERT_TRUE(greyed);
  EXPECT_EQ(chat_updates, 1) << "the room's creation brought the chat up to date";
  waiting->OnBtnCancel();
  waiting->OnBtnCancel();
  // The count goes from 1 to 2 only when the cancel's answer has come, so by then the request it
  // belongs to can be counted.
  FramesUntil([&] { return chat_updates > 1; }, 300, true);
  EXPECT_EQ(Requests(MessageID::Guild_Guildship_CancelRoom), 1);
  EXPECT_EQ(Requests(MessageID::Friend_CancelFriendshipMatch), 0) << "a guild room is no friend's proposal";
  const auto cancel = LastRequest(MessageID::Guild_Guildship_CancelRoom);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->getLong("slot_id"), 41);
  EXPECT_EQ(cancel->getLong("req_time"), 1622400000000) << "the newest chat's time";
  EXPECT_EQ(chat_updates, 2) << "and again on the cancel's answer";
  EXPECT_FALSE(greyed) << "the lobby comes back";
  EXPECT_FALSE(waiting->gameObject()->activeSelf());
}

}  // namespace
}  // namespace clienttest
