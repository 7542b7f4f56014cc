// The match-server client against the loopback relay, on the engine's
// manual clock: connect results, stale reports, the pump, silence,
// heartbeats, ping answers, the request builders and the grant round trip.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "net/wire/LockstepMessages.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/client/TcpClient.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/match/RefMatchConfig.h"
#include "support/TcpLinkFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testing_support::LoopbackMatchRelay;

// Each test gets its own relay, client and disconnect counter, on a clock that moves only when the
// test moves it. The sockets still run in real time, so a test first waits for bytes to arrive and
// then decides how much engine time passes. Relay links are numbered from 0 in the order they were
// accepted.
class TcpClientTest : public testing_support::TcpLinkFixture {
 protected:
  TcpClientTest() {
    client_ = TcpClient::InitSingleton();
    client_->AddDisconnectHandler([this] { ++disconnects_; });
  }
  ~TcpClientTest() override {
    // Destroy only queues the object, so the queue is emptied here. The client goes while the
    // counter its handler writes to and the relay still exist.
    engine_.Destroy(client_->gameObject());
    engine_.DestroyQueuedNow();
  }

  // Connects to the relay and waits for the result.
  int ConnectClient(int port, const std::string& host = "127.0.0.1") {
    std::optional<int> result;
    // Read before connecting, so that the wait below sees this connection and not an earlier one.
    const int accepted = relay_.connections();
    // The 11 and 22 are the client id and session id; the builder test reads them back out of the
    // login request.
    client_->ConnectToServer(host, port, 11, 22, [&result](int r) { result = r; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    // The relay may see the connection after the client does.
    if (result == TcpClient::kResultSuccess && port == relay_.port()) {
      // Tests use connections() - 1 as the number of the newest link. Without this wait it could
      // still name the link before.
      EXPECT_TRUE(RunUntil([&] { return relay_.connections() > accepted; }));
    }
    // 0 means that no result came in time.
    return result.value_or(0);
  }
  // The sample tables: "net.timeout2" is read from them.
  static void SetUpTestSuite() {
    RefDataManager::Clear();
    RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")));
  }
  static void TearDownTestSuite() { RefDataManager::Clear(); }

  // Real time passes without frames; then one frame runs.
  void Silence(double seconds) {
    // The whole gap shows up in a single frame. Ticking through it would send heartbeats, and the
    // relay's answers would end the silence.
    clock_.Advance(seconds);
    engine_.Tick(0.001);
  }
  // Waits in real time for a received message to sit in the socket's read list. It runs no frame,
  // so nothing is dispatched yet and the caller chooses what takes the message out. False after 10
  // s or when there is no socket.
  bool RunUntilQueued() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client_->socket() != nullptr && !client_->socket()->HasReadList()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop also ends when the socket is gone, which is not a queued message.
    return client_->socket() != nullptr;
  }

  LoopbackMatchRelay relay_;
  TcpClient* client_ = nullptr;
  int disconnects_ = 0;
};

TEST_F(TcpClientTest, ConnectReportsSuccessRefusalAndNoAddress) {
  EXPECT_EQ(ConnectClient(relay_.port()), TcpClient::kResultSuccess);
  EXPECT_TRUE(client_->is_connected());
  EXPECT_EQ(disconnects_, 0);

  int closed_port = 0;
  {
    LoopbackMatchRelay gone;
    // The port was just in use and its listener ends with this block, so a connect to it is
    // refused.
    closed_port = gone.port();
  }
  // Refused while connecting: 80, and the link's loss is an event too.
  EXPECT_EQ(ConnectClient(closed_port), TcpClient::kResultDisconnected);
  // Exactly one: the live link from the first connect was replaced without an event, and only the
  // refused one counted.
  EXPECT_EQ(disconnects_, 1);
  EXPECT_FALSE(client_->is_connected());

  // The .invalid domain is reserved and does not resolve, so no socket is made and the count stays
  // at 1. The 80 here is a port, not the result code.
  EXPECT_EQ(ConnectClient(80, "no-such-host.invalid"), TcpClient::kResultConnectFail);
  EXPECT_EQ(client_->socket(), nullptr);
  EXPECT_EQ(disconnects_, 1);
}

TEST_F(TcpClientTest, AReplacedOrDroppedLinkReportsNothing) {
  std::vector<int> first, second;
  // Replaced while connecting: the first connect never reports.
  client_->ConnectToServer("127.0.0.1", relay_.port(), 1, 2, [&](int r) { first.push_back(r); });
  // No frame runs between the two calls, so the first connect has had no chance to report.
  client_->ConnectToServer("127.0.0.1", relay_.port(), 1, 2, [&](int r) { second.push_back(r); });
  ASSERT_TRUE(RunUntil([&] { return !second.empty(); }));
  // Gives a late report time to arrive; the checks for "nothing happened" mean little without it.
  Settle();
  // Replaced while connected: closed without an event.
  const int replaced = relay_.connections() - 1;
  // The replaced link's number is taken before this connect, which adds a link and moves
  // connections() - 1 on to the new one.
  ASSERT_EQ(ConnectClient(relay_.port()), 1);
  ASSERT_TRUE(RunUntil([&] { return relay_.ended(replaced); }));
  Settle();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<int>{1});
  EXPECT_EQ(disconnects_, 0);

