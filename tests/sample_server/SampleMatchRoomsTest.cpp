// The game server's rooms on its match server: a private room created by
// one player, joined by its code by another (a wrong code, the host's own
// room and a third player refused), entered by both on the match link with
// their sessions and started with the two; a room cancelled by its host
// before the start tells the member in it; the 3v3 waiting room refused to
// a player outside every guild and opened for a guild member. A friend's
// invitation seats its sender, seats the invited player when it looks at
// it, and starts once both have entered; refused, it tells the sender why;
// called off, it is gone for the invited player. A guild room is joined by
// one member and plays on the match server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/GameConstMatch.h"
#include "social/friends/FriendRecords.h"
#include "sample_server/MatchMemberSocket.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/social/SamplePushes.h"
#include "tools/sample_server/match/SampleMatchServer.h"
#include "userdata/match/MatchRecordTypes.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/match/MatchStartMember.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

using namespace match_member_socket;
using Error = NetConst::ErrorCode;

// Gives an empty string both for an absent key and for a value of another type, so a missing field
// shows up as a failed comparison in the test. The string is copied out of the message, so the
// result may outlive the reply it came from.
std::string Text(const MsgPackMessage& m, std::string_view key) {
  const MsgPackValue* v = m.get(key);
  const std::string* text = v != nullptr ? v->Get<std::string>() : nullptr;
  return text != nullptr ? *text : std::string();
}

// The identity a login hands out. The same pair signs the requests made through Call and the
// EnterRoomReq sent on the match link, which is how the two servers get to see one player.
struct Player {
  int32_t user_id = 0;
  int32_t session = 0;
};

// Runs the game server in process and the match server behind real sockets. gtest builds a new
// fixture for each test, so logins, rooms and invitations of one test are not seen by the next;
// the type registration is process-wide and stays.
class SampleMatchRoomsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before each test in one process, so these registrations are repeated and have to
    // tolerate it.
    MatchRecordTypes::Register();
    SyncData::RegisterTypes();
    SyncData::Init();
    SampleMatchServer::Options o;
    o.grant_ms = 20;
    server_ = std::make_unique<SampleMatchServer>(o);
    answers_.SetBaseUrl("https://127.0.0.1:4443");
    // The game server is given the match server before it starts. The port is read from the
    // running server in the tests, never written down as a number.
    answers_.AttachMatchServer(server_.get());
    server_->Start();
  }
  void TearDown() override {
    // The game server holds a plain pointer that owns nothing. It is cleared before the match
    // server stops, and so also before the fixture destroys it.
    answers_.AttachMatchServer(nullptr);
    server_->Stop();
  }
  // Logs a device in and keeps the identity from the reply. Tests pass a different device name for
  // each player they need. An empty social id leaves the field out of the request altogether. The
  // check is an EXPECT because gtest's ASSERT macros do not compile in a function that returns a
  // value.
  Player LogIn(const std::string& device, const std::string& social_id = "") {
    MsgPackMessage login;
    login.put(NetConst::Message_ID, MsgPackValue(int32_t{MessageID::Login}));
    login.put("uuid", MsgPackValue(device));
    if (!social_id.empty()) login.put("fb_id", MsgPackValue(social_id));
    const std::shared_ptr<MsgPackMessage> reply = answers_.Call(login);
    EXPECT_TRUE(reply != nullptr && reply->succeeded());
    return {static_cast<int32_t>(reply->getLong("client_id")),
            static_cast<int32_t>(reply->getLong(NetConst::Message_SessionID))};
  }
  // Sends one request under the player's login and returns the reply unjudged, since many tests
  // want the error code of a refusal rather than a success.
  std::shared_ptr<MsgPackMessage> Call(int32_t id, const Player& p,
                                       std::vector<std::pair<const char*, MsgPackValue>> fields = {}) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    request.put(NetConst::Message_ClientID, MsgPackValue(p.user_id));
    request.put(NetConst::Message_SessionID, MsgPackValue(p.session));
    for (const auto& [key, value] : fields) request.put(std::string_view(key), value);
    return answers_.Call(request);
  }
  // The player on the match link enters the match: its answer.
  static int32_t Enter(Member& m, const Player& p, int64_t match) {
    // Waits for the answer before returning, so entries made one after another reach the room in
    // that order. A result of 1 means the player is in; a refusal comes back as one of the
    // NetConst error codes, for example NOT_ROOM_MEMBER.
    m.Send(Packet(TcpMessageID::EnterRoomReq,
                  {{"client_id", p.user_id}, {"match_id", match}, {"session_id", p.session}}));
    return ResultOf(m.TakePacket(TcpMessageID::EnterRoomAck));
  }

  // The player's friendship-match record as the client reads it from the
  // query's sync data.
  std::shared_ptr<UserFriendshipMatch> FriendshipRecord(const Player& p) {
    // Null comes back when the reply has no sync data or its value is no sync node, so a caller
    // can tell a missing record from one whose status is 0.
    const std::shared_ptr<MsgPackMessage> reply = Call(MessageID::Friend_QueryFriendshipMatch, p);
    const MsgPackValue* sync = reply->get(NetConst::Message_SyncData);
    const SyncData* root = sync != nullptr ? AsSyncNode(*sync) : nullptr;
    return root != nullptr ? root->GetDataSingle<UserFriendshipMatch>() : nullptr;
  }

  // Declared before the match server and therefore destroyed after it; the detaching in TearDown
  // keeps it from holding a pointer to a destroyed server meanwhile.
  SampleAnswers answers_{PROJECT_DATA_DIR};
  std::unique_ptr<SampleMatchServer> server_;
};

