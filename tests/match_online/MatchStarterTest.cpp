// The match start against a scripted game server and the loopback relay,
// on the manual clock: the login and enter paths, the redirect, the start
// record, cancels, the server's cancels, link loss, pauses, and replies or
// messages missing what the starter reads.

#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Log.h"
#include "match/online/MatchStarter.h"
#include "match/online/MatchStarterListener.h"
#include "match_online/OnlineFixture.h"
#include "net/http/MsgPackMessage.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net_client/ClientFixture.h"
#include "support/SampleMatchFixture.h"
#include "userdata/LocalPref.h"
#include "userdata/match/MatchStartMember.h"

namespace online_test {
namespace {

struct StarterLog : MatchStarterListener {
  int request_acks = 0;
  int connected = 0;
  std::vector<int32_t> steps;
  std::vector<int32_t> results;
  std::vector<bool> cancelable;
  void RequestMatchAck() override { ++request_acks; }
  void OnConnectedToBattleServer() override { ++connected; }
  void OnChangeStep(int32_t step) override { steps.push_back(step); }
  void MatchStarterCallback(int32_t result) override { results.push_back(result); }
  void MatchCancelable(bool c) override { cancelable.push_back(c); }
};

class MatchStarterTest : public OnlineFixture {
 protected:
  MatchStarterTest() {
    LocalPref::InitSingleton(*engine_.CreateGameObject("LocalPref"));
    HttpClient::SetHost(&host_);
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                    HttpClient::Callback on_reply) {
      requests_.push_back(request);
      if (reply_) on_reply(reply_());
    });
    starter_ = MatchStarter::InitSingleton();
  }
  ~MatchStarterTest() override {
    MatchStarter::set_waiting_room_open(false);
    engine_.Destroy(starter_->gameObject());
    engine_.DestroyQueuedNow();
    HttpClient::SetTransport(nullptr);
    HttpClient::SetHost(nullptr);
  }

  // The game server's match reply naming the relay.
  std::shared_ptr<MsgPackMessage> MatchReply(std::optional<int64_t> match_id = std::nullopt, int32_t estimate = 61) {
    auto r = MsgPackMessage::createFail(1, std::nullopt);
    r->put("server_id", 3);
    r->put("server_addr", std::string("127.0.0.1"));
    r->put("server_port", relay_.port());
    r->put("estimate_time", estimate);
    if (match_id) r->put("match_id", *match_id);
    return r;
  }
  void Request(std::shared_ptr<MsgPackMessage> reply, int32_t type = 1) {
    reply_ = [reply] { return reply; };
    starter_->StartMatch(type, 10, 1001, -1, 0, 0, &log_);
  }
  bool UntilReceived(int id, int n = 1, int member = 0) {
    return RunUntil([&] { return relay_.count(member, id) >= n; });
  }
  void Send(int member, TcpMapPacket p) { relay_.SendMessage(member, p); }
  static TcpMapPacket Result(int32_t id, int32_t result) {
    TcpMapPacket p(id);
    p.put("result", result);
    return p;
  }
  TcpMapPacket Matched(const std::string& addr, int port) {
    TcpMapPacket p(TcpMessageID::MatchedNotify);
    p.put("match_id", int64_t{1} << 33);
    p.put("server_addr", addr);
    p.put("port", port);
    return p;
  }
  // Logged in and waiting for an opponent, on the relay's next connection.
  void LoggedIn() {
    const int member = relay_.connections();
    Request(MatchReply());
    ASSERT_TRUE(UntilReceived(TcpMessageID::LoginReq, 1, member));
    Send(member, Result(TcpMessageID::LoginAck, 1));
    ASSERT_TRUE(RunUntil([&] { return starter_->step() == MatchStarter::Step_WaitMatch; }));
  }
  bool UntilResult() {
    return RunUntil([&] { return !log_.results.empty(); });
  }
  // A start record on a sample map; two sample members unless given.
  static TcpMapPacket Start(std::vector<MatchStartMember> members = TwoMembers(), int32_t map = 1) {
    TcpMapPacket start = Result(TcpMessageID::MatchStart, 1);
    start.put("map_id", map);
    start.put("array_member", std::move(members));
    return start;
  }
  static std::vector<MatchStartMember> TwoMembers() {
    return {testing_support::Member(0, 1001, 0, 1000), testing_support::Member(1, 2002, 1, 1009)};
  }
  // In the room, the start record awaited, on the relay's next connection.
  int InTheRoom(int32_t type = 1) {
    const int member = relay_.connections();
    reply_ = [this] { return MatchReply(5); };
    starter_->StartMatch(type, 1, 1001, -1, 0, 0, &log_);
    EXPECT_TRUE(RunUntil([&] {
      return starter_->step() == MatchStarter::Step_TryEnterRoom && relay_.connections() > member;
    }));
    return member;
  }