  client_->Disconnect();
  // With no link left, a second Disconnect does nothing.
  client_->Disconnect();
  ASSERT_TRUE(RunUntil([&] { return relay_.ended(relay_.connections() - 1); }));
  Settle();
  EXPECT_EQ(disconnects_, 0);
  EXPECT_FALSE(client_->is_connected());
}

TEST_F(TcpClientTest, ThePeerDroppingTheLinkRaisesOneDisconnect) {
  ASSERT_EQ(ConnectClient(relay_.port()), 1);
  relay_.Close(0);
  ASSERT_TRUE(RunUntil([&] { return disconnects_ > 0; }));
  // More frames run after the first event, so a loss reported twice would be counted as 2.
  Settle();
  EXPECT_EQ(disconnects_, 1);
  EXPECT_EQ(client_->socket(), nullptr);
}

TEST_F(TcpClientTest, MessagesAreDispatchedByTheFrameAndByTheFixedStep) {
  ASSERT_EQ(ConnectClient(relay_.port()), 1);
  std::vector<int32_t> statuses;
  client_->AddHandler(TcpMessageID::MatchStatus, [&](const TcpMessage& m) {
    // The cast relies on the handler being registered under MatchStatus, the id of that message
    // type.
    statuses.push_back(static_cast<const MatchStatus&>(m).member_status_list.at(0).latency);
  });
  relay_.SendMatchStatus(0, {{0, 41, true}});
  // Waiting without frames matters here: a frame would dispatch the message before FixedUpdate is
  // called.
  ASSERT_TRUE(RunUntilQueued());
  client_->FixedUpdate();  // a step with no frame
  EXPECT_EQ(statuses, std::vector<int32_t>{41});
  relay_.SendMatchStatus(0, {{0, 42, true}});
  ASSERT_TRUE(RunUntilQueued());
  client_->Update();  // a frame with no step
  EXPECT_EQ(statuses, (std::vector<int32_t>{41, 42}));
}