TEST_F(SampleMatchRoomsTest, APrivateRoomIsJoinedByItsCodeOnceAndStartsWithBothPlayers) {
  // Three logins for a room of two: the third has a valid session and the right code, so only the
  // lack of a seat can turn it away.
  const Player host = LogIn("host"), guest = LogIn("guest"), late = LogIn("late");
  auto created = Call(MessageID::PrivateMatch_CreateRoom, host,
                      {{"match_type", MsgPackValue(int32_t{GameConst::MatchType::private_casual})},
                       {"map_id", MsgPackValue(int32_t{3})}});
  ASSERT_TRUE(created->succeeded());
  const std::string code = Text(*created, "match_code");
  const int64_t match = created->getLong("match_id");
  // The wrong code tried below is six characters long as well, so it is refused for being unknown
  // and not for its length.
  EXPECT_EQ(code.size(), 6u);
  EXPECT_EQ(created->getLong("server_port"), server_->port());
  struct Refused {
    const Player* who;
    std::string code;
    int32_t error;
  };
  // Both refusals come before the guest joins. Neither may use up the free seat, or the guest's
  // join after them would be refused too.
  for (const Refused& r : {Refused{&guest, "NOSUCH", Error::INVALID_ROOM_ID}, Refused{&host, code, Error::INVALID_CONDITION}}) {
    auto reply = Call(MessageID::PrivateMatch_JoinRoom, *r.who, {{"match_code", MsgPackValue(r.code)}});
    EXPECT_EQ(reply->error_code(), r.error) << r.code;
  }
  // The guest knows nothing but the code, so the reply has to supply the match, its type and its
  // map.
  auto joined = Call(MessageID::PrivateMatch_JoinRoom, guest, {{"match_code", MsgPackValue(code)}});
  ASSERT_TRUE(joined->succeeded());
  EXPECT_EQ(joined->getLong("match_id"), match);
  EXPECT_EQ(joined->getLong("match_type"), GameConst::MatchType::private_casual);
  EXPECT_EQ(joined->getLong("map_id"), 3);
  // Neither player is on the match link yet, so this shows that a seat is taken by joining, not by
  // entering.
  EXPECT_EQ(Call(MessageID::PrivateMatch_JoinRoom, late, {{"match_code", MsgPackValue(code)}})->error_code(),
            Error::REACH_TO_LIMIT);

  // The host waits in the room alone; the late player's session claims no seat.
  Member a(server_->port()), b(server_->port()), intruder(server_->port());
  EXPECT_EQ(Enter(a, host, match), 1);
  // A start that does not come can only be shown by waiting a little, so this line costs its full
  // wait on each passing run.
  EXPECT_FALSE(a.Take(TcpMessageID::MatchStart, 0.3).has_value());
  // The same login was accepted by the game server, so the refusal concerns the seat. It comes
  // while one player is still awaited, which shows that a stranger does not complete the room.
  EXPECT_EQ(Enter(intruder, late, match), Error::NOT_ROOM_MEMBER);
  EXPECT_EQ(Enter(b, guest, match), 1);
  auto start = a.TakePacket(TcpMessageID::MatchStart);
  ASSERT_TRUE(start.has_value());
  ASSERT_TRUE(b.TakePacket(TcpMessageID::MatchStart).has_value());
  EXPECT_EQ(start->get<int32_t>("map_id"), 3);
  const auto members = start->get<std::vector<MatchStartMember>>("array_member");
  ASSERT_EQ(members.size(), 2u);
  // The order matters below: the host at index 0 and the guest at index 1 report ready with those
  // numbers as their member_id.
  EXPECT_EQ(members[0].client_id, host.user_id);
  EXPECT_EQ(members[1].client_id, guest.user_id);
  // Once started, the host's cancel changes nothing.
  Call(MessageID::PrivateMatch_CancelRoom, host, {{"match_id", MsgPackValue(match)}, {"server_id", MsgPackValue(int32_t{1})}});
  // Both players go on after the attempted cancel. The grants that follow are the proof that the
  // match is still running, as the cancel's own reply is not looked at.
  a.Send(Packet(TcpMessageID::MatchReadyReq, {{"member_id", 0}}));
  b.Send(Packet(TcpMessageID::MatchReadyReq, {{"member_id", 1}}));
  EXPECT_TRUE(a.WaitGrant(3));
  EXPECT_TRUE(b.WaitGrant(3));
}

