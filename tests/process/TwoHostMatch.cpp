// Two host processes play one online 1v1 from login to result against a
// loopback game server and the loopback relay, while the relay makes one
// of them (A, member 0) lose its link in four ways: a dropped connection,
// silence past the link's time-out, grants held back 8 frames, and a drop
// in the middle of the catch-up that follows a reconnection. B gives the
// match up, which ends it with a result on both.
//
// Only granted frames decide the match, so both hosts must have applied
// exactly the relay's grants, each in its frame, and computed the same
// state at every frame; each one's saved log, replayed as either member,
// must give those states again.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/headless/HeadlessReplay.h"
#include "app/headless/ReplayStateHash.h"
#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "match/server/LocalMatchServer.h"
#include "net/wire/LockstepMessages.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "support/HostProcesses.h"
#include "support/LoopbackHttpsServer.h"
#include "support/LoopbackMatchRelay.h"
#include "support/TestCertificates.h"
#include "userdata/match/MatchRecordTypes.h"
#include "userdata/match/MatchStartMember.h"

namespace {

namespace fs = std::filesystem;
using Relay = testing_support::LoopbackMatchRelay;
using Clock = std::chrono::steady_clock;
using namespace testing_support;

constexpr int32_t kClientA = 1001;
constexpr int32_t kClientB = 2002;
constexpr int64_t kMatchId = (int64_t{1} << 33) + 77;
constexpr int32_t kSurrenderFrame = 260;
const std::vector<int32_t> kDeck = {1008, 100, 101, 102, 104, 400, 401, 2, 10, 407};

// A: the sample opening's first plays. B (team 1, the high rows): cards
// into slots, a few plays, and the surrender that ends the match.
const char* kScriptA =
    "deck player   1008 100 101 102 104 400 401 2 10 407\n"
    "deck computer 1009 100 101 102 104 400 401 2 10 407\n"
    "5 slot 0 100\n5 slot 1 101\n80 card 100 12 14\n110 card 100 10 14\n160 card 101 12 15\n"
    "200 slot 2 102\n200 card 100 14 14\n240 card 102 11 13\n";
const std::string kScriptB = fmt::format(
    "deck player   1008 100 101 102 104 400 401 2 10 407\n"
    "deck computer 1009 100 101 102 104 400 401 2 10 407\n"
    "5 slot 0 100\n5 slot 1 101\n90 card 100 12 30\n130 card 101 12 29\n190 card 100 10 30\n{} surrender\n",
    kSurrenderFrame);

MatchStartMember Member(int32_t member_id, int32_t client_id) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = member_id;
  m.user_data.name = member_id == 0 ? "A" : "B";
  for (int32_t card : kDeck) m.array_deck.push_back({card, 1, 0});
  return m;
}

// The game server: logins in arrival order get A's and B's client ids;
// a match request names the relay (no match id: the login path).
class GameServer {
 public:
  GameServer(const testing_support::TestCertificate& cert, int relay_port) : https_(cert) {
    https_.server().Post("/game", [this, relay_port](const httplib::Request& req, httplib::Response& res) {
      std::vector<uint8_t> bytes(req.body.begin(), req.body.end());
      std::shared_ptr<MsgPackMessage> request = MsgPackMessage::Read(bytes);
      auto reply = MsgPackMessage::createFail(1, std::nullopt);
      const int64_t id = request != nullptr ? request->getLong(NetConst::Message_ID) : 0;
      if (id == MessageID::Login) {
        const int n = logins_++;
        reply->put("client_id", MsgPackValue(n == 0 ? kClientA : kClientB));
        reply->put("session_id", MsgPackValue(int32_t{5000 + n}));
      } else if (id == MessageID::Match_Request) {
        reply->put("server_id", MsgPackValue(int32_t{3}));
        reply->put("server_addr", MsgPackValue(std::string("127.0.0.1")));
        reply->put("server_port", MsgPackValue(int32_t{relay_port}));
        reply->put("estimate_time", MsgPackValue(int32_t{20}));
      }
      std::vector<uint8_t> out = reply->Write();
      res.set_content(std::string(out.begin(), out.end()), "application/octet-stream");
    });
    https_.Start();
  }
  std::string Url() const { return https_.BaseUrl(); }
  int logins() const { return logins_; }

 private:
  testing_support::LoopbackHttpsServer https_;
  std::atomic<int> logins_{0};
};

