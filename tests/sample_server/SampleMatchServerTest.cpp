// The sample match server over its socket, with members that speak the
// match link's messages through the project's codec: tickets, pairing and
// the computer, the start, the clock, the end answers and the report; a
// member's reconnection with its catch-up; a match against the computer,
// which the member steps itself and reports; and hostile members (a flood,
// input under another's id, a reconnection from a frame never granted, a
// stalled socket, bytes that do not read, a bad ticket), each dropped
// while the other member's match goes on; links that never log in, bounded
// in number and in time; the 3v3 waiting rooms (entry by the guild's
// vouched members only, the hero, the ready, the host's start) and the team
// match they make with computers, whose inputs every player sends and the
// first player still linked files;
// how teams are grouped from the parties waiting.
#include <gtest/gtest.h>

#include <atomic>

#include <asio.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "foundation/msgpack/MsgPackReader.h"
#include "net/constants/NetConst.h"
#include "net/tcp/TcpMessageID.h"
#include "net/wire/LockstepMessages.h"
#include "net/MatchResultMember.h"
#include "sample_server/MatchMemberSocket.h"
#include "match/log/MatchLog.h"
#include "tools/sample_server/match/MemberMessages.h"
#include "tools/sample_server/match/SampleMatchLog.h"
#include "tools/sample_server/match/SampleMatchServer.h"
#include "tools/sample_server/match/SampleTeamGroups.h"
#include "refdata/constants/GameConstMatch.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/match/MatchRecordTypes.h"

namespace {

using namespace match_member_socket;

SampleMatchServer::Ticket TicketOf(int32_t client, int32_t session) {
  SampleMatchServer::Ticket t;
  t.client_id = client;
  t.session_id = session;
  t.member.client_id = client;
  t.member.user_data.name = "P" + std::to_string(client);
  t.member.array_deck = {{1008, 1, 0}, {100, 1, 0}, {101, 1, 0}};
  return t;
}

class SampleMatchServerTest : public ::testing::Test {
 protected:
  void SetUp() override { MatchRecordTypes::Register(); }
  void StartServer(double computer_wait = 30.0, double silence = 30.0, double login = 30.0, double end_wait = 30.0) {
    SampleMatchServer::Options o;
    o.end_wait_seconds = end_wait;
    o.grant_ms = 20;
    o.computer_wait_seconds = computer_wait;
    o.silence_seconds = silence;
    o.login_seconds = login;
    server_ = std::make_unique<SampleMatchServer>(o, [this](const SampleMatchServer::Report& r) {
      std::lock_guard<std::mutex> hold(mutex_);
      reports_.push_back(r);
    });
    if (settle_) server_->SetSettle(settle_);
    server_->Start();
  }
  // Logs the member in on its ticket and waits for its match: the match id.
  int64_t LogIn(Member& m, int32_t client, int32_t session) {
    m.Send(Packet(TcpMessageID::LoginReq, {{"client_id", client}, {"session_id", session}, {"match_type", 1}}));
    EXPECT_EQ(ResultOf(m.TakePacket(TcpMessageID::LoginAck)), NetConst::Result_OK);
    auto matched = m.TakePacket(TcpMessageID::MatchedNotify);
    EXPECT_TRUE(matched.has_value());
    if (!matched) return 0;
    EXPECT_EQ(*mm::Whole(*matched, "port"), server_->port());
    return *mm::Whole(*matched, "match_id");
  }
  // Enters the match and says it is ready: the start record's members.
  std::vector<MatchStartMember> EnterAndReady(Member& m, int32_t client, int64_t match_id, int32_t member) {
    m.Send(Packet(TcpMessageID::EnterRoomReq, {{"client_id", client}, {"match_id", match_id}}));
    EXPECT_EQ(ResultOf(m.TakePacket(TcpMessageID::EnterRoomAck)), NetConst::Result_OK);
    auto start = m.TakePacket(TcpMessageID::MatchStart);
    EXPECT_TRUE(start.has_value());
    if (!start) return {};
    m.Send(Packet(TcpMessageID::MatchReadyReq, {{"member_id", member}}));
    return start->get<std::vector<MatchStartMember>>("array_member");
  }
  // Two members paired and past the ready: A is member 0, B member 1.
  int64_t Pair(Member& a, Member& b) {
    server_->AddTicket(TicketOf(1, 11));
    server_->AddTicket(TicketOf(2, 22));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    a.Send(Packet(TcpMessageID::LoginReq, {{"client_id", 1}, {"session_id", 11}, {"match_type", 1}}));
    b.Send(Packet(TcpMessageID::LoginReq, {{"client_id", 2}, {"session_id", 22}, {"match_type", 1}}));
    EXPECT_EQ(ResultOf(a.TakePacket(TcpMessageID::LoginAck)), 1);
    EXPECT_EQ(ResultOf(b.TakePacket(TcpMessageID::LoginAck)), 1);
    auto matched = a.TakePacket(TcpMessageID::MatchedNotify);
    EXPECT_TRUE(b.TakePacket(TcpMessageID::MatchedNotify).has_value());
    const int64_t id = matched ? *mm::Whole(*matched, "match_id") : 0;
    for (auto [m, client] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
      m->Send(Packet(TcpMessageID::EnterRoomReq, {{"client_id", client}, {"match_id", id}}));
    }
    auto start = a.TakePacket(TcpMessageID::MatchStart);
    EXPECT_TRUE(b.TakePacket(TcpMessageID::MatchStart).has_value());
    if (start) members_ = start->get<std::vector<MatchStartMember>>("array_member");
    a.Send(Packet(TcpMessageID::MatchReadyReq, {{"member_id", 0}}));
    b.Send(Packet(TcpMessageID::MatchReadyReq, {{"member_id", 1}}));
    EXPECT_EQ(ResultOf(a.TakePacket(TcpMessageID::MatchReadyAck)), 1);
    EXPECT_EQ(ResultOf(b.TakePacket(TcpMessageID::MatchReadyAck)), 1);
    return id;
  }
  // A 1v1's end as both its members report it: a draw, or member 0's win
  // or loss, at `frame`.
  static TcpMapPacket EndRequest(int32_t first_result = -1, int32_t frame = 1) {
    TcpMapPacket end(TcpMessageID::MatchEndReq);
    end.put("frame", frame);
    end.put("end_reason", first_result == -1 ? 1 : 2);
    const int32_t second_result = first_result == -1 ? -1 : 1 - first_result;
    end.put("result_members", std::vector<MatchResultMember>{{1, first_result}, {2, second_result}});
    return end;
  }
  // The first end answer's results and end reason.
  static std::pair<std::vector<MatchResultMember>, int32_t> FirstAnswerOf(Member& m) {
    const auto first = m.TakePacket(TcpMessageID::MatchEndFirstAck);
    if (!first) return {};
    return {first->get<std::vector<MatchResultMember>>("result_members"), first->get<int32_t>("end_reason")};
  }

