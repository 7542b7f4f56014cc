// The online host against a loopback game server and the loopback relay:
// the login reply's ids are read as ints or the login fails naming the key,
// and a server that keeps the link alive but never answers a step ends the
// run at that step's deadline, naming the answer, long before the run limit.

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/headless/OnlineHostMatch.h"
#include "app/scripted/MatchScript.h"
#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "match/server/LocalMatchServer.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "support/LoopbackHttpsServer.h"
#include "support/LoopbackMatchRelay.h"
#include "support/SampleMatchFixture.h"
#include "support/TestCertificates.h"
#include "userdata/match/MatchRecordTypes.h"

namespace {

namespace fs = std::filesystem;
using Relay = testing_support::LoopbackMatchRelay;
using Phase = OnlineHostMatch::Phase;

constexpr int32_t kClient = 1001;
const char* kScript =
    "deck player   1008 100 101 102 104 400 401 2 10 407\n"
    "deck computer 1009 100 101 102 104 400 401 2 10 407\n"
    "5 surrender\n";
// Six seconds of grants (one each 100 ms) before the surrender.
const char* kLongerScript =
    "deck player   1008 100 101 102 104 400 401 2 10 407\n"
    "deck computer 1009 100 101 102 104 400 401 2 10 407\n"
    "60 surrender\n";

std::vector<uint8_t> Body(const TcpMessage& m) {
  msgpack::sbuffer b;
  MsgPackWriter w(b);
  m.Pack(w);
  return std::vector<uint8_t>(b.data(), b.data() + b.size());
}

TcpMapPacket Result(int32_t id, int32_t result) {
  TcpMapPacket p(id);
  p.put("result", result);
  return p;
}

TcpMapPacket Read(const Relay::Frame& f) {
  std::vector<uint8_t> payload = Relay::Compact(f.id);
  payload.insert(payload.end(), f.body.begin(), f.body.end());
  TcpMessage* m = TcpMessageFactory::ParseMessage(payload, 0, static_cast<int>(payload.size()));
  if (m == nullptr) throw std::runtime_error("unreadable map packet");
  TcpMapPacket out = *static_cast<TcpMapPacket*>(m);
  TcpMessageFactory::Push(m);
  return out;
}

void Replace(MsgPackMessage& reply, std::string_view key, MsgPackValue value) {
  reply.remove(Util::MakeHashCode(key));
  reply.put(key, std::move(value));
}

class OnlineHostAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TcpMessageFactory::IsRegistered(TcpMessageID::HeartBeatReq)) TcpMessageFactory::Init();
    MatchRecordTypes::Register();
    dir_ = fs::temp_directory_path() / ("online_host_answers_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    testing_support::WritePem(ca_.cert.get(), (dir_ / "ca.pem").string());
    https_.server().Post("/game", [this](const httplib::Request& req, httplib::Response& res) {
      std::vector<uint8_t> bytes(req.body.begin(), req.body.end());
      std::shared_ptr<MsgPackMessage> request = MsgPackMessage::Read(bytes);
      auto reply = MsgPackMessage::createFail(1, std::nullopt);
      const int64_t id = request != nullptr ? request->getLong(NetConst::Message_ID) : 0;
      if (id == MessageID::Login) {
        reply->put("client_id", MsgPackValue(kClient));
        reply->put("session_id", MsgPackValue(int32_t{5000}));
        if (login_reply_) login_reply_(*reply);
      } else if (id == MessageID::Match_Request) {
        reply->put("server_id", MsgPackValue(int32_t{3}));
        reply->put("server_addr", MsgPackValue(std::string("127.0.0.1")));
        reply->put("server_port", MsgPackValue(int32_t{relay_->port()}));
        reply->put("estimate_time", MsgPackValue(int32_t{20}));
      }
      std::vector<uint8_t> out = reply->Write();
      res.set_content(std::string(out.begin(), out.end()), "application/octet-stream");
    });
    https_.Start();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The match server's side, each answer unless switched off: the login,
  // the room, the start record (the opponent scripted on the relay), the
  // ready and the two end answers.
  void TeachRelay() {
    relay_->KeyInputsBySender(2);
    relay_->ReplyTo(TcpMessageID::LoginReq, [this](int c, const Relay::Frame&) {
      if (!answer_login_) return;
      relay_->ReplyFrame(c, TcpMessageID::LoginAck, Body(Result(TcpMessageID::LoginAck, 1)));
      TcpMapPacket matched(TcpMessageID::MatchedNotify);
      matched.put("match_id", int64_t{77});
      matched.put("server_addr", std::string("127.0.0.1"));
      matched.put("port", relay_->port());
      relay_->ReplyFrame(c, TcpMessageID::MatchedNotify, Body(matched));
    });
    relay_->ReplyTo(TcpMessageID::EnterRoomReq, [this](int c, const Relay::Frame&) {
      relay_->ReplyFrame(c, TcpMessageID::EnterRoomAck, Body(Result(TcpMessageID::EnterRoomAck, 1)));
      TcpMapPacket start = Result(TcpMessageID::MatchStart, 1);
      start.put("map_id", 1);
      start.put("array_member", std::vector<MatchStartMember>{testing_support::Member(0, kClient, 0, 1008),
                                                              testing_support::Member(1, 2002, 1, 1009)});
      relay_->ReplyFrame(c, TcpMessageID::MatchStart, Body(start));
    });
    relay_->ReplyTo(TcpMessageID::MatchReadyReq, [this](int c, const Relay::Frame&) {
      ready_member_ = c;
      if (ready_after_frame_ == 0) {
        relay_->ReplyFrame(c, TcpMessageID::MatchReadyAck, Body(Result(TcpMessageID::MatchReadyAck, 1)));
      }
    });
    relay_->ReplyTo(TcpMessageID::MatchEndReq, [this](int c, const Relay::Frame& f) {
      ++end_requests_;
      if (!answer_end_) return;
      const TcpMapPacket req = Read(f);
      relay_->ReplyFrame(c, TcpMessageID::MatchEndFirstAck, Body(LocalMatchServer::MakeFirstAck(req)));
      relay_->ReplyFrame(c, TcpMessageID::MatchEndSecondAck, Body(LocalMatchServer::MakeSecondAck(req)));
    });
  }

  // One run of the host; its phase at the end, the failure in `failure`.
  Phase Play(std::string& failure, double& seconds, bool grants = true, const char* script = kScript,
             double deadline = 1.0) {
    // A relay of its own per run: its members are its connections.
    relay_ = std::make_unique<Relay>(Relay::Mode::kMatch, grants);
    ready_member_ = -1;
    TeachRelay();
    OnlineHostOptions options;
    options.data_folder = PROJECT_DATA_DIR;
    options.game_server = https_.BaseUrl();
    options.ca_file = (dir_ / "ca.pem").string();
    options.short_limits = true;
    options.time_limit = 60.0;
    options.answer_deadline = deadline;
    const auto begin = std::chrono::steady_clock::now();
    OnlineHostMatch match(options, ParseMatchScript(script));
    bool ready_sent = false;
    match.Run([&](const OnlineHostMatch& host) {
      if (ready_after_frame_ > 0 && !ready_sent && host.frame() >= ready_after_frame_ && ready_member_ >= 0) {
        ready_sent = true;
        relay_->SendFrame(ready_member_, TcpMessageID::MatchReadyAck, Body(Result(TcpMessageID::MatchReadyAck, 1)));
      }
    });
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    failure = match.failure();
    return match.phase();
  }

  testing_support::TestCertificate ca_ = testing_support::MakeTestAuthority("online host authority");
  testing_support::TestCertificate cert_ = testing_support::MakeTestServerCertificate(ca_, "IP:127.0.0.1");
  fs::path dir_;
  std::unique_ptr<Relay> relay_;
  testing_support::LoopbackHttpsServer https_{cert_};
  std::function<void(MsgPackMessage&)> login_reply_;
  std::atomic<bool> answer_login_{true};
  std::atomic<bool> answer_end_{true};
  std::atomic<int> end_requests_{0};
  // The frame after which the ready answer comes: 0 at once, -1 never.
  std::atomic<int> ready_after_frame_{0};
  std::atomic<int> ready_member_{-1};
};

