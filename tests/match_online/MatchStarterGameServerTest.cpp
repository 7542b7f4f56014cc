// The match start against a loopback game server through the client's own
// HTTP job (no stubbed transport) and the loopback relay: the match reply
// with and without a match id, the private rooms' refusals, a reply missing
// what the starter reads, and replies that come late: after the call's
// time-out, and late but inside it.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "match/online/MatchStarter.h"
#include "match/online/MatchStarterListener.h"
#include "match_online/OnlineFixture.h"
#include "net/http/HttpSettings.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/NetUtil.h"
#include "net/http/ServerConfig.h"
#include "net/tcp/TcpMessageID.h"
#include "net/client/HttpClient.h"
#include "net_client/ClientFixture.h"
#include "support/LoopbackGameServer.h"
#include "userdata/LocalPref.h"

namespace online_test {
namespace {

using namespace std::chrono_literals;

struct Results : MatchStarterListener {
  std::vector<int32_t> results;
  int request_acks = 0;
  void RequestMatchAck() override { ++request_acks; }
  void OnConnectedToBattleServer() override {}
  void OnChangeStep(int32_t) override {}
  void MatchStarterCallback(int32_t result) override { results.push_back(result); }
  void MatchCancelable(bool) override {}
};

class MatchStarterGameServerTest : public OnlineFixture {
 protected:
  MatchStarterGameServerTest() {
    saved_settings_ = HttpSettings::current();
    ServerConfig::current() = ServerConfig{};
    ServerConfig::current().server_url = game_.BaseUrl();
    LocalPref::InitSingleton(*engine_.CreateGameObject("LocalPref"));
    HttpClient::SetHost(&host_);
    HttpClient::instance().prepareServerUrl(nullptr);
    starter_ = MatchStarter::InitSingleton();
  }
  ~MatchStarterGameServerTest() override {
    engine_.Destroy(starter_->gameObject());
    engine_.DestroyQueuedNow();
    HttpClient::SetHost(nullptr);
    ServerConfig::current() = ServerConfig{};
    HttpSettings::current() = saved_settings_;
  }

  std::shared_ptr<MsgPackMessage> MatchReply(std::optional<int64_t> match_id = std::nullopt) {
    auto r = MsgPackMessage::createFail(1, std::nullopt);
    r->put("server_id", 3);
    r->put("server_addr", std::string("127.0.0.1"));
    r->put("server_port", relay_.port());
    r->put("estimate_time", 61);
    if (match_id) r->put("match_id", *match_id);
    return r;
  }
  void RequestMatch() { starter_->StartMatch(1, 10, 1001, -1, 0, 0, &log_); }
  bool UntilResult() {
    return RunUntil([&] { return !log_.results.empty(); });
  }

  testing_support::LoopbackGameServer game_;
  net_client_test::RecordingHost host_;
  MatchStarter* starter_ = nullptr;
  Results log_;
  HttpSettings saved_settings_;
};

// Without a match id the starter logs in; with one it enters the room.
TEST_F(MatchStarterGameServerTest, TheMatchReplyChoosesTheLoginOrTheEnterPath) {
  game_.SetReply(MessageID::Match_Request, MatchReply());
  RequestMatch();
  ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::LoginReq) == 1; }));
  EXPECT_EQ(starter_->estimate_time(), 30);
  EXPECT_EQ(log_.request_acks, 1);
  ASSERT_EQ(game_.requests().size(), 1u);
  EXPECT_EQ(game_.requests()[0]->getLong("match_type"), 1);

  game_.SetReply(MessageID::Match_Request, MatchReply(int64_t{1} << 34));
  RequestMatch();
  ASSERT_TRUE(RunUntil([&] { return starter_->step() == MatchStarter::Step_TryEnterRoom; }));
  Pass(0.55);
  ASSERT_TRUE(RunUntil([&] { return relay_.count(1, TcpMessageID::EnterRoomReq) == 1; }));
  EXPECT_EQ(relay_.count(1, TcpMessageID::LoginReq), 0);
  EXPECT_EQ(starter_->match_id(), int64_t{1} << 34);
  EXPECT_TRUE(log_.results.empty());
}