  // The game server's settlements asked for go into `asked_`, settling
  // nothing.
  void RecordSettlements() {
    settle_ = [this](const SampleMatchServer::Settled& s) -> std::optional<MatchEndSecondAckMember> {
      std::lock_guard<std::mutex> hold(mutex_);
      asked_.push_back(s);
      return std::nullopt;
    };
  }

  std::unique_ptr<SampleMatchServer> server_;
  SampleMatchServer::Settle settle_;
  std::vector<SampleMatchServer::Settled> asked_;
  std::vector<MatchStartMember> members_;
  std::mutex mutex_;
  std::vector<SampleMatchServer::Report> reports_;
};

TEST_F(SampleMatchServerTest, TwoPlayersArePairedPlayOnOneClockAndTheirEndReachesTheGameServer) {
  StartServer();
  Member a(server_->port()), b(server_->port());
  const int64_t id = Pair(a, b);
  ASSERT_GT(id, 0);
  ASSERT_EQ(members_.size(), 2u);
  EXPECT_EQ(members_[0].client_id, 1);
  EXPECT_EQ(members_[1].client_id, 2);
  EXPECT_EQ(members_[1].user_data.team_type, 1);
  ASSERT_TRUE(a.WaitGrant(3));
  a.Input(0, 2);
  b.Input(1, 1);
  ASSERT_TRUE(a.WaitGrant(a.granted() + 5));
  ASSERT_TRUE(b.WaitGrant(a.granted()));
  // Both were sent the same grants, each frame with both members' events in
  // member order; every event sent was granted once.
  std::vector<int> events(2, 0);
  for (int32_t f = 1; f <= a.granted(); ++f) {
    const SyncAck& ga = a.grants()[static_cast<size_t>(f - 1)];
    const SyncAck& gb = b.grants()[static_cast<size_t>(f - 1)];
    ASSERT_EQ(ga.frame, f);
    ASSERT_EQ(ga.members, gb.members);
    ASSERT_EQ(ga.members.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(ga.members[static_cast<size_t>(k)].member_id, k);
      events[static_cast<size_t>(k)] += static_cast<int>(ga.members[static_cast<size_t>(k)].frame_list.at(0).event_list.size());
    }
  }
  EXPECT_EQ(events, (std::vector<int>{2, 1}));
  for (Member* m : {&a, &b}) m->Send(EndRequest());
  for (Member* m : {&a, &b}) {
    EXPECT_EQ(ResultOf(m->TakePacket(TcpMessageID::MatchEndFirstAck)), 1);
    EXPECT_EQ(ResultOf(m->TakePacket(TcpMessageID::MatchEndSecondAck)), 1);
  }
  for (int i = 0; i < 500 && server_->counts().reports == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::lock_guard<std::mutex> hold(mutex_);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].match_id, id);
  EXPECT_EQ(reports_[0].end_requests.size(), 2u);
  EXPECT_EQ(reports_[0].members.size(), 2u);
}

// The members' ends agree: each player is settled once, when the last has
// ended, and only then answered; its entry of the second answer (at its
// member id) carries what the settlement gave, and the other member's
// entry carries no result. (A repeated end is not asked here: the match
// closes on the server's next tick once every player has ended, so whether
// a repeat finds it open is a race.)
TEST_F(SampleMatchServerTest, EachMembersEndIsSettledOnceAndItsEntryCarriesItsResult) {
  std::vector<SampleMatchServer::Settled> asked;
  settle_ = [&](const SampleMatchServer::Settled& s) -> std::optional<MatchEndSecondAckMember> {
    std::lock_guard<std::mutex> hold(mutex_);
    asked.push_back(s);
    MatchEndSecondAckMember entry;
    entry.match_result.emplace("point", MsgPackValue(int32_t{100 * s.client_id}));
    return entry;
  };
  StartServer();
  Member a(server_->port()), b(server_->port());
  const int64_t id = Pair(a, b);
  ASSERT_GT(id, 0);
  ASSERT_TRUE(a.WaitGrant(2));
  const TcpMapPacket end = EndRequest(1, 2);
  const auto point_at = [](Member& m, size_t member) {
    const auto second = m.TakePacket(TcpMessageID::MatchEndSecondAck);
    EXPECT_TRUE(second.has_value());
    return second ? second->get<std::vector<MatchEndSecondAckMember>>("array_member").at(member).point() : 0;
  };
  a.Send(end);
  EXPECT_FALSE(a.Take(TcpMessageID::MatchEndFirstAck, 0.3).has_value()) << "answered once B's end confirms it";
  b.Send(end);
  EXPECT_EQ(FirstAnswerOf(a), std::make_pair(std::vector<MatchResultMember>{{1, 1}, {2, 0}}, 2));
  EXPECT_EQ(point_at(a, 0), 100);
  const auto second = b.TakePacket(TcpMessageID::MatchEndSecondAck);
  ASSERT_TRUE(second.has_value());
  const auto entries = second->get<std::vector<MatchEndSecondAckMember>>("array_member");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].point(), 200);
  EXPECT_EQ(entries[0].point(), -1) << "another member's entry carries no result";
  const auto reported = [this] {
    std::lock_guard<std::mutex> hold(mutex_);
    return !reports_.empty();
  };
  for (int i = 0; i < 500 && !reported(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::lock_guard<std::mutex> hold(mutex_);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].match_id, id);
  EXPECT_EQ(asked[0].match_type, 1);
  EXPECT_EQ(asked[0].client_id, 1);
  EXPECT_EQ(asked[0].result, 1);
  EXPECT_EQ(asked[0].hero, 1008);
  EXPECT_EQ(asked[1].client_id, 2);
  EXPECT_EQ(asked[1].result, 0);
  // The match's log keeps the outcome and both settled entries.
  ASSERT_EQ(reports_.size(), 1u);
  const std::vector<uint8_t> bytes = SampleMatchLog::Pack(reports_[0], 3);
  MsgPackReader r{std::span<const uint8_t>(bytes)};
  const std::unique_ptr<MatchLog> log = MatchLog::Create(r);
  ASSERT_TRUE(log && log->first_result && log->second_result);
  EXPECT_EQ(log->elapsed_frame, 2);
  EXPECT_EQ(log->first_result->get<int32_t>("end_reason"), 2);
  const auto logged = log->second_result->get<std::vector<MatchEndSecondAckMember>>("array_member");
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].point(), 100);
  EXPECT_EQ(logged[1].point(), 200);
}