// The ids are ints: missing, text or wider than 32 bits fails the login
// there, naming the key; so does a client id that is no player's.
TEST_F(OnlineHostAnswersTest, TheLoginReplysIdsAreCheckedWhereTheyAreRead) {
  answer_login_ = false;  // no case gets as far as the match server
  const struct {
    const char* name;
    std::function<void(MsgPackMessage&)> edit;
    const char* failure;
  } cases[] = {
      {"no client id", [](MsgPackMessage& r) { r.remove(Util::MakeHashCode("client_id")); }, "has no readable \"client_id\""},
      {"client id as text", [](MsgPackMessage& r) { Replace(r, "client_id", MsgPackValue(std::string("1001"))); },
       "has no readable \"client_id\""},
      {"client id 0", [](MsgPackMessage& r) { Replace(r, "client_id", MsgPackValue(int32_t{0})); },
       "\"client_id\" 0 is not a player's"},
      {"client id -1", [](MsgPackMessage& r) { Replace(r, "client_id", MsgPackValue(int32_t{-1})); },
       "\"client_id\" -1 is not a player's"},
      {"no session id", [](MsgPackMessage& r) { r.remove(Util::MakeHashCode("session_id")); }, "has no readable \"session_id\""},
      {"64-bit session id", [](MsgPackMessage& r) { Replace(r, "session_id", MsgPackValue(int64_t{1} << 40)); },
       "has no readable \"session_id\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    login_reply_ = c.edit;
    std::string failure;
    double seconds = 0;
    EXPECT_EQ(Play(failure, seconds), Phase::kFailed);
    EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
  }
}

// A match server that acknowledges heartbeats but not the login, or not the
// end of the match, ends the run at the deadline of that answer; with every
// answer the same run ends with the match's result.
TEST_F(OnlineHostAnswersTest, AnUnansweredStepEndsTheRunAtItsDeadline) {
  std::string failure;
  double seconds = 0;
  ASSERT_EQ(Play(failure, seconds), Phase::kDone) << failure;

  answer_end_ = false;
  EXPECT_EQ(Play(failure, seconds), Phase::kFailed);
  EXPECT_GE(end_requests_.load(), 2);
  EXPECT_NE(failure.find("the match server's end answers did not come in 1 s"), std::string::npos) << failure;
  EXPECT_LT(seconds, 30.0);

  answer_login_ = false;
  EXPECT_EQ(Play(failure, seconds), Phase::kFailed);
  EXPECT_NE(failure.find("the match server's login answer did not come in 1 s"), std::string::npos) << failure;
  EXPECT_LT(seconds, 30.0);
}

// The match plays on its frames, not on the ready answer: granted frames
// with the answer late (after frame 40) or never still play the match to its
// end, past the answer's deadline (3 s); without any grant the answer is
// awaited and its deadline ends the run.
TEST_F(OnlineHostAnswersTest, TheReadyAnswersDeadlineHoldsOnlyUntilFramesAreGranted) {
  std::string failure;
  double seconds = 0;
  for (int after : {40, -1}) {
    SCOPED_TRACE(after);
    ready_after_frame_ = after;
    EXPECT_EQ(Play(failure, seconds, true, kLongerScript, 3.0), Phase::kDone) << failure;
    EXPECT_GT(seconds, 4.0);  // well past the answer's deadline
  }
  ready_after_frame_ = -1;
  EXPECT_EQ(Play(failure, seconds, false, kLongerScript, 3.0), Phase::kFailed);
  EXPECT_NE(failure.find("the match server's ready answer did not come in 3 s"), std::string::npos) << failure;
}

}  // namespace
