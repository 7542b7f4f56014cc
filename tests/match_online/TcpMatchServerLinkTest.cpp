// An online match over the link and the loopback relay on the manual
// clock: grants reach the session through the parser, inputs go out as the
// relay decodes them, and a dropped link comes back through the reconnecter
// to resume from the server's frame.

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include "match/MatchFixture.h"
#include "match/online/TcpMatchServerLink.h"
#include "net/tcp/TcpMessageID.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/ConstKeys.h"
#include "match_online/OnlineFixture.h"

namespace online_test {
namespace {

class TcpMatchServerLinkTest : public OnlineFixture {
 protected:
  TcpMatchServerLinkTest() {
    engine_.time().setFixedDeltaTime(0.1f);
    HttpClient::instance().SetClientSession(1001, 22);
    link_ = std::make_unique<TcpMatchServerLink>(*client_);
    MatchServerLink::Install(link_.get());
    MatchLogService::Install(&logs_);
    TimeScaleControl::reset();
  }
  ~TcpMatchServerLinkTest() override {
    if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
    MatchLogService::Install(nullptr);
    link_.reset();
  }

  // A ranked 1v1 against the relay: the player member 0 on connection 0,
  // the opponent scripted.
  MatchManager& StartOnline() {
    EXPECT_EQ(ConnectClient(relay_.port()), TcpClient::kResultSuccess);
    relay_.AddScriptedMember(1);
    MatchManager* m = MatchManager::InitSingleton();
    m->SetMatchType(1);
    m->PrepareMatch(77, 1, "127.0.0.1", relay_.port());
    EXPECT_TRUE(m->StartGame(match_test::StartRecord(
        {match_test::Member(0, 1001, 0, 1000), match_test::Member(1, 2002, 1, 1009)})));
    m->setMatchReady();
    return *m;
  }
  bool UntilReserved(int32_t frame) {
    return RunUntil([&] { return MatchManager::instance()->reserved_frame() >= frame; });
  }

  std::unique_ptr<TcpMatchServerLink> link_;
  match_test::RecordingLogService logs_;
};

TEST_F(TcpMatchServerLinkTest, GrantsReachTheSessionAndInputsReachTheServer) {
  MatchManager& s = StartOnline();
  for (int i = 0; i < 3; ++i) relay_.Tick();
  ASSERT_TRUE(UntilReserved(3));
  ASSERT_TRUE(RunUntil([&] { return s.frame() == 3; }));
  // The relay grants on its own ticks, so its thread may read the ready
  // request a moment after the frames have run.
  ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::MatchReadyReq) >= 1; }));
  EXPECT_EQ(relay_.count(0, TcpMessageID::MatchReadyReq), 1);
  // The session's reports go out as pooled copies, each of its frame: the
  // network thread encodes them after the session has moved on.
  for (int i = 3; i < 30; ++i) relay_.Tick();
  ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::SummeryData) >= 2; }));
  std::vector<int32_t> report_frames;
  for (const auto& f : relay_.received(0)) {
    if (f.id != TcpMessageID::SummeryData) continue;
    msgpack::object_handle member, frame;
    size_t offset = 0;
    msgpack::unpack(member, reinterpret_cast<const char*>(f.body.data()), f.body.size(), offset);
    msgpack::unpack(frame, reinterpret_cast<const char*>(f.body.data()), f.body.size(), offset);
    EXPECT_EQ(member.get().as<int32_t>(), 0);
    report_frames.push_back(frame.get().as<int32_t>());
  }
  ASSERT_GE(report_frames.size(), 2u);
  EXPECT_EQ(report_frames[0], 10);
  EXPECT_EQ(report_frames[1], 20);
  s.AbandonMatch();  // the player's surrender goes out as an input
  ASSERT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::SyncReq) >= 1; }));
}

TEST_F(TcpMatchServerLinkTest, ADroppedLinkResumesFromTheServersFrame) {
  SetRule(Const::MatchConfig_Net_Reconnect_MaxTry, 3);
  MatchManager& s = StartOnline();
  for (int i = 0; i < 4; ++i) relay_.Tick();
  ASSERT_TRUE(RunUntil([&] { return s.frame() == 4; }));
  relay_.Close(0);
  ASSERT_TRUE(RunUntil([&] { return reconnecter_->is_reconnecting(); }));
  EXPECT_EQ(s.match_status(), 2);
  Pass(1.05);
  ASSERT_TRUE(RunUntil([&] { return relay_.count(1, TcpMessageID::ReconnectReq) == 1; }));
  TcpMapPacket ack(TcpMessageID::ReconnectAck);
  ack.put("result", 1);
  ack.put("frame", 44);
  relay_.SendMessage(1, ack);
  ASSERT_TRUE(RunUntil([&] { return !reconnecter_->is_reconnecting(); }));
  EXPECT_TRUE(s.is_online());
  EXPECT_EQ(s.match_status(), 1);
  EXPECT_EQ(s.reserved_frame(), 44);
  // 44 - 4 + 10, less a step that may have run in the answer's frame.
  EXPECT_GE(s.wait_sync_remain_frame(), 49);
  EXPECT_LE(s.wait_sync_remain_frame(), 50);
  EXPECT_TRUE(client_->is_connected());
  // The catch-up runs the frames the answer granted.
  ASSERT_TRUE(RunUntil([&] { return s.frame() == 44; }));
}

}  // namespace
}  // namespace online_test