// Each member claims the win: both are answered with a disputed match
// (every member draws, end reason 4) and settled as a draw.
TEST_F(SampleMatchServerTest, MembersWhoseEndsDisagreeBothDrawAsADisputedMatch) {
  RecordSettlements();
  StartServer();
  Member a(server_->port()), b(server_->port());
  ASSERT_GT(Pair(a, b), 0);
  ASSERT_TRUE(a.WaitGrant(2));
  a.Send(EndRequest(1, 2));
  b.Send(EndRequest(0, 2));
  const auto disputed = std::make_pair(std::vector<MatchResultMember>{{1, -1}, {2, -1}}, 4);
  EXPECT_EQ(FirstAnswerOf(a), disputed);
  EXPECT_EQ(FirstAnswerOf(b), disputed);
  for (int i = 0; i < 500 && server_->counts().reports == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(server_->counts().disputed_matches, 1);
  std::lock_guard<std::mutex> hold(mutex_);
  ASSERT_EQ(asked_.size(), 2u);
  EXPECT_EQ(asked_[0].result, -1);
  EXPECT_EQ(asked_[1].result, -1);
}

// A member whose partner never reports is answered once the end wait runs
// out, from what the server saw: the partner left the match, so the win
// stands and the partner is settled with the loss.
TEST_F(SampleMatchServerTest, AWinThePartnerNeverReportsStandsOnceThePartnerHasLeft) {
  RecordSettlements();
  StartServer(30.0, 30.0, 30.0, 0.3);
  Member a(server_->port());
  auto b = std::make_unique<Member>(server_->port());
  ASSERT_GT(Pair(a, *b), 0);
  ASSERT_TRUE(a.WaitGrant(2));
  b->Close();
  b.reset();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  a.Send(EndRequest(1, 2));
  EXPECT_EQ(FirstAnswerOf(a), std::make_pair(std::vector<MatchResultMember>{{1, 1}, {2, 0}}, 2));
  std::lock_guard<std::mutex> hold(mutex_);
  ASSERT_EQ(asked_.size(), 2u);
  EXPECT_EQ(asked_[0].client_id, 1);
  EXPECT_EQ(asked_[0].result, 1);
  EXPECT_EQ(asked_[1].client_id, 2);
  EXPECT_EQ(asked_[1].result, 0);
}

// Against the computer the member's end is the only report: it stands
// within what the clock allows; a win at a frame the match cannot have
// reached yet is disputed.
TEST_F(SampleMatchServerTest, AnEndAgainstTheComputerStandsOnlyAtAFrameTheClockAllows) {
  StartServer(0.3);
  for (const auto& [session, frame, expected] :
       {std::tuple{11, 5000, std::make_pair(std::vector<MatchResultMember>{{1, -1}, {0, -1}}, 4)},
        std::tuple{12, 20, std::make_pair(std::vector<MatchResultMember>{{1, 1}, {0, 0}}, 2)}}) {
    server_->AddTicket(TicketOf(1, session));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Member a(server_->port());
    const int64_t id = LogIn(a, 1, session);
    ASSERT_EQ(EnterAndReady(a, 1, id, 0).size(), 2u);
    EXPECT_EQ(ResultOf(a.TakePacket(TcpMessageID::MatchReadyAck)), 1);
    TcpMapPacket end(TcpMessageID::MatchEndReq);
    end.put("frame", frame);
    end.put("end_reason", 2);
    end.put("result_members", std::vector<MatchResultMember>{{1, 1}, {0, 0}});
    a.Send(end);
    EXPECT_EQ(FirstAnswerOf(a), expected) << "frame " << frame;
  }
}

TEST_F(SampleMatchServerTest, APlayerAlonePastTheWaitGetsTheComputerAndABadTicketIsRefused) {
  StartServer(0.3);
  server_->AddTicket(TicketOf(1, 11));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Another session, another match type, another client's ticket, no ticket.
  struct Case {
    int32_t client, session, type;
  };
  for (const Case& c : {Case{1, 12, 1}, Case{1, 11, 2}, Case{2, 11, 1}, Case{9, 99, 1}}) {
    Member bad(server_->port());
    bad.Send(Packet(TcpMessageID::LoginReq, {{"client_id", c.client}, {"session_id", c.session}, {"match_type", c.type}}));
    EXPECT_EQ(ResultOf(bad.TakePacket(TcpMessageID::LoginAck)), NetConst::ErrorCode::CLIENT_SESSION_INVALID);
    EXPECT_TRUE(bad.WaitClosed());
  }
  Member a(server_->port());
  const int64_t id = LogIn(a, 1, 11);
  const std::vector<MatchStartMember> members = EnterAndReady(a, 1, id, 0);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].client_id, 0);
  EXPECT_GT(members[1].bot_id, 0);
  EXPECT_EQ(members[1].array_deck.at(0).ref_id, 1009);
  EXPECT_EQ(ResultOf(a.TakePacket(TcpMessageID::MatchReadyAck)), 1);
  // Against the computer the member steps the match itself: no grants,
  // its reports taken up to what the clock allows, one far beyond dropped.
  SyncReq_SinglePlay report;
  report.setup(10, {SyncFrameMember(0, {SyncFrame{10, {}}})});
  a.Send(report);
  EXPECT_FALSE(a.Take(TcpMessageID::SyncAck, 0.3).has_value());
  EXPECT_TRUE(a.Pump());
  report.setup(100000, {});
  a.Send(report);
  EXPECT_TRUE(a.WaitClosed());
  EXPECT_EQ(server_->counts().dropped_members, 1);
  // A used ticket opens no second login.
  Member again(server_->port());
  again.Send(Packet(TcpMessageID::LoginReq, {{"client_id", 1}, {"session_id", 11}, {"match_type", 1}}));
  EXPECT_EQ(ResultOf(again.TakePacket(TcpMessageID::LoginAck)), NetConst::ErrorCode::CLIENT_SESSION_INVALID);
  EXPECT_EQ(server_->counts().computer_matches, 1);
  EXPECT_EQ(server_->counts().refused_logins, 5);
}