TEST_F(SampleMatchRoomsTest, ARoomCancelledByItsHostBeforeTheStartTellsTheMemberInIt) {
  const Player host = LogIn("host"), guest = LogIn("guest");
  auto created = Call(MessageID::PrivateMatch_CreateRoom, host,
                      {{"match_type", MsgPackValue(int32_t{GameConst::MatchType::private_normal})},
                       {"map_id", MsgPackValue(int32_t{1})}});
  ASSERT_TRUE(created->succeeded());
  const int64_t match = created->getLong("match_id");
  Member a(server_->port());
  // The host has to be on the link before the cancel, since the notice is read from this socket.
  EXPECT_EQ(Enter(a, host, match), 1);
  // Only the host cancels.
  Call(MessageID::PrivateMatch_CancelRoom, guest, {{"match_id", MsgPackValue(match)}, {"server_id", MsgPackValue(int32_t{1})}});
  // The guest knows the match id but is not the host, and its request must leave the room
  // untouched.
  EXPECT_FALSE(a.Take(TcpMessageID::MatchCancelled, 0.3).has_value());
  // Identical to the guest's request except for the player sending it, so the different effect
  // comes from who asks.
  Call(MessageID::PrivateMatch_CancelRoom, host, {{"match_id", MsgPackValue(match)}, {"server_id", MsgPackValue(int32_t{1})}});
  auto cancelled = a.TakePacket(TcpMessageID::MatchCancelled);
  ASSERT_TRUE(cancelled.has_value());
  EXPECT_EQ(cancelled->get<int32_t>("end_reason"), 8);
  // The second seat was still free, so without the cancel this join would have been accepted. The
  // code of a cancelled room is answered like one that never existed.
  EXPECT_EQ(Call(MessageID::PrivateMatch_JoinRoom, guest, {{"match_code", MsgPackValue(Text(*created, "match_code"))}})
                ->error_code(),
            Error::INVALID_ROOM_ID);
  // A room on a map no league plays (the team map) is refused.
  EXPECT_EQ(Call(MessageID::PrivateMatch_CreateRoom, host,
                 {{"match_type", MsgPackValue(int32_t{GameConst::MatchType::private_normal})},
                  {"map_id", MsgPackValue(SampleMatchServer::kTeamMapId)}})
                ->error_code(),
            Error::INVALID_PARAM);
}