TEST_F(TcpClientTest, SilenceBeyondTheLimitDropsTheLink) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    // Passed in one step after the setup, so time spent in the setup comes on top of it.
    double quiet;  // seconds that pass without a message
    bool dropped;
    float limit;
  };
  const Case cases[] = {
      // A server that accepts and never speaks does not hold the link.
      {"no message after connecting", [] {}, 31, true, 30},
      {"within the limit", [] {}, 29, false, 30},
      {"30 s after a message",
       [this] {
         // 20 s and then 29 s make 49 s since connecting, beyond the limit of 30, yet only 29 s
         // since the message, so the link stays.
         clock_.Advance(20);
         relay_.SendMatchStatus(relay_.connections() - 1, {});
         ASSERT_TRUE(RunUntilQueued());
         // This frame takes the message out of the queue before the silence begins.
         engine_.Tick(0.001);
       },
       29, false, 30},
      {"short limit", [this] { client_->setShortTimeout(); }, 10.5, true, 10},
      {"short limit, not yet", [this] { client_->setShortTimeout(); }, 9.5, false, 10},
      {"half a frame is no message",
       [this] {
         clock_.Advance(20);
         // Only the start of a frame arrives. The count runs on from the connect: 20 + 11 = 31 s,
         // over 30, so the link drops.
         relay_.SendRaw(relay_.connections() - 1, {0x05, 0x12});
         Settle(5);
       },
       11, true, 30},
  };
  const RefMatchConfig* row = RefMatchConfig::GetConfig("net.timeout2");
  ASSERT_NE(row, nullptr);
  const float old = row->value;
  // The short limit is read from this row. Set to 10, it lies between the two short cases, 9.5 s
  // and 10.5 s. The row is shared by the whole suite, so its old value is put back at the end.
  const_cast<RefMatchConfig*>(row)->value = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disconnects_ = 0;
    ASSERT_EQ(ConnectClient(relay_.port()), 1);
    c.setup();
    // The last case expects 30 after two cases had set 10, so a short limit must not carry over to
    // the next connection.
    EXPECT_EQ(client_->config_net_timeout(), c.limit);
    Silence(c.quiet);
    EXPECT_EQ(disconnects_, c.dropped ? 1 : 0);
    EXPECT_EQ(client_->is_connected(), !c.dropped);
    // Raises no event, so the next case starts from a clean count.
    client_->Disconnect();
  }
  const_cast<RefMatchConfig*>(row)->value = old;
}

TEST_F(TcpClientTest, HeartbeatAnswersKeepTheLinkAndAStalledServerLosesIt) {
  for (bool stall : {false, true}) {
    SCOPED_TRACE(stall);
    disconnects_ = 0;
    ASSERT_EQ(ConnectClient(relay_.port()), 1);
    const int member = relay_.connections() - 1;
    // A stalled relay still counts the heartbeats it receives, as the wait below needs, but sends
    // no answers.
    relay_.SetFaults(member, {.stall = stall});
    // 20 beats of 2 s make 40 s, well past the 30 s limit: a link without answers must drop inside
    // the loop, and one with answers must outlive it.
    for (int beat = 1; beat <= 20 && client_->is_connected(); ++beat) {
      for (int i = 0; i < 4; ++i) engine_.Tick(0.5);  // 2 s: one heartbeat
      // Once the link has dropped no further heartbeat comes, and the wait below would fail.
      if (!client_->is_connected()) break;
      ASSERT_TRUE(RunUntil([&] { return relay_.count(member, TcpMessageID::HeartBeatReq) >= beat; }));
      if (!stall) {
        // Engine time runs much faster than real time here, so the answer must have arrived before
        // the next 2 s are ticked away.
        ASSERT_TRUE(RunUntilQueued());
      }
    }
    EXPECT_EQ(client_->is_connected(), !stall);
    EXPECT_EQ(disconnects_, stall ? 1 : 0);
    client_->Disconnect();
  }
}

TEST_F(TcpClientTest, AReassignedSocketIsWatchedForSilenceAtOnce) {
  auto link = Connect(relay_.port());
  ASSERT_EQ(link->connects, 1);
  // This socket was connected outside the client and has brought no message. The silence must be
  // counted from the handover, not from a first message.
  client_->ReassignSocket(link->socket);
  Silence(31);
  EXPECT_EQ(disconnects_, 1);
  EXPECT_EQ(client_->socket(), nullptr);
}