  net_client_test::RecordingHost host_;
  std::vector<std::shared_ptr<MsgPackMessage>> requests_;
  std::function<std::shared_ptr<MsgPackMessage>()> reply_;
  MatchStarter* starter_ = nullptr;
  StarterLog log_;
};

// No match id: login, wait, a notice naming this server enters at once
// (no redirect step, no delay), then the start record.
TEST_F(MatchStarterTest, TheLoginPathFromRequestToStart) {
  LoggedIn();
  EXPECT_EQ(starter_->estimate_time(), 30);
  EXPECT_EQ(log_.request_acks, 1);
  EXPECT_EQ(log_.connected, 1);
  EXPECT_TRUE(starter_->cancelable());
  Send(0, Matched("127.0.0.1", relay_.port()));
  ASSERT_TRUE(UntilReceived(TcpMessageID::EnterRoomReq));
  Send(0, Result(TcpMessageID::EnterRoomAck, 1));
  Send(0, Start());
  ASSERT_TRUE(UntilResult());
  EXPECT_EQ(log_.results, std::vector<int32_t>{1});
  EXPECT_EQ(log_.steps, (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 8}));
  EXPECT_EQ(starter_->match_id(), int64_t{1} << 33);
  EXPECT_FALSE(starter_->cancelable());
  ASSERT_TRUE(starter_->match_start().has_value());
  EXPECT_EQ(relay_.count(0, TcpMessageID::LoginReq), 1);
  // The link now carries the match: a malformed starter message with no
  // attempt running is only logged, it neither cuts the link nor reports.
  engine::LogCapture logs;
  for (int id : {TcpMessageID::LoginAck, TcpMessageID::EnterRoomAck, TcpMessageID::MatchCancelled}) {
    Send(0, TcpMapPacket(id));
  }
  ASSERT_TRUE(RunUntil([&] {
    int n = 0;
    for (const std::string& t : logs.texts(engine::LogLevel::kError)) n += t.find("missing or of the wrong kind") != std::string::npos;
    return n == 3;
  }));
  Settle(5);
  EXPECT_TRUE(TcpClient::instance()->is_connected());
  EXPECT_FALSE(relay_.ended(0));
  EXPECT_EQ(log_.results, std::vector<int32_t>{1});
}

// A match id in the reply: no login, the room entered after 0.5 s.
TEST_F(MatchStarterTest, AMatchIdSkipsTheLoginAndEntersAfterHalfASecond) {
  Request(MatchReply(77));
  ASSERT_TRUE(RunUntil([&] { return starter_->step() == MatchStarter::Step_TryEnterRoom; }));
  Settle(5);
  EXPECT_EQ(relay_.count(0, TcpMessageID::EnterRoomReq), 0);
  Pass(0.55);
  ASSERT_TRUE(UntilReceived(TcpMessageID::EnterRoomReq));
  EXPECT_EQ(relay_.count(0, TcpMessageID::LoginReq), 0);
}

TEST_F(MatchStarterTest, TheEstimateIsHalvedTowardZero) {
  for (auto [reply, expected] : {std::pair{61, 30}, std::pair{-7, -3}, std::pair{1, 0}}) {
    Request(MatchReply(std::nullopt, reply));
    EXPECT_EQ(starter_->estimate_time(), expected);
  }
}