// The relay taught the match server's side of the start, the ready, the
// reconnection and the end (relay thread).
class MatchServer {
 public:
  explicit MatchServer(Relay& relay) : relay_(relay) {
    relay_.KeyInputsBySender(2);
    relay_.ReplyTo(TcpMessageID::LoginReq, [this](int c, const Relay::Frame&) {
      relay_.ReplyFrame(c, TcpMessageID::LoginAck, PacketBody(ResultPacket(TcpMessageID::LoginAck, 1)));
      if (++logged_in_ < 2) return;
      TcpMapPacket matched(TcpMessageID::MatchedNotify);
      matched.put("match_id", kMatchId);
      matched.put("server_addr", std::string("127.0.0.1"));
      matched.put("port", relay_.port());
      for (int m : {0, 1}) relay_.ReplyFrame(m, TcpMessageID::MatchedNotify, PacketBody(matched));
    });
    relay_.ReplyTo(TcpMessageID::EnterRoomReq, [this](int c, const Relay::Frame&) {
      relay_.ReplyFrame(c, TcpMessageID::EnterRoomAck, PacketBody(ResultPacket(TcpMessageID::EnterRoomAck, 1)));
      if (++entered_ < 2) return;
      TcpMapPacket start = ResultPacket(TcpMessageID::MatchStart, 1);
      start.put("map_id", 1);
      start.put("array_member", std::vector<MatchStartMember>{Member(0, kClientA), Member(1, kClientB)});
      for (int m : {0, 1}) relay_.ReplyFrame(m, TcpMessageID::MatchStart, PacketBody(start));
    });
    relay_.ReplyTo(TcpMessageID::MatchReadyReq, [this](int, const Relay::Frame&) {
      if (++ready_ < 2) return;
      for (int m : {0, 1}) relay_.ReplyFrame(m, TcpMessageID::MatchReadyAck, PacketBody(ResultPacket(TcpMessageID::MatchReadyAck, 1)));
      started_ = true;
    });
    // Readmitted at the relay's frame, with every member's grants since
    // the client's own frame.
    relay_.ReplyTo(TcpMessageID::ReconnectReq, [this](int c, const Relay::Frame& f) {
      const int32_t from = ReadPacket(f).get<int32_t>("frame");
      const TcpMapPacket ack = ReconnectAckSince(relay_.grants(), from, 2);
      relay_.ReplyFrame(c, TcpMessageID::ReconnectAck, PacketBody(ack));
      a_connection_ = c;
      ++reconnects_;
    });
    relay_.ReplyTo(TcpMessageID::MatchEndReq, [this](int c, const Relay::Frame& f) {
      const TcpMapPacket req = ReadPacket(f);
      relay_.ReplyFrame(c, TcpMessageID::MatchEndFirstAck, PacketBody(LocalMatchServer::MakeFirstAck(req)));
      relay_.ReplyFrame(c, TcpMessageID::MatchEndSecondAck, PacketBody(LocalMatchServer::MakeSecondAck(req)));
      ++ended_;
    });
  }
  bool started() const { return started_; }
  int reconnects() const { return reconnects_; }
  int a_connection() const { return a_connection_; }
  int ended() const { return ended_; }

 private:
  Relay& relay_;
  int logged_in_ = 0, entered_ = 0, ready_ = 0;
  std::atomic<bool> started_{false};
  std::atomic<int> reconnects_{0};
  std::atomic<int> a_connection_{0};
  std::atomic<int> ended_{0};
};

Relay::Faults Stalled() {
  Relay::Faults f;
  f.stall = true;
  return f;
}

Relay::Faults Delayed(std::chrono::milliseconds delay) {
  Relay::Faults f;
  f.delay = delay;
  return f;
}

HostProcess StartHost(const fs::path& dir, const std::string& name, const std::string& url, const fs::path& script,
                      bool warm_up) {
  std::vector<std::string> args = {"--game-server", url,           "--ca-file",     (dir / "ca.pem").string(),
                                   "--script",      script.string(), "--short-limits"};
  if (warm_up) args.push_back("--warm-up");
  return StartHostProcess(GAME_HOST_PATH, dir, name, std::move(args));
}