TEST_F(TcpClientTest, HeartbeatsFollowScaledTime) {
  ASSERT_EQ(ConnectClient(relay_.port()), 1);
  auto run = [this](double real_seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so 1.0 s gives 60 frames even if the product
    // falls just short.
    for (int i = 0; i < static_cast<int>(real_seconds * 60 + 0.5); ++i) engine_.Tick(1.0 / 60.0);
    Settle(10);
  };
  engine_.time().setTimeScale(4);
  run(1.0);  // 4 s of game time: one heartbeat every 0.5 s of real time
  ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::HeartBeatReq) >= 2; }));
  // 4 s of game time at one heartbeat per 2 s gives 2; the equality also rules out a third.
  EXPECT_EQ(relay_.count(0, TcpMessageID::HeartBeatReq), 2);
  engine_.time().setTimeScale(0);
  // At scale 0 no game time passes, so no heartbeat falls due. The 3 s of real time stay far below
  // the silence limit.
  run(3.0);
  EXPECT_EQ(relay_.count(0, TcpMessageID::HeartBeatReq), 2);
}

TEST_F(TcpClientTest, AServerPingIsEchoedUnchanged) {
  ASSERT_EQ(ConnectClient(relay_.port()), 1);
  // Too large for 32 bits, so a shortened echo would show.
  const int64_t t = 1'700'000'000'123;
  relay_.SendPingReq(0, 3, t);
  ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::PingAck) == 1; }));
  for (const auto& f : relay_.received(0)) {
    // Heartbeats may be among the received frames.
    if (f.id != TcpMessageID::PingAck) continue;
    LoopbackMatchRelay::Reader r(f.body);
    EXPECT_EQ(r.Int(), 3);
    EXPECT_EQ(r.Long(), t);
    // Nothing may follow the two values in the body.
    EXPECT_TRUE(r.done());
  }
}

TEST_F(TcpClientTest, EveryBuilderPutsItsEntriesInOrder) {
  ASSERT_EQ(ConnectClient(relay_.port()), 1);
  struct Case {
    int id;
    std::function<void(TcpClient&)> build;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {1, [](TcpClient& c) { c.LoginReq(1, 7, 9); },
       {"client_id", "session_id", "match_type", "client_code_version", "refdata_revision"}},
      {6, [](TcpClient& c) { c.EnterRoomReq(1LL << 40, 3, 4, 5, 6, 7); },
       {"client_id", "match_id", "map_id", "hero_ref_id", "bot_hero_ref_id", "bot_id", "bot_difficulty",
        "session_id"}},
      {100, [](TcpClient& c) { c.WaitingRoomEnter(5, 7, 9); },
       {"session_id", "refdata_revision", "client_code_version", "user_id", "room_id"}},
      {110, [](TcpClient& c) { c.WaitingRoomLeave(5); }, {"session_id", "user_id", "room_id"}},
      {120, [](TcpClient& c) { c.WaitingRoomChangeHero(5, 8); }, {"session_id", "user_id", "room_id", "hero_id"}},
      {130, [](TcpClient& c) { c.WaitingRoomChangeStatus(5, 2); },
       {"session_id", "user_id", "room_id", "status_id"}},
      {140, [](TcpClient& c) { c.WaitingRoomStartMatch(5); }, {"session_id", "user_id", "room_id"}},
      {160, [](TcpClient& c) { c.WaitingRoomRematch(2, "code", 1LL << 35, 7, 9); },
       {"session_id", "refdata_revision", "client_code_version", "match_type", "user_id", "rematch_code",
        "rematch_end_time_tick"}},
  };
  // The requests go out in table order, which lets frame i be checked against case i below.
  for (const Case& c : cases) c.build(*client_);
  ASSERT_TRUE(RunUntil([&] { return relay_.received(0).size() >= std::size(cases); }));
  std::vector<LoopbackMatchRelay::Frame> frames;
  for (const auto& f : relay_.received(0)) {
    // Heartbeats can fall between the requests and would shift the indexes.
    if (f.id != TcpMessageID::HeartBeatReq) frames.push_back(f);
  }
  ASSERT_EQ(frames.size(), std::size(cases));
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(cases[i].id);
    ASSERT_EQ(frames[i].id, cases[i].id);
    TcpMapPacket p(frames[i].id);
    MsgPackReader reader(frames[i].body);
    p.Unpack(reader);
    ASSERT_NE(p.param_map(), nullptr);
    std::vector<int32_t> keys, expected;
    for (const auto& [k, v] : *p.param_map()) keys.push_back(k);
    // Keys travel as hashes of their names. The lists are compared as sequences, so the right keys
    // in another order fail too.
    for (const auto& name : cases[i].keys) expected.push_back(NetUtil::MakeHashCode(name));
    EXPECT_EQ(keys, expected);  // no "latencies" while no region is known
  }
  TcpMapPacket login(1), room(6), rematch(160);
  // Indexes into the table above: 0 is the login, 1 the room entry, 7 the rematch.
  MsgPackReader r1(frames[0].body), r6(frames[1].body), r160(frames[7].body);
  login.Unpack(r1);
  room.Unpack(r6);
  rematch.Unpack(r160);
  // LoginReq was not given the 11 and 22; the client kept them from ConnectToServer.
  EXPECT_EQ(login.get<int32_t>("client_id"), 11);
  EXPECT_EQ(login.get<int32_t>("session_id"), 22);
  // 1 << 40 does not fit in 32 bits, so this fails if the id is narrowed on the way.
  EXPECT_EQ(room.get<int64_t>("match_id"), 1LL << 40);
  EXPECT_EQ(rematch.get<int64_t>("rematch_end_time_tick"), 1LL << 35);
  EXPECT_EQ(rematch.get<std::string>("rematch_code"), "code");
}