// Two members in one room of the match server start it; the start record.
std::optional<TcpMapPacket> BothEnter(Member& a, const Player& pa, Member& b, const Player& pb, int64_t match) {
  // Does what the fixture's Enter does; that one is a protected member and cannot be reached from
  // a free function.
  const auto enter = [match](Member& m, const Player& p) {
    m.Send(Packet(TcpMessageID::EnterRoomReq, {{"client_id", p.user_id}, {"match_id", match}, {"session_id", p.session}}));
    return ResultOf(m.TakePacket(TcpMessageID::EnterRoomAck));
  };
  // The first player enters first, and if it is refused the second does not try. A refusal of
  // either gives an empty result.
  if (enter(a, pa) != 1 || enter(b, pb) != 1) return std::nullopt;
  // Only the first player's start record is returned. The second one's is checked for arrival and
  // dropped, so a value here means that both were told.
  std::optional<TcpMapPacket> start = a.TakePacket(TcpMessageID::MatchStart);
  if (!b.TakePacket(TcpMessageID::MatchStart).has_value()) return std::nullopt;
  return start;
}

TEST_F(SampleMatchRoomsTest, AFriendsInvitationSeatsBothPlayersAndStartsTheirMatch) {
  const Player sender = LogIn("sender"), invited = LogIn("invited");
  // The target and the map are the parameters, so each refusal below differs from the accepted
  // invitation in just one of them.
  const auto invite = [&](const Player& to, int32_t map) {
    return Call(MessageID::Friend_InviteFriendshipMatch, sender,
                {{"friend_user_id", MsgPackValue(to.user_id)}, {"select_hero", MsgPackValue(int32_t{0})},
                 {"map_id", MsgPackValue(map)}, {"request_msg", MsgPackValue(std::string("a friendly?"))}});
  };
  // Nobody to invite: the sender itself, or no such player; a map no league plays.
  EXPECT_EQ(invite(sender, 3)->error_code(), Error::INVALID_PARAM);
  // Only the user id of this made-up player is sent; its session of 0 is never used.
  EXPECT_EQ(invite(Player{999999, 0}, 3)->error_code(), Error::INVALID_PARAM);
  EXPECT_EQ(invite(invited, SampleMatchServer::kTeamMapId)->error_code(), Error::INVALID_PARAM);
  auto sent = invite(invited, 3);
  ASSERT_TRUE(sent->succeeded());
  const int64_t match = sent->getLong("match_id");
  EXPECT_EQ(sent->getLong("server_port"), server_->port());
  // The invited player's record: the proposal waits for its answer.
  const std::shared_ptr<UserFriendshipMatch> record = FriendshipRecord(invited);
  ASSERT_NE(record, nullptr);
  // The waiting state; a later test sees 0 here once the sender has called its invitation off.
  EXPECT_EQ(record->status, 2);
  EXPECT_EQ(record->match_id, match);
  EXPECT_EQ(record->opponent_id, sender.user_id);
  EXPECT_EQ(record->server_port, server_->port());
  EXPECT_EQ(record->map_id, 3);
  EXPECT_EQ(record->request_msg, "a friendly?");
  Member a(server_->port()), b(server_->port());
  // The invited player sends no join request. Its query for the record above is the only thing it
  // does about this match before entering, so that query has to stay ahead of this step.
  const std::optional<TcpMapPacket> start = BothEnter(a, sender, b, invited, match);
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->get<int32_t>("map_id"), 3);
  const auto members = start->get<std::vector<MatchStartMember>>("array_member");
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].client_id, sender.user_id);
  EXPECT_EQ(members[1].client_id, invited.user_id);
}