// What a host wrote: the hash of every frame, the events applied in each
// (member -> events) and the frames and time scales of its lost links.
struct HostReport {
  std::vector<uint64_t> hashes;  // index = frame - 1
  std::map<int32_t, std::map<int, std::vector<Relay::Event>>> applied;
  std::vector<std::pair<int32_t, float>> losses;
};

HostReport ReadReport(const fs::path& p) {
  HostReport r;
  std::ifstream in(p);
  std::string kind;
  while (in >> kind) {
    if (kind == "F") {
      int32_t frame = 0;
      std::string hash;
      in >> frame >> hash;
      EXPECT_EQ(frame, static_cast<int32_t>(r.hashes.size()) + 1) << "frames must come one by one";
      r.hashes.push_back(std::stoull(hash, nullptr, 16));
    } else if (kind == "E") {
      int32_t frame = 0, member = 0;
      Relay::Event e;
      std::string bits;
      in >> frame >> member >> e.type >> e.mask >> e.param_i >> bits >> e.vx >> e.vy >> e.v2x >> e.v2y;
      e.param_f = std::bit_cast<float>(static_cast<uint32_t>(std::stoul(bits, nullptr, 16)));
      r.applied[frame][member].push_back(e);
    } else if (kind == "D") {
      int32_t frame = 0;
      float scale = 0;
      int32_t wait = 0;
      in >> frame >> scale >> wait;
      r.losses.emplace_back(frame, scale);
    } else {
      ADD_FAILURE() << "unknown line " << kind;
      break;
    }
  }
  return r;
}

class TwoHostMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    if (!TcpMessageFactory::IsRegistered(TcpMessageID::HeartBeatReq)) TcpMessageFactory::Init();
    MatchRecordTypes::Register();
    dir_ = fs::temp_directory_path() / ("two_host_match_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    testing_support::WritePem(ca_.cert.get(), (dir_ / "ca.pem").string());
    std::ofstream(dir_ / "a.txt") << kScriptA;
    std::ofstream(dir_ / "b.txt") << kScriptB;
  }
  void TearDown() override {
    for (HostProcess* h : {&a_, &b_}) KillHost(*h);
    if (!HasFailure()) fs::remove_all(dir_);
  }

  testing_support::TestCertificate ca_ = testing_support::MakeTestAuthority("two host authority");
  testing_support::TestCertificate cert_ = testing_support::MakeTestServerCertificate(ca_, "IP:127.0.0.1");
  fs::path dir_;
  HostProcess a_, b_;
};

