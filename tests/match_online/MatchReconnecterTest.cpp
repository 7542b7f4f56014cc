// The reconnecter against the loopback relay on the manual clock: how many
// attempts it makes, the real-time limits of a connect and of the answer,
// refusal, readmission and the socket hand-over, stray answers, and the
// wait for network.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include "match_online/OnlineFixture.h"
#include "net/NetworkReachability.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "refdata/constants/ConstKeys.h"

namespace online_test {

int OnlineFixture::ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(fd);
  return ntohs(a.sin_port);
}

namespace {

class MatchReconnecterTest : public OnlineFixture {
 protected:
  static constexpr int64_t kMatchId = (int64_t{1} << 40) + 9001;
  void Start(int port, int32_t frame = 120) {
    reconnecter_->startReconnect(frame, "127.0.0.1", port, kMatchId, 1, &listener_);
  }
  // The first wait (1 s of scaled time) and the first attempt's connect.
  void PastFirstWait() { Pass(1.05); }
  // Frames until the relay has the n-th ReconnectReq of `member`.
  bool UntilRequest(int member, int n = 1) {
    return RunUntil([&] { return relay_.count(member, TcpMessageID::ReconnectReq) >= n; });
  }
  // The answer, as the server would send it.
  void Answer(int member, int32_t result, int32_t frame = 0) {
    TcpMapPacket ack(TcpMessageID::ReconnectAck);
    ack.put("result", result);
    ack.put("frame", frame);
    relay_.SendMessage(member, ack);
  }