// Refusals end with the server's code, a reply without a key the starter
// reads with 101; none connects anywhere.
TEST_F(MatchStarterGameServerTest, RefusalsAndIncompleteRepliesEndTheAttempt) {
  auto without_port = MatchReply();
  without_port->remove(NetUtil::MakeHashCode("server_port"));
  const struct {
    const char* name;
    int64_t message_id;
    std::shared_ptr<MsgPackMessage> reply;
    int32_t result;
  } cases[] = {
      {"create refused", MessageID::PrivateMatch_CreateRoom, MsgPackMessage::createFail(30, std::nullopt), 30},
      {"join refused", MessageID::PrivateMatch_JoinRoom, MsgPackMessage::createFail(31, std::nullopt), 31},
      {"join full", MessageID::PrivateMatch_JoinRoom, MsgPackMessage::createFail(32, std::nullopt), 32},
      {"match without port", MessageID::Match_Request, without_port, 101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_ = {};
    game_.SetReply(c.message_id, c.reply);
    if (c.message_id == MessageID::PrivateMatch_CreateRoom) {
      starter_->Start_PrivateMatch_CreateRoom(6, 13, 1001, &log_);
    } else if (c.message_id == MessageID::PrivateMatch_JoinRoom) {
      starter_->Start_PrivateMatch_JoinRoom("PRV9", 1001, &log_);
    } else {
      RequestMatch();
    }
    ASSERT_TRUE(UntilResult());
    EXPECT_EQ(log_.results, std::vector<int32_t>{c.result});
    EXPECT_FALSE(starter_->is_active());
  }
  Settle(5);
  EXPECT_EQ(relay_.connections(), 0);
}

// A reply later than the call's time-out: the attempt ends with the web
// failure when the time-out passes, and the reply, when it comes, starts
// nothing, not even in the attempt begun after it.
TEST_F(MatchStarterGameServerTest, AReplyAfterTheTimeOutEndsTheAttemptAndIsDropped) {
  HttpSettings::current().game_call_timeout = 300ms;
  game_.SetReply(MessageID::Match_Request, MatchReply());
  game_.SetDelay(MessageID::Match_Request, 900ms);
  const auto sent = std::chrono::steady_clock::now();
  RequestMatch();
  ASSERT_TRUE(UntilResult());
  const auto waited = std::chrono::steady_clock::now() - sent;
  EXPECT_EQ(log_.results, std::vector<int32_t>{71});
  EXPECT_GE(waited, 300ms);
  EXPECT_LT(waited, 900ms);
  EXPECT_EQ(log_.request_acks, 0);

  // A new attempt whose own reply is prompt, while the first one's is due.
  log_ = {};
  game_.SetDelay(MessageID::Match_Request, 0ms);
  HttpSettings::current().game_call_timeout = 5000ms;
  RequestMatch();
  ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::LoginReq) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return game_.answered() == 2; }));
  Settle(10);
  EXPECT_EQ(log_.request_acks, 1);
  EXPECT_TRUE(log_.results.empty());
  EXPECT_EQ(relay_.connections(), 1);
  EXPECT_EQ(starter_->step(), MatchStarter::Step_ConnectToServer);
}

// A slow reply inside the time-out is taken as any other.
TEST_F(MatchStarterGameServerTest, ALateReplyInsideTheTimeOutIsTaken) {
  HttpSettings::current().game_call_timeout = 3000ms;
  game_.SetReply(MessageID::Match_Request, MatchReply());
  game_.SetDelay(MessageID::Match_Request, 400ms);
  RequestMatch();
  // Frames run meanwhile: the attempt waits at its first step.
  Settle(10);
  EXPECT_EQ(starter_->step(), MatchStarter::Step_RequestMatch);
  EXPECT_TRUE(log_.results.empty());
  ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::LoginReq) == 1; }));
  EXPECT_EQ(log_.request_acks, 1);
  EXPECT_TRUE(log_.results.empty());
}

}  // namespace
}  // namespace online_test