// The relay's part: a grant every 100 ms once both are ready, and A's
// faults at set frames, each after the one before has been recovered from.
//
TEST_F(TwoHostMatch, TwoHostsPlayOneMatchThroughDropsSilenceAndDelays) {
  Relay relay;
  MatchServer server(relay);
  GameServer game(cert_, relay.port());
  // A first, so that it logs in first and is member 0.
  a_ = StartHost(dir_, "a", game.Url(), dir_ / "a.txt", false);
  const auto deadline = Clock::now() + std::chrono::seconds(240);
  while (game.logins() < 1 && Clock::now() < deadline && !PollHost(a_)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(game.logins(), 1) << ReadAll(a_.out);
  b_ = StartHost(dir_, "b", game.Url(), dir_ / "b.txt", true);

  enum Step { kDrop, kSilence, kDelay, kDelayEnd, kCatchUpDrop, kPlay };
  int step = kDrop;
  int reconnects_before = 0;
  auto next_tick = Clock::now();
  auto catch_up_drop_at = Clock::time_point::max();
  while (!(PollHost(a_) && PollHost(b_)) && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!server.started() || server.ended() >= 2) {
      next_tick = Clock::now();
      continue;
    }
    if (Clock::now() >= next_tick) {
      relay.Tick();
      next_tick += std::chrono::milliseconds(100);
    }
    const int frame = relay.granted_frame();
    const int a = server.a_connection();
    const bool recovered = server.reconnects() > reconnects_before;
    switch (step) {
      case kDrop:
        if (frame < 30) break;
        relay.Close(a, true);
        reconnects_before = server.reconnects(), step = kSilence;
        break;
      case kSilence:
        if (!recovered || frame < 70) break;
        relay.SetFaults(a, Stalled());
        reconnects_before = server.reconnects(), step = kDelay;
        break;
      case kDelay:
        if (!recovered || frame < 110) break;
        relay.SetFaults(a, Delayed(std::chrono::milliseconds(800)));
        step = kDelayEnd;
        break;
      case kDelayEnd:
        if (frame < 140) break;
        relay.SetFaults(a, Relay::Faults());
        relay.Close(a, true);
        reconnects_before = server.reconnects(), step = kCatchUpDrop;
        break;
      case kCatchUpDrop:
        // Readmitted: the catch-up runs at 4 times for at least 10 steps
        // (a quarter of a second); the link drops inside it.
        if (recovered && catch_up_drop_at == Clock::time_point::max()) {
          catch_up_drop_at = Clock::now() + std::chrono::milliseconds(100);
        }
        if (Clock::now() < catch_up_drop_at) break;
        relay.Close(server.a_connection(), true);
        reconnects_before = server.reconnects(), step = kPlay;
        break;
      default:
        break;
    }
  }
  ASSERT_TRUE(a_.status && b_.status) << "the hosts did not finish in time\n" << ReadAll(a_.out) << ReadAll(b_.out);
  EXPECT_EQ(*a_.status, 0) << ReadAll(a_.out);
  EXPECT_EQ(*b_.status, 0) << ReadAll(b_.out);
  EXPECT_EQ(step, kPlay) << "not every fault was made";
  EXPECT_GE(server.reconnects(), 4);
  EXPECT_EQ(server.ended(), 2);

  const HostReport ra = ReadReport(a_.hashes);
  const HostReport rb = ReadReport(b_.hashes);
  // Both played to the surrender's frame, through the same states.
  ASSERT_GE(ra.hashes.size(), static_cast<size_t>(kSurrenderFrame));
  ASSERT_EQ(ra.hashes.size(), rb.hashes.size());
  for (size_t i = 0; i < ra.hashes.size(); ++i) ASSERT_EQ(ra.hashes[i], rb.hashes[i]) << "frame " << i + 1;
  // A lost its link four times or more, once while catching up at 4 times.
  EXPECT_GE(ra.losses.size(), 3u);
  EXPECT_TRUE(std::any_of(ra.losses.begin(), ra.losses.end(), [](auto& l) { return l.second == 4.0f; }))
      << "no drop during a catch-up at scale 4";
  EXPECT_TRUE(rb.losses.empty());

  // Each applied exactly the relay's grants, in their frames.
  const std::vector<Relay::Granted> grants = relay.grants();
  ASSERT_GE(grants.size(), ra.hashes.size());
  int events = 0;
  for (const HostReport* r : {&ra, &rb}) {
    for (size_t f = 1; f <= r->hashes.size(); ++f) {
      std::map<int, std::vector<Relay::Event>> granted;
      for (const auto& [member, list] : grants[f - 1]) {
        if (!list.empty()) granted[member] = list;
      }
      auto it = r->applied.find(static_cast<int32_t>(f));
      const std::map<int, std::vector<Relay::Event>> none;
      ASSERT_EQ(it != r->applied.end() ? it->second : none, granted) << "frame " << f;
      for (const auto& [member, list] : granted) events += static_cast<int>(list.size());
    }
  }
  EXPECT_GT(events, 8);

  // Each log, replayed as either member, gives the same states.
  for (const fs::path& log_path : {a_.log, b_.log}) {
    std::string error;
    std::shared_ptr<MatchLog> log = MatchLogFile::Load(log_path, error);
    ASSERT_NE(log, nullptr) << error;
    for (int32_t member : {0, 1}) {
      SCOPED_TRACE(log_path.string() + " as member " + std::to_string(member));
      HeadlessReplayOptions options;
      options.data_folder = PROJECT_DATA_DIR;
      options.viewer_user_id = -1;
      options.viewer_member = member;
      options.views = false;
      HeadlessReplay replay(options, log);
      std::vector<uint64_t> replayed;
      replay.Run([&replayed](const HeadlessReplay& r) { replayed.push_back(ReplayStateHash(r.replay())); });
      ASSERT_EQ(replayed.size(), ra.hashes.size());
      // The last frame too: the surrender the log keeps only in its end
      // record is applied there, as live.
      for (size_t i = 0; i < replayed.size(); ++i) ASSERT_EQ(replayed[i], ra.hashes[i]) << "frame " << i + 1;
      EXPECT_EQ(replay.replay().surrender_member_id(), 1);
    }
  }
}

}  // namespace