  RecordingListener listener_;
};

// No server: every attempt fails at its connect. Tries of 0 and 1 make one.
TEST_F(MatchReconnecterTest, TriesRunOutAfterTheConfiguredAttempts) {
  const struct {
    float max_try;
    std::vector<int32_t> progress;
  } cases[] = {{3, {1, 1, 2, 3}}, {1, {1, 1}}, {0, {1, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.max_try);
    listener_ = {};
    SetRule(Const::MatchConfig_Net_Reconnect_MaxTry, c.max_try);
    Start(ClosedPort());
    EXPECT_TRUE(reconnecter_->is_reconnecting());
    PastFirstWait();
    ASSERT_TRUE(RunUntil([&] { return !listener_.results.empty(); }));
    Settle(10);
    EXPECT_EQ(listener_.progress, c.progress);
    EXPECT_EQ(listener_.results, std::vector<int32_t>{104});
    EXPECT_FALSE(reconnecter_->is_reconnecting());
  }
}

// A server that accepts and never answers costs the 10 s of real time per
// attempt, then the next one connects at once (no back-off).
TEST_F(MatchReconnecterTest, ASilentServerCostsTenSecondsPerAttempt) {
  SetRule(Const::MatchConfig_Net_Reconnect_MaxTry, 2);
  Start(relay_.port());
  PastFirstWait();
  ASSERT_TRUE(UntilRequest(0));
  // The frames spent until the relay saw the request count too, so the
  // first check stays half a second short of the 10 s mark.
  Pass(9.5);
  EXPECT_TRUE(listener_.results.empty());
  EXPECT_EQ(listener_.progress, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(relay_.connections(), 1);
  Pass(0.6);
  ASSERT_TRUE(UntilRequest(1));
  EXPECT_EQ(listener_.progress, (std::vector<int32_t>{1, 1, 2}));
  Pass(10.1);
  ASSERT_TRUE(RunUntil([&] { return !listener_.results.empty(); }));
  EXPECT_EQ(listener_.results, std::vector<int32_t>{104});
}

// Readmitted: the request names the match, and the client keeps the socket.
TEST_F(MatchReconnecterTest, ReadmissionHandsTheSocketToTheClient) {
  SetRule(Const::MatchConfig_Net_Reconnect_MaxTry, 3);
  Start(relay_.port(), 345);
  PastFirstWait();
  ASSERT_TRUE(UntilRequest(0));
  const auto frames = relay_.received(0);
  const auto request = std::find_if(frames.begin(), frames.end(),
                                    [](const auto& f) { return f.id == TcpMessageID::ReconnectReq; });
  std::vector<uint8_t> bytes = testing_support::LoopbackMatchRelay::Compact(request->id);
  bytes.insert(bytes.end(), request->body.begin(), request->body.end());
  TcpMessage* parsed = TcpMessageFactory::ParseMessage(bytes, 0, static_cast<int>(bytes.size()));
  ASSERT_NE(parsed, nullptr);
  const auto& req = static_cast<const TcpMapPacket&>(*parsed);
  EXPECT_EQ(req.get<int64_t>("match_id"), kMatchId);
  EXPECT_EQ(req.get<int32_t>("member_id"), 1);
  EXPECT_EQ(req.get<int32_t>("frame"), 345);
  EXPECT_TRUE(req.contains("session_id"));
  TcpMessageFactory::Push(parsed);

  Answer(0, 1, 380);
  ASSERT_TRUE(RunUntil([&] { return !listener_.results.empty(); }));
  EXPECT_EQ(listener_.results, std::vector<int32_t>{1});
  ASSERT_TRUE(listener_.ack.has_value());
  EXPECT_EQ(listener_.ack->get<int32_t>("frame"), 380);
  EXPECT_TRUE(reconnecter_->reconnect_result());
  EXPECT_TRUE(client_->is_connected());
  // The hand-over restarted the client's silence clock; the routine is
  // over, so no later time-out closes the link.
  Pass(10.5);
  Settle(5);
  EXPECT_TRUE(client_->is_connected());
  EXPECT_EQ(relay_.connections(), 1);
}

// Refused: one callback with the server's code, the link closed, no retry.
TEST_F(MatchReconnecterTest, ARefusalIsFinal) {
  SetRule(Const::MatchConfig_Net_Reconnect_MaxTry, 3);
  Start(relay_.port());
  PastFirstWait();
  ASSERT_TRUE(UntilRequest(0));
  Answer(0, 31);
  ASSERT_TRUE(RunUntil([&] { return !listener_.results.empty(); }));
  Pass(11);
  Settle(10);
  EXPECT_EQ(listener_.results, std::vector<int32_t>{31});
  EXPECT_FALSE(reconnecter_->reconnect_result());
  EXPECT_FALSE(client_->is_connected());
  EXPECT_EQ(relay_.connections(), 1);
}

// An answer nobody awaits resumes nothing: none before the request, and
// none on a link the client had before any reconnection.
TEST_F(MatchReconnecterTest, AStrayAnswerResumesNothing) {
  ASSERT_EQ(ConnectClient(relay_.port()), TcpClient::kResultSuccess);
  Answer(0, 1, 50);
  Settle(10);
  EXPECT_TRUE(listener_.results.empty());
  EXPECT_FALSE(reconnecter_->is_reconnecting());
}

// A link that drops while the answer is awaited is a failed attempt; the
// next one follows.
TEST_F(MatchReconnecterTest, ADropWhileAwaitingTheAnswerStartsTheNextAttempt) {
  SetRule(Const::MatchConfig_Net_Reconnect_MaxTry, 2);
  Start(relay_.port());
  PastFirstWait();
  ASSERT_TRUE(UntilRequest(0));
  relay_.Close(0);
  ASSERT_TRUE(UntilRequest(1));
  EXPECT_TRUE(listener_.results.empty());
  EXPECT_EQ(listener_.progress, (std::vector<int32_t>{1, 1, 2}));
}

// Without network nothing is tried or counted, however long it lasts.
TEST_F(MatchReconnecterTest, NoNetworkWaitsWithoutCounting) {
  SetRule(Const::MatchConfig_Net_Reconnect_MaxTry, 1);
  InternetReachability::set(NetworkReachability::NotReachable);
  Start(relay_.port());
  PastFirstWait();
  for (int i = 0; i < 40; ++i) Pass(0.5);
  Settle(5);
  EXPECT_EQ(relay_.connections(), 0);
  EXPECT_EQ(listener_.progress, std::vector<int32_t>{1});
  EXPECT_TRUE(listener_.results.empty());
  InternetReachability::set(NetworkReachability::ReachableViaLocalAreaNetwork);
  Pass(0.5);
  ASSERT_TRUE(UntilRequest(0));
  EXPECT_EQ(listener_.progress, (std::vector<int32_t>{1, 1}));
}

}  // namespace
}  // namespace online_test
