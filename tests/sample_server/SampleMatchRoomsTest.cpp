// The game server's rooms on its match server: a private room created by
// one player, joined by its code by another (a wrong code, the host's own
// room and a third player refused), entered by both on the match link with
// their sessions and started with the two; a room cancelled by its host
// before the start tells the member in it; the 3v3 waiting room refused to
// a player outside every guild and opened for a guild member.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/GameConstMatch.h"
#include "sample_server/MatchMemberSocket.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/match/SampleMatchServer.h"
#include "userdata/match/MatchRecordTypes.h"
#include "userdata/match/MatchStartMember.h"

namespace {

using namespace match_member_socket;
using Error = NetConst::ErrorCode;

std::string Text(const MsgPackMessage& m, std::string_view key) {
  const MsgPackValue* v = m.get(key);
  const std::string* text = v != nullptr ? v->Get<std::string>() : nullptr;
  return text != nullptr ? *text : std::string();
}

struct Player {
  int32_t user_id = 0;
  int32_t session = 0;
};

class SampleMatchRoomsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MatchRecordTypes::Register();
    SampleMatchServer::Options o;
    o.grant_ms = 20;
    server_ = std::make_unique<SampleMatchServer>(o);
    answers_.SetBaseUrl("https://127.0.0.1:4443");
    answers_.AttachMatchServer(server_.get());
    server_->Start();
  }
  void TearDown() override {
    answers_.AttachMatchServer(nullptr);
    server_->Stop();
  }
  Player LogIn(const std::string& device) {
    MsgPackMessage login;
    login.put(NetConst::Message_ID, MsgPackValue(int32_t{MessageID::Login}));
    login.put("uuid", MsgPackValue(device));
    const std::shared_ptr<MsgPackMessage> reply = answers_.Call(login);
    EXPECT_TRUE(reply != nullptr && reply->succeeded());
    return {static_cast<int32_t>(reply->getLong("client_id")),
            static_cast<int32_t>(reply->getLong(NetConst::Message_SessionID))};
  }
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
    m.Send(Packet(TcpMessageID::EnterRoomReq,
                  {{"client_id", p.user_id}, {"match_id", match}, {"session_id", p.session}}));
    return ResultOf(m.TakePacket(TcpMessageID::EnterRoomAck));
  }

  SampleAnswers answers_{PROJECT_DATA_DIR};
  std::unique_ptr<SampleMatchServer> server_;
};

TEST_F(SampleMatchRoomsTest, APrivateRoomIsJoinedByItsCodeOnceAndStartsWithBothPlayers) {
  const Player host = LogIn("host"), guest = LogIn("guest"), late = LogIn("late");
  auto created = Call(MessageID::PrivateMatch_CreateRoom, host,
                      {{"match_type", MsgPackValue(int32_t{GameConst::MatchType::private_casual})},
                       {"map_id", MsgPackValue(int32_t{3})}});
  ASSERT_TRUE(created->succeeded());
  const std::string code = Text(*created, "match_code");
  const int64_t match = created->getLong("match_id");
  EXPECT_EQ(code.size(), 6u);
  EXPECT_EQ(created->getLong("server_port"), server_->port());
  struct Refused {
    const Player* who;
    std::string code;
    int32_t error;
  };
  for (const Refused& r : {Refused{&guest, "NOSUCH", Error::INVALID_ROOM_ID}, Refused{&host, code, Error::INVALID_CONDITION}}) {
    auto reply = Call(MessageID::PrivateMatch_JoinRoom, *r.who, {{"match_code", MsgPackValue(r.code)}});
    EXPECT_EQ(reply->error_code(), r.error) << r.code;
  }
  auto joined = Call(MessageID::PrivateMatch_JoinRoom, guest, {{"match_code", MsgPackValue(code)}});
  ASSERT_TRUE(joined->succeeded());
  EXPECT_EQ(joined->getLong("match_id"), match);
  EXPECT_EQ(joined->getLong("match_type"), GameConst::MatchType::private_casual);
  EXPECT_EQ(joined->getLong("map_id"), 3);
  EXPECT_EQ(Call(MessageID::PrivateMatch_JoinRoom, late, {{"match_code", MsgPackValue(code)}})->error_code(),
            Error::REACH_TO_LIMIT);

  // The host waits in the room alone; the late player's session claims no seat.
  Member a(server_->port()), b(server_->port()), intruder(server_->port());
  EXPECT_EQ(Enter(a, host, match), 1);
  EXPECT_FALSE(a.Take(TcpMessageID::MatchStart, 0.3).has_value());
  EXPECT_EQ(Enter(intruder, late, match), Error::NOT_ROOM_MEMBER);
  EXPECT_EQ(Enter(b, guest, match), 1);
  auto start = a.TakePacket(TcpMessageID::MatchStart);
  ASSERT_TRUE(start.has_value());
  ASSERT_TRUE(b.TakePacket(TcpMessageID::MatchStart).has_value());
  EXPECT_EQ(start->get<int32_t>("map_id"), 3);
  const auto members = start->get<std::vector<MatchStartMember>>("array_member");
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].client_id, host.user_id);
  EXPECT_EQ(members[1].client_id, guest.user_id);
  // Once started, the host's cancel changes nothing.
  Call(MessageID::PrivateMatch_CancelRoom, host, {{"match_id", MsgPackValue(match)}, {"server_id", MsgPackValue(int32_t{1})}});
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
  EXPECT_EQ(Enter(a, host, match), 1);
  // Only the host cancels.
  Call(MessageID::PrivateMatch_CancelRoom, guest, {{"match_id", MsgPackValue(match)}, {"server_id", MsgPackValue(int32_t{1})}});
  EXPECT_FALSE(a.Take(TcpMessageID::MatchCancelled, 0.3).has_value());
  Call(MessageID::PrivateMatch_CancelRoom, host, {{"match_id", MsgPackValue(match)}, {"server_id", MsgPackValue(int32_t{1})}});
  auto cancelled = a.TakePacket(TcpMessageID::MatchCancelled);
  ASSERT_TRUE(cancelled.has_value());
  EXPECT_EQ(cancelled->get<int32_t>("end_reason"), 8);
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

TEST_F(SampleMatchRoomsTest, TheWaitingRoomIsAGuildMembersOnly) {
  const Player outsider = LogIn("outsider");
  const auto room = [&](const Player& p) {
    return Call(MessageID::Match_WaitingRoomCreateByGuild, p,
                {{"match_type", MsgPackValue(int32_t{SampleMatchServer::kTeamMatchType})},
                 {"client_code_version", MsgPackValue(int32_t{1})}});
  };
  EXPECT_TRUE(room(outsider)->failed());
  answers_.SetPlayersInGuild(true);
  const Player member = LogIn("member");
  auto opened = room(member);
  ASSERT_TRUE(opened->succeeded());
  EXPECT_EQ(opened->getLong("server_port"), server_->port());
  EXPECT_EQ(opened->getLong("match_type"), SampleMatchServer::kTeamMatchType);
  Member m(server_->port());
  TcpMapPacket enter(TcpMessageID::WaitingRoomEnterReq);
  enter.put("user_id", member.user_id);
  enter.put("session_id", member.session);
  enter.put("room_id", opened->getLong("room_id"));
  m.Send(enter);
  auto ack = m.TakePacket(TcpMessageID::WaitingRoomEnterAck);
  ASSERT_EQ(ResultOf(ack), 1);
  EXPECT_EQ(ack->get<std::vector<int32_t>>("members_id"), std::vector<int32_t>{member.user_id});
}

}  // namespace