TEST_F(TcpClientTest, AThrowingListenerIsLoggedAndDispatchGoesOn) {
  engine::LogCapture log;
  ASSERT_EQ(ConnectClient(relay_.port()), 1);
  std::vector<std::string> calls;
  client_->AddHandler(TcpMessageID::MatchStatus, [&](const TcpMessage&) {
    calls.push_back("first");
    throw std::runtime_error("boom");
  });
  client_->AddHandler(TcpMessageID::MatchStatus, [&](const TcpMessage&) { calls.push_back("second"); });
  relay_.SendMatchStatus(0, {});
  relay_.SendMatchStatus(0, {});
  // Two messages for two listeners make four calls: the throw stops neither the second listener
  // nor the next message.
  ASSERT_TRUE(RunUntil([&] { return calls.size() == 4; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "second"}));
  EXPECT_TRUE(log.Contains(LogLevel::kError, "boom"));
  EXPECT_TRUE(client_->is_connected());
}

TEST_F(TcpClientTest, AKeptCopyOfAMatchStartStaysWhileMoreArrive) {
  ASSERT_EQ(ConnectClient(relay_.port()), 1);
  std::optional<TcpMapPacket> kept;
  int seen = 0;
  client_->AddHandler(TcpMessageID::MatchStart, [&](const TcpMessage& m) {
    ++seen;
    // Stores a copy of the packet, not the reference the handler was given, which is not relied on
    // after the call.
    if (!kept) kept = static_cast<const TcpMapPacket&>(m);
  });
  for (int i = 0; i < 1001; ++i) {
    TcpMapPacket p(TcpMessageID::MatchStart);
    // Each packet has its own id, so if the kept copy shared its entries with a later packet, the
    // id would no longer be the first one's, 1 << 40.
    p.put("match_id", int64_t{(1LL << 40) + i});
    p.put("map_id", int32_t{i});
    relay_.SendMessage(0, p);
  }
  ASSERT_TRUE(RunUntil([&] { return seen == 1001; }));
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->get<int64_t>("match_id"), 1LL << 40);
  EXPECT_EQ(kept->get<int32_t>("map_id"), 0);
}