TEST_F(SampleMatchServerTest, AMemberBackOnANewLinkIsSentEveryGrantItMissed) {
  StartServer();
  Member a(server_->port());
  auto b = std::make_unique<Member>(server_->port());
  const int64_t id = Pair(a, *b);
  ASSERT_TRUE(b->WaitGrant(2));
  const int32_t left_at = b->granted();
  b->Close();
  b.reset();
  for (int i = 0; i < 4; ++i) {
    a.Input(0, 1);
    ASSERT_TRUE(a.WaitGrant(a.granted() + 3));
  }
  Member back(server_->port());
  // Another session is refused; the member's own is readmitted from its
  // frame, with every frame since in the answer and the grants after it.
  back.Send(Packet(TcpMessageID::ReconnectReq, {{"client_id", 2}, {"session_id", 23}, {"match_id", id},
                                                {"member_id", 1}, {"frame", left_at}}));
  EXPECT_EQ(ResultOf(back.TakePacket(TcpMessageID::ReconnectAck)), NetConst::ErrorCode::MATCH_JOIN_FAIL);
  Member again(server_->port());
  again.Send(Packet(TcpMessageID::ReconnectReq, {{"client_id", 2}, {"session_id", 22}, {"match_id", id},
                                                 {"member_id", 1}, {"frame", left_at}}));
  auto ack = again.TakePacket(TcpMessageID::ReconnectAck);
  ASSERT_EQ(ResultOf(ack), 1);
  const int32_t ack_frame = ack->get<int32_t>("frame");
  const auto list = ack->get<std::vector<SyncFrameMember>>("member_sync_list");
  ASSERT_EQ(list.size(), 2u);
  ASSERT_TRUE(again.WaitGrant(ack_frame + 2));
  ASSERT_TRUE(a.WaitGrant(again.granted()));
  // Frames left_at+1 .. now, from the answer and the grants, equal A's.
  std::map<int32_t, std::vector<SyncFrameMember>> caught;
  for (int32_t f = left_at + 1; f <= ack_frame; ++f) {
    for (const SyncFrameMember& m : list) {
      const auto& frames = m.frame_list;
      auto it = std::find_if(frames.begin(), frames.end(), [f](const SyncFrame& s) { return s.frame == f; });
      ASSERT_NE(it, frames.end()) << f;
      caught[f].emplace_back(m.member_id, std::vector<SyncFrame>{*it});
    }
  }
  for (const SyncAck& g : again.grants()) caught[g.frame] = g.members;
  int events = 0;
  for (int32_t f = left_at + 1; f <= again.granted(); ++f) {
    ASSERT_EQ(caught[f], a.grants()[static_cast<size_t>(f - 1)].members) << f;
    events += static_cast<int>(caught[f][0].frame_list[0].event_list.size());
  }
  EXPECT_EQ(events, 4);
  EXPECT_EQ(server_->counts().reconnections, 1);
}

// The members' states as the next status message names them: member id ->
// online; none when no status message comes within `seconds`.
std::optional<std::map<int32_t, bool>> NextStatus(Member& m, double seconds = kWait) {
  const auto f = m.Take(TcpMessageID::MatchStatus, seconds);
  if (!f) return std::nullopt;
  MsgPackReader r(f->body);
  MatchStatus status;
  status.Unpack(r);
  std::map<int32_t, bool> online;
  for (const MatchMemberStatus& s : status.member_status_list) online[s.member_id] = s.is_online;
  return online;
}

// A member's drop and its return are told to the others with every
// player's state; a member that ended its match and left is no drop.
TEST_F(SampleMatchServerTest, TheOthersAreToldWhenAMembersLinkDropsAndWhenItIsBack) {
  StartServer();
  Member a(server_->port());
  auto b = std::make_unique<Member>(server_->port());
  const int64_t id = Pair(a, *b);
  ASSERT_TRUE(b->WaitGrant(2));
  EXPECT_FALSE(NextStatus(a, 0.2).has_value()) << "no word while both are online";
  const int32_t left_at = b->granted();
  b->Close();
  b.reset();
  EXPECT_EQ(NextStatus(a), (std::map<int32_t, bool>{{0, true}, {1, false}}));
  Member back(server_->port());
  back.Send(Packet(TcpMessageID::ReconnectReq, {{"client_id", 2}, {"session_id", 22}, {"match_id", id},
                                                {"member_id", 1}, {"frame", left_at}}));
  ASSERT_EQ(ResultOf(back.TakePacket(TcpMessageID::ReconnectAck)), 1);
  const std::map<int32_t, bool> both{{0, true}, {1, true}};
  EXPECT_EQ(NextStatus(a), both);
  EXPECT_EQ(NextStatus(back), both);
  // Both end (an end is answered once the other's confirms it).
  a.Send(EndRequest());
  back.Send(EndRequest());
  ASSERT_EQ(ResultOf(back.TakePacket(TcpMessageID::MatchEndSecondAck)), 1);
  back.Close();
  EXPECT_FALSE(NextStatus(a, 0.3).has_value());
}

TEST_F(SampleMatchServerTest, AMemberWhoseClientStartedAgainIsSentBackToItsMatchUnlessItEndedIt) {
  StartServer();
  Member a(server_->port());
  auto b = std::make_unique<Member>(server_->port());
  const int64_t id = Pair(a, *b);
  ASSERT_TRUE(b->WaitGrant(2));
  b->Close();
  b.reset();
  a.Input(0, 1);
  ASSERT_TRUE(a.WaitGrant(a.granted() + 3));
  // The new run logs in on a new ticket and is sent to the running match:
  // its start again, then every grant from the first frame on.
  server_->AddTicket(TicketOf(2, 33));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(NextStatus(a), (std::map<int32_t, bool>{{0, true}, {1, false}}));
  Member restarted(server_->port());
  EXPECT_EQ(LogIn(restarted, 2, 33), id);
  // It is back once it is ready and playing again, not at its login.
  EXPECT_FALSE(NextStatus(a, 0.3).has_value());
  EXPECT_EQ(EnterAndReady(restarted, 2, id, 1), members_);
  EXPECT_EQ(ResultOf(restarted.TakePacket(TcpMessageID::MatchReadyAck)), 1);
  EXPECT_EQ(NextStatus(a), (std::map<int32_t, bool>{{0, true}, {1, true}}));
  ASSERT_TRUE(restarted.WaitGrant(a.granted() + 2));
  ASSERT_TRUE(a.WaitGrant(restarted.granted()));
  // Frame by frame, however the grants carried them: (frame, member) ->
  // that member's events.
  const auto by_frame = [](const std::vector<SyncAck>& grants) {
    std::map<std::pair<int32_t, int32_t>, std::vector<PlayEvent>> frames;
    for (const SyncAck& g : grants) {
      for (const SyncFrameMember& m : g.members) {
        for (const SyncFrame& f : m.frame_list) frames[{f.frame, m.member_id}] = f.event_list;
      }
    }
    return frames;
  };
  const auto caught = by_frame(restarted.grants());
  const auto played = by_frame(a.grants());
  ASSERT_EQ(caught.size(), static_cast<size_t>(2 * restarted.granted()));
  for (const auto& [at, events] : caught) EXPECT_EQ(events, played.at(at)) << at.first;
  EXPECT_EQ(server_->counts().rejoins, 1);
  EXPECT_EQ(server_->counts().matches, 1);
  // Once it has ended its match, a new run waits for a new one instead.
  a.Send(EndRequest());
  restarted.Send(EndRequest());
  EXPECT_EQ(ResultOf(restarted.TakePacket(TcpMessageID::MatchEndSecondAck)), 1);
  restarted.Close();
  server_->AddTicket(TicketOf(2, 44));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Member third(server_->port());
  third.Send(Packet(TcpMessageID::LoginReq, {{"client_id", 2}, {"session_id", 44}, {"match_type", 1}}));
  EXPECT_EQ(ResultOf(third.TakePacket(TcpMessageID::LoginAck)), 1);
  EXPECT_FALSE(third.Take(TcpMessageID::MatchedNotify, 0.3).has_value());
  EXPECT_EQ(server_->counts().rejoins, 1);
}