// A notice naming another server: redirect, reconnect there, enter.
TEST_F(MatchStarterTest, ANoticeNamingAnotherServerRedirects) {
  LoggedIn();
  testing_support::LoopbackMatchRelay second;
  Send(0, Matched("127.0.0.1", second.port()));
  ASSERT_TRUE(RunUntil([&] { return starter_->step() == MatchStarter::Step_TryEnterRoom; }));
  Pass(0.55);
  ASSERT_TRUE(RunUntil([&] { return second.count(0, TcpMessageID::EnterRoomReq) == 1; }));
  EXPECT_EQ(log_.steps, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(starter_->server_port(), second.port());
}

// Notices nobody waits for change nothing: before the login, and with no
// attempt at all.
TEST_F(MatchStarterTest, AStrayNoticeIsDropped) {
  ASSERT_EQ(ConnectClient(relay_.port()), TcpClient::kResultSuccess);
  Send(0, Matched("127.0.0.1", 1));
  Settle(10);
  EXPECT_TRUE(log_.steps.empty());
  EXPECT_EQ(relay_.count(0, TcpMessageID::EnterRoomReq), 0);
  reply_ = [this] { return MatchReply(); };
  starter_->StartMatch(1, 10, 1001, -1, 0, 0, &log_);
  ASSERT_TRUE(UntilReceived(TcpMessageID::LoginReq, 1, 1));
  Send(1, Matched("10.0.0.9", 9));  // before the login answer
  Settle(10);
  EXPECT_EQ(starter_->step(), MatchStarter::Step_ConnectToServer);
  EXPECT_EQ(starter_->server_port(), relay_.port());
}

// Cancels: only while cancelable; the server's end reasons 8 and 12 end
// the attempt, 9 belongs to the running match.
TEST_F(MatchStarterTest, CancelsByTheUserAndTheServer) {
  reply_ = nullptr;  // the request stays unanswered
  starter_->StartMatch(1, 10, 1001, -1, 0, 0, &log_);
  starter_->TryCancel();
  EXPECT_TRUE(log_.results.empty());
  EXPECT_TRUE(starter_->is_active());

  const struct {
    int32_t reason;
    std::optional<int32_t> result;
  } cases[] = {{9, std::nullopt}, {8, 107}, {12, 108}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    log_ = {};
    LoggedIn();
    TcpMapPacket cancelled(TcpMessageID::MatchCancelled);
    cancelled.put("end_reason", c.reason);
    Send(relay_.connections() - 1, cancelled);
    Settle(10);
    EXPECT_EQ(log_.results, c.result ? std::vector<int32_t>{*c.result} : std::vector<int32_t>{});
    if (!c.result) {
      starter_->TryCancel();
      EXPECT_EQ(log_.results, std::vector<int32_t>{102});
    }
  }
}

// A link that drops (30 s of silence) ends the attempt with 80 at the next
// frame; the next attempt is not ended by it.
TEST_F(MatchStarterTest, SilenceEndsTheAttemptWith80) {
  LoggedIn();
  Pass(31);
  ASSERT_TRUE(UntilResult());
  EXPECT_EQ(log_.results, std::vector<int32_t>{80});
  log_ = {};
  Request(MatchReply());
  ASSERT_TRUE(UntilReceived(TcpMessageID::LoginReq, 1, 1));
  Settle(5);
  EXPECT_TRUE(log_.results.empty());
}

TEST_F(MatchStarterTest, APauseDropsAnyAttemptButAChallenge) {
  for (int32_t type : {1, 8}) {
    SCOPED_TRACE(type);
    log_ = {};
    reply_ = nullptr;
    starter_->StartMatch(type, 10, 1001, -1, 0, 0, &log_);
    starter_->OnApplicationPause(true);
    EXPECT_EQ(starter_->is_active(), type == 8);
    EXPECT_TRUE(log_.results.empty());
    starter_->OnApplicationPause(false);
    EXPECT_EQ(log_.results, type == 8 ? std::vector<int32_t>{} : std::vector<int32_t>{106});
  }
}

// A training start names its second member after the computer; a record
// of one member has none to rename. Other types keep their names.
TEST_F(MatchStarterTest, TheTrainingStartRenamesTheSecondMember) {
  const struct {
    int32_t type;
    size_t members;
    bool renamed;
  } cases[] = {{4, 2, true}, {1, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    log_ = {};
    const int member = InTheRoom(c.type);
    std::vector<MatchStartMember> members = TwoMembers();
    for (auto& m : members) m.user_data.name = "them";
    Send(member, Start(members));
    ASSERT_TRUE(UntilResult());
    EXPECT_EQ(log_.results, std::vector<int32_t>{1});
    const auto got = starter_->match_start()->get<std::vector<MatchStartMember>>("array_member");
    ASSERT_EQ(got.size(), c.members);
    if (c.members > 1) {
      EXPECT_EQ(got[1].user_data.name != "them", c.renamed);
    }
  }
}

// A record whose log the replay would refuse, on a map this client does not
// have or with a seat count the match type does not have, is not played:
// the attempt ends with 101 and the log names why.
TEST_F(MatchStarterTest, AStartRecordTheReplayWouldRefuseEndsWith101) {
  using Members = std::vector<MatchStartMember>;
  auto with_card = [](int32_t card) {
    Members m = TwoMembers();
    m[1].array_deck[3].ref_id = card;
    return m;
  };
  auto edited = [](const std::function<void(Members&)>& edit) {
    Members m = TwoMembers();
    edit(m);
    return m;
  };
  const struct {
    const char* name;
    Members members;
    int32_t map;
    const char* logged;
  } cases[] = {
      {"unknown card", with_card(99999), 1, "member 1 plays unknown card 99999"},
      {"negative card", with_card(-5), 1, "member 1 plays unknown card -5"},
      {"card 0", with_card(0), 1, "member 1 plays unknown card 0"},
      {"no deck", edited([](Members& m) { m[1].array_deck.clear(); }), 1, "member 1 has no deck"},
      {"2,000 cards", edited([](Members& m) { m[1].array_deck.resize(2000, m[1].array_deck[1]); }), 1,
       "member 1 has 2000 cards"},
      {"no hero first", edited([](Members& m) { std::swap(m[0].array_deck[0], m[0].array_deck[1]); }), 1,
       "member 0 has no hero first"},
      {"level 0", edited([](Members& m) { m[0].array_deck[2].level = 0; }), 1, "at level 0"},
      {"team 2", edited([](Members& m) { m[1].user_data.team_type = 2; }), 1, "member 1 plays for team 2"},
      {"unknown map", TwoMembers(), 9999, "unknown map id 9999"},
      {"one member", edited([](Members& m) { m.pop_back(); }), 1, "1 members for a match of 2"},
      {"eight members", edited([](Members& m) { m.resize(8, m[1]); }), 1, "8 members for a match of 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_ = {};
    const int member = InTheRoom();
    engine::LogCapture logs;
    Send(member, Start(c.members, c.map));
    ASSERT_TRUE(UntilResult());
    EXPECT_EQ(log_.results, std::vector<int32_t>{101});
    EXPECT_TRUE(logs.Contains(engine::LogLevel::kError, c.logged));
  }
  // The sample record itself starts.
  log_ = {};
  Send(InTheRoom(), Start());
  ASSERT_TRUE(UntilResult());
  EXPECT_EQ(log_.results, std::vector<int32_t>{1});
}

// With the team waiting room open a failing start ends with 2 whatever the
// server's code; the login answer belongs to the room then.
TEST_F(MatchStarterTest, TheTeamStartEndsWithTwoOnAnyFailure) {
  ASSERT_EQ(ConnectClient(relay_.port()), TcpClient::kResultSuccess);
  MatchStarter::set_waiting_room_open(true);
  starter_->StartTeamMatch(12, 1001, 40, &log_);
  EXPECT_EQ(log_.request_acks, 1);
  EXPECT_TRUE(starter_->cancelable());
  EXPECT_EQ(starter_->bot_hero(), -1);
  Send(0, Result(TcpMessageID::LoginAck, 31));
  Send(0, Result(TcpMessageID::MatchStart, 31));
  ASSERT_TRUE(UntilResult());
  EXPECT_EQ(log_.results, std::vector<int32_t>{2});
}

// The server naming the team's match server: the room is let go and the
// starter enters there.
TEST_F(MatchStarterTest, TheTeamMatchInfoEntersTheNamedServer) {
  testing_support::LoopbackMatchRelay second;
  ASSERT_EQ(ConnectClient(relay_.port()), TcpClient::kResultSuccess);
  starter_->StartTeamMatch(12, 1001, 40, &log_);
  TcpMapPacket info(TcpMessageID::WaitingRoomCompleteMatchInfo);
  info.put("room_id", int64_t{5});
  info.put("server_addr", std::string("127.0.0.1"));
  info.put("server_port", second.port());
  info.put("server_id", 2);
  info.put("match_id", int64_t{1} << 35);
  Send(0, info);
  ASSERT_TRUE(RunUntil([&] { return starter_->step() == MatchStarter::Step_TryEnterRoom; }));
  Pass(0.55);
  ASSERT_TRUE(RunUntil([&] { return second.count(0, TcpMessageID::EnterRoomReq) == 1; }));
  EXPECT_FALSE(starter_->cancelable());
}

// Replies and messages without what the starter reads end the attempt
// with 101 instead of acting on made-up values.
TEST_F(MatchStarterTest, MissingKeysEndTheAttemptWith101) {
  auto no_port = MatchReply();
  no_port->remove(NetUtil::MakeHashCode("server_port"));
  auto text_port = MatchReply();
  text_port->remove(NetUtil::MakeHashCode("server_port"));
  text_port->put("server_port", std::string("80"));
  for (const auto& reply : {no_port, text_port}) {
    log_ = {};
    Request(reply);
    EXPECT_EQ(log_.results, std::vector<int32_t>{101});
    EXPECT_EQ(log_.request_acks, 0);
  }
  const struct {
    const char* name;
    TcpMapPacket message;
  } messages[] = {
      {"login ack without result", TcpMapPacket(TcpMessageID::LoginAck)},
      {"cancel without reason", TcpMapPacket(TcpMessageID::MatchCancelled)},
      {"notice without port", [] {
         TcpMapPacket p(TcpMessageID::MatchedNotify);
         p.put("match_id", 5);
         p.put("server_addr", std::string("127.0.0.1"));
         return p;
       }()},
  };
  for (const auto& c : messages) {
    SCOPED_TRACE(c.name);
    log_ = {};
    const int member = relay_.connections();
    if (std::string(c.name).starts_with("notice")) {
      LoggedIn();
    } else {
      Request(MatchReply());
      ASSERT_TRUE(UntilReceived(TcpMessageID::LoginReq, 1, member));
    }
    Send(member, c.message);
    ASSERT_TRUE(UntilResult());
    EXPECT_EQ(log_.results, std::vector<int32_t>{101});
  }
}

// The tutorial again after its abort: the tutorial's match request.
TEST_F(MatchStarterTest, TheTutorialRematchAsksForTheTutorialMatch) {
  reply_ = nullptr;
  starter_->StartTutorialRematch(&log_);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0]->getLong("match_type"), 3);
  EXPECT_EQ(starter_->map_id(), 10);
  EXPECT_EQ(starter_->hero(), 1001);
  EXPECT_EQ(starter_->bot_hero(), 1000);
  EXPECT_EQ(starter_->step(), MatchStarter::Step_RequestMatch);
}

// The friendship invitation and the guild-room creation connect to the
// room's server and enter it; a guild-room join ends at once with the
// room known, cancelable, its type and map from the reply. A refusal ends
// with its code, a reply without the server with 101.
TEST_F(MatchStarterTest, FriendshipAndGuildRoomStarts) {
  enum class Entry { kFriendship, kGuildCreate, kGuildJoin };
  auto room_reply = [this](int32_t result, bool with_port) {
    auto r = MsgPackMessage::createFail(result, std::nullopt);
    r->put("match_id", int64_t{42});
    r->put("server_id", 4);
    r->put("server_addr", std::string("127.0.0.1"));
    if (with_port) r->put("server_port", relay_.port());
    r->put("match_code", std::string("ROOM7"));
    r->put("match_type", 11);
    r->put("map_id", 12);
    return r;
  };
  const struct {
    Entry entry;
    int32_t result;
    bool with_port;
    std::vector<int32_t> results;  // at once, before any connection
    int32_t type;
  } cases[] = {
      {Entry::kFriendship, 1, true, {}, 5},       {Entry::kGuildCreate, 1, true, {}, 10},
      {Entry::kGuildJoin, 1, true, {1}, 11},      {Entry::kFriendship, 31, true, {31}, 5},
      {Entry::kGuildCreate, 32, true, {32}, 10},  {Entry::kGuildJoin, 1, false, {101}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.entry) * 100 + c.result);
    log_ = {};
    auto reply = room_reply(c.result, c.with_port);
    reply_ = [reply] { return reply; };
    const int member = relay_.connections();
    const size_t sent = requests_.size();
    switch (c.entry) {
      case Entry::kFriendship:
        starter_->Start_FriendshipRequest(77, "token", 1001, 12, "hi", "t", "m", "s", "i", "d", &log_);
        break;
      case Entry::kGuildCreate:
        starter_->Start_GuildShipRequest(3, Util::DateTime{}, "come", 10, 12, 1001, &log_);
        break;
      case Entry::kGuildJoin:
        starter_->Start_GuildShip_Join("ROOM7", 1001, &log_);
        break;
    }
    ASSERT_EQ(requests_.size(), sent + 1);
    EXPECT_EQ(log_.results, c.results);
    if (c.results.empty()) {
      EXPECT_EQ(starter_->match_type(), c.type);
      ASSERT_TRUE(RunUntil([&] { return starter_->step() == MatchStarter::Step_TryEnterRoom; }));
      Pass(0.55);
      ASSERT_TRUE(UntilReceived(TcpMessageID::EnterRoomReq, 1, member));
      EXPECT_EQ(starter_->match_id(), 42);
      EXPECT_EQ(relay_.count(member, TcpMessageID::LoginReq), 0);
    } else if (c.results == std::vector<int32_t>{1}) {
      EXPECT_TRUE(starter_->cancelable());
      EXPECT_EQ(starter_->match_type(), 11);
      EXPECT_EQ(starter_->map_id(), 12);
      EXPECT_EQ(starter_->server_port(), relay_.port());
      EXPECT_EQ(starter_->match_code(), "ROOM7");
    }
  }
}