// The invitation is pushed to the invited player's device, by the token it
// registered (which its friends' shard data carries), once; a token not
// the invited player's gets nothing.
TEST_F(SampleMatchRoomsTest, AnInvitationIsPushedOnceToTheTokenTheInvitedPlayersDeviceRegistered) {
  // The contents are arbitrary; the tokens only have to differ from each other.
  const std::string token(32, 'a'), other(32, 'b');
  // Social ids are given here because the shard query below looks friends up by them, not by user
  // id.
  const Player sender = LogIn("sender", "social-sender"), invited = LogIn("invited", "social-invited");
  // Registered before the shard query, which is expected to return this very token.
  ASSERT_TRUE(Call(MessageID::Firebase_RegisterToken, invited, {{"firebase_token", MsgPackValue(token)}})->succeeded());
  auto friends = std::make_shared<MsgPackArray>();
  friends->items.push_back(MsgPackValue(std::string("social-invited")));
  const auto shards = Call(MessageID::Friend_QueryShard, sender, {{"friends", MsgPackValue(friends)}});
  const MsgPackValue* list = shards->get("friend_shard_datas");
  // Evaluated left to right, so a missing list or a value that is no array fails the check instead
  // of being dereferenced.
  ASSERT_TRUE(list != nullptr && list->AsArray() != nullptr && list->AsArray()->items.size() == 1);
  const auto shard = list->AsArray()->items[0].AsRecord<FriendShardData>();
  ASSERT_NE(shard, nullptr);
  EXPECT_EQ(shard->firebase_token, token);
  const auto invite = [&](const std::string& to, const std::string& data) {
    // The invited user stays the same in both calls; only the token the sender claims for it and
    // the data change.
    return Call(MessageID::Friend_InviteFriendshipMatch, sender,
                {{"friend_user_id", MsgPackValue(invited.user_id)}, {"map_id", MsgPackValue(int32_t{1})},
                 {"friend_firebase_token", MsgPackValue(to)}, {"noti_title", MsgPackValue(std::string("Match?"))},
                 {"noti_message", MsgPackValue(std::string("sender asks"))}, {"noti_data", MsgPackValue(data)}});
  };
  // The invitation itself still succeeds with the wrong token; only the push is left out.
  ASSERT_TRUE(invite(other, R"({"type":1})")->succeeded());
  EXPECT_TRUE(answers_.TakePushes(other).empty()) << "not the invited player's device";
  // The server does not quietly put the registered token in place of the wrong one either.
  EXPECT_TRUE(answers_.TakePushes(token).empty());
  ASSERT_TRUE(invite(token, R"({"type":1,"select_hero":1008,"request_msg":"hi"})")->succeeded());
  const nlohmann::ordered_json pushed = answers_.TakePushes(token);
  // Exactly one entry also shows that the earlier invitation left nothing behind in the queue.
  ASSERT_EQ(pushed.size(), 1u) << pushed.dump();
  EXPECT_EQ(pushed[0]["title"], "Match?");
  EXPECT_EQ(pushed[0]["body"], "sender asks");
  // The JSON object arrives as a list of string pairs in its original order, numbers turned to
  // text: "select_hero":1008 becomes ["select_hero","1008"].
  EXPECT_EQ(pushed[0]["data"], nlohmann::ordered_json::parse(R"([["type","1"],["select_hero","1008"],["request_msg","hi"]])"));
  EXPECT_TRUE(answers_.TakePushes(token).empty()) << "taken once";
  // Data that is no JSON object pushes no data pairs.
  for (const char* data : {"", "not json", "[1,2]", "7"}) EXPECT_TRUE(SamplePushes::DataOf(data).empty()) << data;
}

TEST_F(SampleMatchRoomsTest, AnInvitationRefusedTellsItsSenderAndOneCalledOffIsGone) {
  const Player sender = LogIn("sender"), invited = LogIn("invited");
  const auto invite = [&] {
    return Call(MessageID::Friend_InviteFriendshipMatch, sender,
                {{"friend_user_id", MsgPackValue(invited.user_id)}, {"map_id", MsgPackValue(int32_t{1})}});
  };
  const int64_t refused = invite()->getLong("match_id");
  Member a(server_->port());
  // The sender enters first so that it has a link on which the refusal can reach it.
  EXPECT_EQ(Enter(a, sender, refused), 1);
  // The invited player refuses without having entered the match or asked for its record.
  Call(MessageID::Friend_DenyFriendshipMatch, invited,
       {{"match_id", MsgPackValue(refused)}, {"server_id", MsgPackValue(int32_t{1})}});
  auto told = a.TakePacket(TcpMessageID::MatchCancelled);
  ASSERT_TRUE(told.has_value());
  // The reason is what lets the sender tell a refusal from a call-off, which ends with another
  // reason below.
  EXPECT_EQ(told->get<int32_t>("end_reason"), GameConst::MatchEndReason::user_deny_friendship_match);
  // The sender calls its next one off: the invited player finds nothing
  // waiting and cannot take the seat.
  const int64_t called_off = invite()->getLong("match_id");
  // The second invitation is a match of its own, so the sender enters it over a new link.
  Member c(server_->port());
  EXPECT_EQ(Enter(c, sender, called_off), 1);
  Call(MessageID::Friend_CancelFriendshipMatch, sender,
       {{"match_id", MsgPackValue(called_off)}, {"server_id", MsgPackValue(int32_t{1})}});
  // A call-off by the sender is reported with the timeout reason, although no waiting time has run
  // out here.
  EXPECT_EQ(c.TakePacket(TcpMessageID::MatchCancelled)->get<int32_t>("end_reason"),
            GameConst::MatchEndReason::wait_enter_timeout);
  // The record is still delivered after the call-off, with a status of 0, rather than being left
  // out of the answer.
  EXPECT_EQ(FriendshipRecord(invited)->status, 0);
  Member b(server_->port());
  // The invited player's session is valid, so it is turned away for having no seat, like the third
  // player of the private room.
  EXPECT_EQ(Enter(b, invited, called_off), Error::NOT_ROOM_MEMBER);
}