TEST_F(SampleMatchServerTest, AFailedAcceptStopsNoLaterOne) {
  // The first two accepts fail as accepts out of descriptors do.
  std::atomic<int> faults{2};
  SampleMatchServer::Options o;
  o.grant_ms = 20;
  o.accept_retry_ms = 10;
  o.accept_fault = [&faults] { return faults.fetch_sub(1) > 0; };
  server_ = std::make_unique<SampleMatchServer>(o);
  server_->Start();
  for (int i = 0; i < 2; ++i) {
    Member refused(server_->port());
    EXPECT_TRUE(refused.WaitClosed());
  }
  server_->AddTicket(TicketOf(1, 11));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Member a(server_->port());
  a.Send(Packet(TcpMessageID::LoginReq, {{"client_id", 1}, {"session_id", 11}, {"match_type", 1}}));
  EXPECT_EQ(ResultOf(a.TakePacket(TcpMessageID::LoginAck)), NetConst::Result_OK);
  EXPECT_EQ(server_->counts().failed_accepts, 2);
  EXPECT_EQ(server_->counts().logins, 1);
}

TEST_F(SampleMatchServerTest, LinksThatNeverLogInAreBoundedInNumberAndInTime) {
  // Idle links past the bound: the ones open longest are closed, the rest
  // and two players who then log in are served.
  StartServer();
  constexpr int kExtra = 8;
  std::vector<std::unique_ptr<Member>> idle;
  for (int i = 0; i < SampleMatchServer::kMaxUnnamedLinks + kExtra; ++i) {
    idle.push_back(std::make_unique<Member>(server_->port()));
    idle.back()->StopHeartbeats();
  }
  for (int i = 0; i < kExtra; ++i) EXPECT_TRUE(idle[static_cast<size_t>(i)]->WaitClosed()) << i;
  for (size_t i = kExtra; i < idle.size(); ++i) EXPECT_TRUE(idle[i]->Pump()) << i;
  Member a(server_->port()), b(server_->port());
  ASSERT_GT(Pair(a, b), 0);
  EXPECT_TRUE(a.WaitGrant(3));
  idle.clear();

  // A link that answers heartbeats but never logs in is closed past the
  // login limit; a member that logged in and waits for its pairing is not.
  server_.reset();
  StartServer(30.0, 30.0, 0.3);
  server_->AddTicket(TicketOf(1, 11));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Member waiting(server_->port()), nameless(server_->port());
  waiting.Send(Packet(TcpMessageID::LoginReq, {{"client_id", 1}, {"session_id", 11}, {"match_type", 1}}));
  EXPECT_EQ(ResultOf(waiting.TakePacket(TcpMessageID::LoginAck)), NetConst::Result_OK);
  EXPECT_TRUE(nameless.WaitClosed());
  EXPECT_TRUE(waiting.Pump());
}

// What a hostile member B does once the match runs.
enum class Hostile { kFlood, kEventFlood, kOthersId, kFarAheadReconnect, kStalled, kGarbage, kHugeCount };