// A private room's create or join ends the attempt once the room is known,
// without a connection; the waiting screen then enters the stored server.
// Refusals end with their code (30 to 32), a reply missing a key with 101.
TEST_F(MatchStarterTest, PrivateRoomsEndOnTheirReplyAndAreEnteredLater) {
  auto room_reply = [this](int32_t result, const char* without) {
    auto r = MsgPackMessage::createFail(result, std::nullopt);
    r->put("match_id", int64_t{43});
    r->put("server_id", 5);
    r->put("server_addr", std::string("127.0.0.1"));
    r->put("server_port", relay_.port());
    r->put("match_code", std::string("PRV9"));
    r->put("match_type", 7);
    r->put("map_id", 13);
    if (without != nullptr) r->remove(NetUtil::MakeHashCode(without));
    return r;
  };
  const struct {
    bool create;
    int32_t result;
    const char* without;
    int32_t ends_with;
  } cases[] = {
      {true, 1, nullptr, 1},  {false, 1, nullptr, 1},  {true, 30, nullptr, 30}, {false, 31, nullptr, 31},
      {false, 32, nullptr, 32}, {true, 1, "match_code", 101}, {false, 1, "map_id", 101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.create ? "create " : "join ") + std::to_string(c.result) +
                 (c.without != nullptr ? std::string(" without ") + c.without : std::string()));
    log_ = {};
    auto reply = room_reply(c.result, c.without);
    reply_ = [reply] { return reply; };
    const int connections = relay_.connections();
    if (c.create) {
      starter_->Start_PrivateMatch_CreateRoom(6, 13, 1001, &log_);
      EXPECT_EQ(requests_.back()->getLong("map_id"), 13);
    } else {
      starter_->Start_PrivateMatch_JoinRoom("PRV9", 1001, &log_);
      EXPECT_TRUE(requests_.back()->contains("match_code"));
    }
    EXPECT_EQ(log_.results, std::vector<int32_t>{c.ends_with});
    EXPECT_FALSE(starter_->is_active());
    Settle(3);
    EXPECT_EQ(relay_.connections(), connections) << "a room reply connects nowhere";
    if (c.ends_with != 1) continue;
    EXPECT_EQ(starter_->match_id(), 43);
    EXPECT_EQ(starter_->match_code(), "PRV9");
    EXPECT_EQ(starter_->match_type(), c.create ? 6 : 7);
    EXPECT_EQ(starter_->map_id(), 13);
    // The waiting screen enters the stored room.
    starter_->Start_PrivateMatch_EnterRoom(&log_);
    ASSERT_TRUE(RunUntil([&] { return starter_->step() == MatchStarter::Step_TryEnterRoom; }));
    Pass(0.55);
    ASSERT_TRUE(UntilReceived(TcpMessageID::EnterRoomReq, 1, connections));
    EXPECT_EQ(relay_.count(connections, TcpMessageID::LoginReq), 0);
    client_->Disconnect();
  }
}

}  // namespace
}  // namespace online_test