TEST_F(SampleMatchRoomsTest, AGuildRoomIsJoinedByOneMemberAndPlaysOnTheMatchServer) {
  // Set before the logins, so all three players are guild members from the start.
  answers_.SetPlayersInGuild(true);
  const Player host = LogIn("host"), guest = LogIn("guest"), late = LogIn("late");
  auto created = Call(MessageID::Guild_Guildship_CreateRoom, host,
                      {{"slot_id", MsgPackValue(int64_t{0})}, {"req_time", MsgPackValue(int64_t{0})},
                       {"data", MsgPackValue(std::string("come and play"))},
                       {"match_type", MsgPackValue(int32_t{GameConst::MatchType::guildship_casual})},
                       {"map_id", MsgPackValue(int32_t{1})}, {"hero_id", MsgPackValue(int32_t{0})}});
  ASSERT_TRUE(created->succeeded());
  const int64_t match = created->getLong("match_id");
  EXPECT_EQ(created->getLong("server_port"), server_->port());
  const auto join = [&](const Player& p) {
    // The code is taken from the creation reply on each call, so both members try the same room.
    return Call(MessageID::Guild_Guildship_JoinRoom, p, {{"match_code", MsgPackValue(Text(*created, "match_code"))}});
  };
  auto joined = join(guest);
  ASSERT_TRUE(joined->succeeded());
  EXPECT_EQ(joined->getLong("match_id"), match);
  EXPECT_EQ(joined->getLong("match_type"), GameConst::MatchType::guildship_casual);
  // The room has one seat besides the host's, and the guest has it. Only the failure is checked,
  // not a particular error code.
  EXPECT_TRUE(join(late)->failed());
  Member a(server_->port()), b(server_->port());
  const std::optional<TcpMapPacket> start = BothEnter(a, host, b, guest, match);
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->get<std::vector<MatchStartMember>>("array_member").size(), 2u);
}

TEST_F(SampleMatchRoomsTest, TheWaitingRoomIsAGuildMembersOnly) {
  const Player outsider = LogIn("outsider");
  const auto room = [&](const Player& p) {
    return Call(MessageID::Match_WaitingRoomCreateByGuild, p,
                {{"match_type", MsgPackValue(int32_t{SampleMatchServer::kTeamMatchType})},
                 {"client_code_version", MsgPackValue(int32_t{1})}});
  };
  // Asked before the guild switch is turned on, so this player belongs to none.
  EXPECT_TRUE(room(outsider)->failed());
  answers_.SetPlayersInGuild(true);
  // A new device logs in after the switch, so the whole login takes place under the guild setting.
  const Player member = LogIn("member");
  auto opened = room(member);
  ASSERT_TRUE(opened->succeeded());
  EXPECT_EQ(opened->getLong("server_port"), server_->port());
  EXPECT_EQ(opened->getLong("match_type"), SampleMatchServer::kTeamMatchType);
  Member m(server_->port());
  // The waiting room has its own entry packet, with user_id and room_id where a match takes
  // client_id and match_id, so the fixture's Enter does not fit.
  TcpMapPacket enter(TcpMessageID::WaitingRoomEnterReq);
  enter.put("user_id", member.user_id);
  enter.put("session_id", member.session);
  enter.put("room_id", opened->getLong("room_id"));
  m.Send(enter);
  auto ack = m.TakePacket(TcpMessageID::WaitingRoomEnterAck);
  ASSERT_EQ(ResultOf(ack), 1);
  // Opening the room over the game server adds nobody else: the list holds just the one player who
  // entered on the link.
  EXPECT_EQ(ack->get<std::vector<int32_t>>("members_id"), std::vector<int32_t>{member.user_id});
}

}  // namespace