// A plain socket beside the client: what the relay grants must be the same
// bytes for both, with each one's inputs.
class PlainPeer {
 public:
  explicit PlainPeer(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("connect");
  }
  ~PlainPeer() { ::close(fd_); }
  // With MSG_NOSIGNAL, sending on a closed link returns an error instead of ending the test
  // program with SIGPIPE.
  void Send(const Bytes& b) { (void)::send(fd_, b.data(), b.size(), MSG_NOSIGNAL); }
  // Returns at least n bytes, or fewer after 10 s or when the link ends. It can return more, since
  // one recv takes up to 4096 bytes, so comparing the result for equality also catches surplus
  // bytes.
  Bytes Read(size_t n) {
    Bytes out;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (out.size() < n && std::chrono::steady_clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      // The short 20 ms wait lets the loop check its deadline even when nothing arrives.
      if (::poll(&p, 1, 20) <= 0) continue;
      uint8_t buf[4096];
      ssize_t got = ::recv(fd_, buf, sizeof buf, 0);
      if (got <= 0) break;
      out.insert(out.end(), buf, buf + got);
    }
    return out;
  }

 private:
  int fd_ = -1;
};

TEST_F(TcpClientTest, TheRelayGrantsEachMemberTheOthersInputsAtOneFrame) {
  ASSERT_EQ(ConnectClient(relay_.port()), 1);
  // Connected second, so the peer is member 1 and the client member 0.
  PlainPeer peer(relay_.port());
  ASSERT_TRUE(RunUntil([&] { return relay_.connections() == 2; }));

  std::optional<std::vector<SyncFrameMember>> granted;
  int granted_frame = 0;
  client_->AddHandler(TcpMessageID::SyncAck, [&](const TcpMessage& m) {
    const auto& ack = static_cast<const SyncAck&>(m);
    granted_frame = ack.frame;
    // Copied out, because the checks run after the handler has returned.
    granted = ack.members;
  });
  auto* req = static_cast<SyncReq*>(TcpMessageFactory::Pop(TcpMessageID::SyncReq));
  req->member_id = 0;
  PlayEvent spawn;
  spawn.type = 1;
  // The mask marks which parameters are set, here the float and the vector; 4 | 2 is the 6 in the
  // expected event below.
  spawn.data_mask = 4 | 2;
  spawn.param_f = 1.5f;
  spawn.param_v = IntVector2(3, 7);
  req->event_list.push_back(spawn);
  client_->SyncReq(req);
  // The peer's SyncReq, framed by hand: member 1, one event (type 12, mask 1, 99).
  peer.Send({0x06, 0x09, 0x01, 0x91, 0xcc, 0xc1, 0x63});
  ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::SyncReq) == 1; }));
  // Both requests must have reached the relay before its tick, or one member's input would miss
  // the grant for frame 1.
  ASSERT_TRUE(RunUntil([&] { return relay_.count(1, TcpMessageID::SyncReq) == 1; }));
  relay_.Tick();

  std::map<int, std::vector<LoopbackMatchRelay::Event>> expected;
  expected[0] = {{1, 6, 0, 1.5f, 3, 7, 0, 0}};
  expected[1] = {{12, 1, 99, 0, 0, 0, 0, 0}};
  Bytes body = LoopbackMatchRelay::EncodeSyncAck(1, expected);
  // The length prefix counts the message id byte as well as the body, hence the + 1.
  Bytes frame = LoopbackMatchRelay::Compact(static_cast<int>(body.size() + 1));
  frame.push_back(0x0a);
  frame.insert(frame.end(), body.begin(), body.end());
  EXPECT_EQ(peer.Read(frame.size()), frame);

  ASSERT_TRUE(RunUntil([&] { return granted.has_value(); }));
  EXPECT_EQ(granted_frame, 1);
  // The grant holds both members, so the client also gets its own input back, as entry 0.
  ASSERT_EQ(granted->size(), 2u);
  for (const SyncFrameMember& m : *granted) {
    ASSERT_EQ(m.frame_list.size(), 1u);
    EXPECT_EQ(m.frame_list[0].frame, 1);
    ASSERT_EQ(m.frame_list[0].event_list.size(), 1u);
  }
  // The whole event is compared, so the mask, float and vector must all survive the trip to the
  // relay and back.
  EXPECT_EQ((*granted)[0].frame_list[0].event_list[0], spawn);
  EXPECT_EQ((*granted)[1].frame_list[0].event_list[0].type, 12);
  EXPECT_EQ((*granted)[1].frame_list[0].event_list[0].param_i, 99);
}

}  // namespace