class HostileMemberTest : public SampleMatchServerTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileMemberTest, IsDroppedWhileTheOtherMembersMatchGoesOn) {
  StartServer(30.0, 1.5);
  Member a(server_->port());
  Member b(server_->port());
  const int64_t id = Pair(a, b);
  ASSERT_TRUE(a.WaitGrant(2));
  std::optional<Member> extra;
  switch (GetParam()) {
    case Hostile::kFlood:
      for (int i = 0; i < 4 * SampleMatchServer::kMaxMessagesPerGrant; ++i) b.Input(1, 0);
      break;
    case Hostile::kEventFlood:
      b.Input(1, SampleMatchServer::kMaxEventsPerGrant + 1);
      break;
    case Hostile::kOthersId:
      b.Input(0, 1);
      break;
    case Hostile::kFarAheadReconnect:
      extra.emplace(server_->port());
      extra->Send(Packet(TcpMessageID::ReconnectReq, {{"client_id", 2}, {"session_id", 22}, {"match_id", id},
                                                      {"member_id", 1}, {"frame", 100000}}));
      EXPECT_EQ(ResultOf(extra->TakePacket(TcpMessageID::ReconnectAck)), NetConst::ErrorCode::MATCH_JOIN_FAIL);
      break;
    case Hostile::kStalled:
      break;  // B neither reads nor writes from here on
    case Hostile::kGarbage:
      b.SendRaw({0x03, 0x7e, 0xc1, 0xc1});  // message 126: none such
      break;
    case Hostile::kHugeCount:
      b.SendRaw({0x05, 0x09, 0x00, 0xdd, 0xff, 0xff});  // input of 4 billion events
      break;
  }
  if (GetParam() == Hostile::kFarAheadReconnect) {
    EXPECT_TRUE(extra->WaitClosed());
  } else if (GetParam() != Hostile::kStalled) {
    EXPECT_TRUE(b.WaitClosed());
  }
  // The false reconnection's link goes; B itself then falls silent.
  const int dropped = GetParam() == Hostile::kFarAheadReconnect ? 2 : 1;
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (server_->counts().dropped_members < dropped && Clock::now() < until) {
    ASSERT_TRUE(a.Pump());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A plays on, its inputs granted.
  const int32_t from = a.granted();
  a.Input(0, 1);
  ASSERT_TRUE(a.WaitGrant(from + 20));
  int events = 0;
  for (const SyncAck& g : a.grants()) events += g.frame > from ? static_cast<int>(g.members[0].frame_list[0].event_list.size()) : 0;
  EXPECT_EQ(events, 1);
  EXPECT_EQ(server_->counts().dropped_members, dropped);
}

INSTANTIATE_TEST_SUITE_P(Members, HostileMemberTest,
                         ::testing::Values(Hostile::kFlood, Hostile::kEventFlood, Hostile::kOthersId,
                                           Hostile::kFarAheadReconnect, Hostile::kStalled, Hostile::kGarbage,
                                           Hostile::kHugeCount));

TcpMapPacket RoomPacket(int32_t id, int32_t client, int32_t session, int64_t room,
                        std::initializer_list<std::pair<const char*, int64_t>> more = {}) {
  TcpMapPacket p = Packet(id, more);
  p.put("user_id", client);
  p.put("session_id", session);
  p.put("room_id", room);
  return p;
}

// Clients 1 and 2 are of guild 5, client 3 of guild 6; client 2 owns hero
// 1003 too. Client 1 opens the room: client 3 and a wrong session are
// refused, a start before client 2 is ready is refused; then client 2
// picks its hero, is ready, and the host's start makes a team match of the
// two and four computers on new links, each claimed by its session only.
TEST_F(SampleMatchServerTest, AGuildRoomTakesItsGuildOnlyStartsWhenReadyAndMakesATeamMatchWithComputers) {
  StartServer(0.3);
  auto ticket = [](int32_t client) {
    SampleMatchServer::Ticket t = TicketOf(client, client * 11);
    t.match_type = SampleMatchServer::kTeamMatchType;
    t.guild_id = client == 3 ? 6 : 5;
    return t;
  };
  server_->SetVouch([&](int32_t client, int32_t session, int32_t hero) -> std::optional<SampleMatchServer::Ticket> {
    if (client < 1 || client > 3 || session != client * 11) return std::nullopt;
    SampleMatchServer::Ticket t = ticket(client);
    if (hero == 0) return t;
    if (client != 2 || hero != 1003) return std::nullopt;
    t.member.array_deck[0].ref_id = hero;
    return t;
  });
  const int64_t room = server_->OpenRoom(ticket(1));
  namespace id = TcpMessageID;
  Member host(server_->port()), mate(server_->port());
  host.Send(RoomPacket(id::WaitingRoomEnterReq, 1, 11, room));
  auto entered = host.TakePacket(id::WaitingRoomEnterAck);
  ASSERT_EQ(ResultOf(entered), 1);
  EXPECT_EQ(entered->get<std::vector<int32_t>>("members_role"), std::vector<int32_t>{1});
  struct Refused {
    int32_t client, session, code;
  };
  for (const Refused& r : {Refused{3, 33, NetConst::ErrorCode::INVALID_CONDITION},
                           Refused{2, 23, NetConst::ErrorCode::CLIENT_SESSION_INVALID}}) {
    Member other(server_->port());
    other.Send(RoomPacket(id::WaitingRoomEnterReq, r.client, r.session, room));
    EXPECT_EQ(ResultOf(other.TakePacket(id::WaitingRoomEnterAck)), r.code) << r.client;
  }
  mate.Send(RoomPacket(id::WaitingRoomEnterReq, 2, 22, room));
  auto joined = mate.TakePacket(id::WaitingRoomEnterAck);
  ASSERT_EQ(ResultOf(joined), 1);
  EXPECT_EQ(joined->get<std::vector<int32_t>>("members_id"), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(joined->get<std::vector<int32_t>>("members_slot_id"), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(*mm::Whole(*host.TakePacket(id::WaitingRoomEnterInfo), "member_id"), 2);
  host.Send(RoomPacket(id::WaitingRoomStartMatchReq, 1, 11, room));
  EXPECT_EQ(ResultOf(host.TakePacket(id::WaitingRoomStartMatchAck)), NetConst::ErrorCode::INVALID_CONDITION);
  mate.Send(RoomPacket(id::WaitingRoomChangeHeroReq, 2, 22, room, {{"hero_id", 1001}}));
  EXPECT_EQ(ResultOf(mate.TakePacket(id::WaitingRoomChangeHeroAck)), NetConst::ErrorCode::INVALID_CONDITION);
  mate.Send(RoomPacket(id::WaitingRoomChangeHeroReq, 2, 22, room, {{"hero_id", 1003}}));
  EXPECT_EQ(*mm::Whole(*mate.TakePacket(id::WaitingRoomChangeHeroAck), "hero_ref_id"), 1003);
  EXPECT_EQ(*mm::Whole(*host.TakePacket(id::WaitingRoomChangeHeroInfo), "member_hero_ref_id"), 1003);
  mate.Send(RoomPacket(id::WaitingRoomChangeStatusReq, 2, 22, room, {{"status_id", 1}}));
  EXPECT_EQ(*mm::Whole(*mate.TakePacket(id::WaitingRoomChangeStatusAck), "status"), 1);
  EXPECT_EQ(*mm::Whole(*host.TakePacket(id::WaitingRoomChangeStatusInfo), "member_status"), 1);
  host.Send(RoomPacket(id::WaitingRoomStartMatchReq, 1, 11, room));
  EXPECT_EQ(ResultOf(host.TakePacket(id::WaitingRoomStartMatchAck)), 1);
  EXPECT_TRUE(mate.TakePacket(id::WaitingRoomStartMatchInfo).has_value());
  auto complete = host.TakePacket(id::WaitingRoomCompleteMatchInfo);
  ASSERT_TRUE(complete.has_value());
  ASSERT_TRUE(mate.TakePacket(id::WaitingRoomCompleteMatchInfo).has_value());
  const int64_t match = *mm::Whole(*complete, "match_id");
  host.Close();
  mate.Close();

  // To the match on new links: a claim under another session is refused.
  Member thief(server_->port());
  thief.Send(Packet(id::EnterRoomReq, {{"client_id", 2}, {"match_id", match}, {"session_id", 99}}));
  EXPECT_EQ(ResultOf(thief.TakePacket(id::EnterRoomAck)), NetConst::ErrorCode::NOT_ROOM_MEMBER);
  Member a(server_->port()), b(server_->port());
  std::vector<MatchStartMember> members;
  for (auto [m, client] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
    m->Send(Packet(id::EnterRoomReq, {{"client_id", client}, {"match_id", match}, {"session_id", client * 11}}));
    EXPECT_EQ(ResultOf(m->TakePacket(id::EnterRoomAck)), 1);
  }
  for (auto [m, member] : {std::pair{&a, 0}, std::pair{&b, 1}}) {
    auto start = m->TakePacket(id::MatchStart);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->get<int32_t>("map_id"), SampleMatchServer::kTeamMapId);
    members = start->get<std::vector<MatchStartMember>>("array_member");
    m->Send(Packet(id::MatchReadyReq, {{"member_id", member}}));
  }
  ASSERT_EQ(members.size(), 6u);
  namespace Role = GameConst::Team3v3::RoleType;
  int mains[2] = {0, 0}, players[2] = {0, 0};
  for (size_t k = 0; k < members.size(); ++k) {
    EXPECT_EQ(members[k].user_data.member_id, static_cast<int32_t>(k));
    EXPECT_EQ(members[k].client_id, k < 2 ? static_cast<int32_t>(k + 1) : 0);
    if (k >= 2) {
      EXPECT_GT(members[k].bot_id, 0);
    }
    const auto team = static_cast<size_t>(members[k].user_data.team_type);
    ASSERT_LT(team, 2u);
    mains[team] += members[k].user_data.role_type == Role::main;
    players[team] += members[k].client_id != 0;
  }
  EXPECT_EQ(mains[0], 1);
  EXPECT_EQ(mains[1], 1);
  EXPECT_EQ(players[0], 2);  // one room, one team
  EXPECT_EQ(members[1].array_deck.at(0).ref_id, 1003);
  EXPECT_EQ(ResultOf(a.TakePacket(id::MatchReadyAck)), 1);
  EXPECT_EQ(ResultOf(b.TakePacket(id::MatchReadyAck)), 1);
  // Two players: the clock grants all six members. Both send computer 4's
  // input; the first player's copy is granted, once.
  auto filed = [](const Member& m, int32_t computer) {
    int events = 0;
    for (const SyncAck& g : m.grants()) {
      EXPECT_EQ(g.members.size(), 6u);
      for (const SyncFrameMember& s : g.members) {
        if (s.member_id == computer) events += static_cast<int>(s.frame_list.at(0).event_list.size());
      }
    }
    return events;
  };
  a.Input(4);
  b.Input(4);
  for (int n = 0; n < 50 && filed(a, 4) == 0; ++n) ASSERT_TRUE(a.WaitGrant(a.granted() + 1));
  // The second player's copy of computer 3 only stands by: once its own
  // input, sent after it, is granted, nothing is granted under 3.
  b.Input(3);
  b.Input(1);
  for (int n = 0; n < 50 && filed(a, 1) == 0; ++n) ASSERT_TRUE(a.WaitGrant(a.granted() + 1));
  ASSERT_TRUE(a.WaitGrant(a.granted() + 2));
  EXPECT_EQ(filed(a, 4), 1);
  EXPECT_EQ(filed(a, 3), 0);
  // The first player drops: the second files the computers' inputs from
  // the first one not filed yet, and stays in the match.
  a.Close();
  b.Input(5);
  for (int n = 0; n < 100 && (filed(b, 3) == 0 || filed(b, 5) == 0); ++n) ASSERT_TRUE(b.WaitGrant(b.granted() + 1));
  EXPECT_EQ(filed(b, 3), 1);
  EXPECT_EQ(filed(b, 4), 1);
  EXPECT_EQ(filed(b, 5), 1);
  EXPECT_EQ(server_->counts().dropped_members, 0);
  EXPECT_EQ(server_->counts().team_matches, 1);
  EXPECT_EQ(server_->counts().computer_matches, 1);
}

// Two players of the quick start, one on each team past the wait, end
// their team match: the second answer offers the rematch room (its code,
// deadline and each team's best member); both ask for it by the code, a
// wrong code refused, and the rematch starts with the same teams.
TEST_F(SampleMatchServerTest, TwoQuickStartPlayersPlayATeamMatchAndItsRematch) {
  StartServer(0.3);
  namespace id = TcpMessageID;
  Member a(server_->port()), b(server_->port());
  for (auto [m, client] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
    SampleMatchServer::Ticket t = TicketOf(client, client * 11);
    t.match_type = SampleMatchServer::kTeamMatchType;
    server_->AddTicket(t);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  int64_t match = 0;
  for (auto [m, client] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
    m->Send(Packet(id::LoginReq, {{"client_id", client}, {"session_id", client * 11}, {"match_type", 12}}));
    EXPECT_EQ(ResultOf(m->TakePacket(id::LoginAck)), 1);
  }
  for (auto [m, client] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
    auto matched = m->TakePacket(id::MatchedNotify);
    ASSERT_TRUE(matched.has_value());
    match = *mm::Whole(*matched, "match_id");
    m->Send(Packet(id::EnterRoomReq, {{"client_id", client}, {"match_id", match}}));
  }
  std::vector<MatchStartMember> members;
  for (auto [m, member] : {std::pair{&a, 0}, std::pair{&b, 1}}) {
    auto start = m->TakePacket(id::MatchStart);
    ASSERT_TRUE(start.has_value());
    members = start->get<std::vector<MatchStartMember>>("array_member");
    m->Send(Packet(id::MatchReadyReq, {{"member_id", member}}));
  }
  ASSERT_EQ(members.size(), 6u);
  EXPECT_NE(members[0].user_data.team_type, members[1].user_data.team_type) << "two singles, two teams";
  ASSERT_TRUE(a.WaitGrant(2));
  b.Input(1, 3);  // B files the most inputs of its team
  ASSERT_TRUE(a.WaitGrant(a.granted() + 3));
  for (Member* m : {&a, &b}) m->Send(EndRequest());
  std::string code;
  for (Member* m : {&a, &b}) {
    auto second = m->Take(id::MatchEndSecondAck);
    ASSERT_TRUE(second.has_value());
    MsgPackReader r(second->body);
    TcpMapPacket p(id::MatchEndSecondAck);
    p.Unpack(r);
    const auto entries = p.get<std::vector<MatchEndSecondAckMember>>("array_member");
    ASSERT_FALSE(entries.empty());
    const auto& result = entries[0].match_result;
    ASSERT_TRUE(result.count("rematch_code"));
    code = *result.at("rematch_code").Get<std::string>();
    EXPECT_FALSE(code.empty());
    const int64_t remain = result.at("rematch_remain_time_tick").Get<int64_t>() != nullptr
                               ? *result.at("rematch_remain_time_tick").Get<int64_t>()
                               : *result.at("rematch_remain_time_tick").Get<int32_t>();
    EXPECT_GT(remain, 0);
    EXPECT_TRUE(result.count("rematch_end_time_tick"));
    const int32_t best_b = *result.at(members[1].user_data.team_type == 0 ? "team_0_mvp_member_id" : "team_1_mvp_member_id").Get<int32_t>();
    EXPECT_EQ(best_b, 1);
  }
  auto rematch = [](Member& m, int32_t client, const std::string& with) {
    TcpMapPacket req(TcpMessageID::WaitingRoomRematchReq);
    req.put("user_id", client);
    req.put("session_id", client * 11);
    req.put("match_type", 12);
    req.put("rematch_code", with);
    req.put("rematch_end_time_tick", int64_t{0});
    m.Send(req);
    return m.TakePacket(TcpMessageID::WaitingRoomRematchAck);
  };
  EXPECT_EQ(ResultOf(rematch(a, 1, "not" + code)), NetConst::ErrorCode::INVALID_ROOM_ID);
  auto in_a = rematch(a, 1, code);
  ASSERT_EQ(ResultOf(in_a), 1);
  EXPECT_EQ(in_a->get<std::vector<int32_t>>("members_id"), std::vector<int32_t>{1});
  auto in_b = rematch(b, 2, code);
  ASSERT_EQ(ResultOf(in_b), 1);
  EXPECT_EQ(in_b->get<std::vector<int32_t>>("members_id"), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(*mm::Whole(*a.TakePacket(id::WaitingRoomRematchInfo), "member_id"), 2);
  int64_t again = 0;
  for (Member* m : {&a, &b}) {
    EXPECT_TRUE(m->TakePacket(id::WaitingRoomStartMatchInfo).has_value());
    auto complete = m->TakePacket(id::WaitingRoomCompleteMatchInfo);
    ASSERT_TRUE(complete.has_value());
    again = *mm::Whole(*complete, "match_id");
  }
  EXPECT_NE(again, match);
  Member a2(server_->port()), b2(server_->port());
  for (auto [m, client] : {std::pair{&a2, 1}, std::pair{&b2, 2}}) {
    m->Send(Packet(id::EnterRoomReq, {{"client_id", client}, {"match_id", again}, {"session_id", client * 11}}));
    EXPECT_EQ(ResultOf(m->TakePacket(id::EnterRoomAck)), 1);
  }
  auto restart = a2.TakePacket(id::MatchStart);
  ASSERT_TRUE(restart.has_value());
  const auto next = restart->get<std::vector<MatchStartMember>>("array_member");
  ASSERT_EQ(next.size(), 6u);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(next[k].client_id, members[k].client_id);
    EXPECT_EQ(next[k].user_data.team_type, members[k].user_data.team_type) << "the same teams";
  }
  EXPECT_EQ(server_->counts().rematches, 1);
}

// A room searching loses a member: the search is cancelled for the one
// left, and the room closes.
TEST_F(SampleMatchServerTest, ARoomThatLosesAMemberWhileSearchingIsCancelled) {
  StartServer(30.0);
  server_->SetVouch([](int32_t client, int32_t session, int32_t) -> std::optional<SampleMatchServer::Ticket> {
    if (session != client * 11) return std::nullopt;
    SampleMatchServer::Ticket t = TicketOf(client, session);
    t.guild_id = 5;
    return t;
  });
  SampleMatchServer::Ticket host_ticket = TicketOf(1, 11);
  host_ticket.guild_id = 5;
  const int64_t room = server_->OpenRoom(host_ticket);
  namespace id = TcpMessageID;
  Member host(server_->port());
  auto mate = std::make_unique<Member>(server_->port());
  host.Send(RoomPacket(id::WaitingRoomEnterReq, 1, 11, room));
  ASSERT_EQ(ResultOf(host.TakePacket(id::WaitingRoomEnterAck)), 1);
  mate->Send(RoomPacket(id::WaitingRoomEnterReq, 2, 22, room));
  ASSERT_EQ(ResultOf(mate->TakePacket(id::WaitingRoomEnterAck)), 1);
  mate->Send(RoomPacket(id::WaitingRoomChangeStatusReq, 2, 22, room, {{"status_id", 1}}));
  ASSERT_TRUE(mate->TakePacket(id::WaitingRoomChangeStatusAck).has_value());
  host.Send(RoomPacket(id::WaitingRoomStartMatchReq, 1, 11, room));
  ASSERT_EQ(ResultOf(host.TakePacket(id::WaitingRoomStartMatchAck)), 1);
  mate->Close();
  auto cancelled = host.TakePacket(id::WaitingRoomForceLeaveInfo);
  ASSERT_TRUE(cancelled.has_value());
  EXPECT_EQ(*mm::Whole(*cancelled, "expire_cause"), 3);
  host.Send(RoomPacket(id::WaitingRoomStartMatchReq, 1, 11, room));
  EXPECT_TRUE(host.WaitClosed()) << "no room left to start";
  EXPECT_EQ(server_->counts().team_matches, 0);
}

TEST(SampleTeamGroupsTest, PartiesFillTwoTeamsInSearchOrder) {
  using sample_team_groups::Group;
  struct Case {
    std::vector<size_t> sizes;
    bool fill;
    std::vector<std::pair<size_t, int>> picks;  // none: no match
  };
  const Case cases[] = {
      {{1}, false, {}},
      {{1}, true, {{0, 0}}},
      {{1, 1}, true, {{0, 0}, {1, 1}}},
      {{3, 3}, false, {{0, 0}, {1, 1}}},
      {{2, 2, 1, 1}, false, {{0, 0}, {1, 1}, {2, 0}, {3, 1}}},
      // A party that fits neither team waits: three of two make no match.
      {{2, 2, 2}, false, {}},
      {{2, 2, 2}, true, {{0, 0}, {1, 1}}},
      {{3, 1, 1, 1, 1}, false, {{0, 0}, {1, 1}, {2, 1}, {3, 1}}},
  };
  for (const Case& c : cases) {
    const auto got = Group(c.sizes, c.fill);
    std::vector<std::pair<size_t, int>> picks;
    if (got) {
      for (const auto& p : *got) picks.emplace_back(p.party, p.team);
    }
    EXPECT_EQ(picks, c.picks) << ::testing::PrintToString(c.sizes) << " fill " << c.fill;
  }
}

// The decoders of what members send, on malformed bodies: each refused
// with the decoder's error, none read past its bytes.
TEST(MemberMessagesTest, MalformedBodiesAreRefused) {
  MatchRecordTypes::Register();
  const std::vector<std::vector<uint8_t>> inputs = {
      {},                        // nothing
      {0x01},                    // a member id, no events
      {0x01, 0x91},              // one event announced, none there
      {0x01, 0x90, 0x00},        // bytes after the events
      {0xa1, 0x41, 0x90},        // a text for the member id
      {0x01, 0xdc, 0x01, 0x00},  // 256 events
      {0x01, 0x91, 0x61},        // an event whose mask wants a value it lacks
  };
  for (const auto& body : inputs) EXPECT_THROW(mm::ReadSyncReq(body), MemberMessageError) << body.size();
  const std::vector<std::vector<uint8_t>> maps = {{}, {0x80}, {0x81, 0x01}, {0x92, 0x01, 0x02}, {0x81, 0x01, 0xc4, 0x00}};
  for (const auto& body : maps) EXPECT_THROW(mm::ReadMapPacket(1, body), MemberMessageError) << body.size();
  // A frame without room for its id; an unfinished frame waits.
  std::vector<uint8_t> stream = {0x00};
  std::vector<mm::Frame> frames;
  EXPECT_THROW(mm::TakeFrames(stream, frames), MemberMessageError);
  stream = {0x04, 0x09, 0x01};
  mm::TakeFrames(stream, frames);
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(stream.size(), 3u);
}

}  // namespace
