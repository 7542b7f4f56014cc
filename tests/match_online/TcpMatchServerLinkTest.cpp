// An online match over the link and the loopback relay on the manual
// clock: grants reach the session through the parser, inputs go out as the
// relay decodes them, and a dropped link comes back through the reconnecter
// to resume from the server's frame.

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <climits>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "match/MatchFixture.h"
#include "match/brain/MatchBrain.h"
#include "match/online/TcpMatchServerLink.h"
#include "match/services/MatchPresentation.h"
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
  // Dropped and readmitted at `frame` after 4 granted frames; whether the
  // reconnection is over.
  bool ReadmittedAt(MatchManager& s, int32_t frame) {
    for (int i = 0; i < 4; ++i) relay_.Tick();
    if (!RunUntil([&] { return s.frame() == 4; })) return false;
    relay_.Close(0);
    if (!RunUntil([&] { return reconnecter_->is_reconnecting(); })) return false;
    Pass(1.05);
    if (!RunUntil([&] { return relay_.count(1, TcpMessageID::ReconnectReq) == 1; })) return false;
    TcpMapPacket ack(TcpMessageID::ReconnectAck);
    ack.put("result", 1);
    ack.put("frame", frame);
    relay_.SendMessage(1, ack);
    return RunUntil([&] { return !reconnecter_->is_reconnecting(); });
  }
  // A SyncAck granting `frame` with one event-less frame of the opponent's.
  static std::vector<uint8_t> GrantBody(int32_t frame) {
    msgpack::sbuffer b;
    MsgPackWriter w(b);
    w.WriteInt(frame);
    w.WriteArrayHeader(1);
    SyncFrame f;
    f.frame = frame;
    SyncFrameMember(1, {f}).Pack(w);
    return std::vector<uint8_t>(b.data(), b.data() + b.size());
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

// What the match tells the screen of its catch-up.
class WaitSyncSeen : public MatchPresentation {
 public:
  WaitSyncSeen() { MatchPresentation::Install(this); }
  ~WaitSyncSeen() override { MatchPresentation::Install(nullptr); }
  void ShowWaitSync(bool visible) override { shown.push_back(visible); }
  std::vector<bool> shown;
};

TEST_F(TcpMatchServerLinkTest, ADroppedLinkResumesFromTheServersFrame) {
  SetRule(Const::MatchConfig_Net_Reconnect_MaxTry, 3);
  WaitSyncSeen screen;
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
  // The catch-up runs the frames the answer granted, under the catch-up overlay.
  ASSERT_TRUE(RunUntil([&] { return s.frame() == 44; }));
  EXPECT_EQ(screen.shown, std::vector<bool>{true});
  for (int i = 0; i < 60; ++i) relay_.Tick();
  ASSERT_TRUE(RunUntil([&] { return s.wait_sync_remain_frame() == 0 && screen.shown.size() == 2; }));
  EXPECT_EQ(screen.shown, (std::vector<bool>{true, false}));
}

// A readmission far ahead would wait out the rest of the match with the
// player's inputs held back: it ends the reconnection as a failure, named.
TEST_F(TcpMatchServerLinkTest, AReadmissionBeyondTheLongestMatchAbortsIt) {
  SetRule(Const::MatchConfig_Net_Reconnect_MaxTry, 3);
  MatchManager& s = StartOnline();
  ASSERT_EQ(s.longest_frames(), 4200);  // the sample rules and the end guard
  engine::LogCapture logs;
  ASSERT_TRUE(ReadmittedAt(s, INT32_MAX));
  EXPECT_TRUE(s.is_match_over());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::kError, "\"frame\" 2147483647 is beyond the longest match (4200 frames)"));
  EXPECT_LT(s.reserved_frame(), 4201);
  EXPECT_LE(s.wait_sync_remain_frame(), 0);
}

// Grants past the longest match are dropped (logged at each doubling), so
// a flood of them leaves the queue as it was and the match plays on.
TEST_F(TcpMatchServerLinkTest, GrantsBeyondTheLongestMatchAreDropped) {
  MatchManager& s = StartOnline();
  relay_.Tick();
  ASSERT_TRUE(UntilReserved(1));
  engine::LogCapture logs;
  constexpr int kFlood = 20000;
  for (int i = 0; i < kFlood; ++i) relay_.SendFrame(0, TcpMessageID::SyncAck, GrantBody(4201 + i));
  relay_.Tick();
  ASSERT_TRUE(RunUntil([&] { return s.reserved_frame() == 2; }, std::chrono::seconds(30)));
  EXPECT_LE(s.opponent()->reserved_sync_frames().size(), 2u);
  int lines = 0;
  for (const std::string& t : logs.texts(engine::LogLevel::kError)) lines += t.find("grant refused") != std::string::npos;
  EXPECT_EQ(lines, 15);  // 1, 2, 4 ... 16384
  EXPECT_TRUE(logs.Contains(engine::LogLevel::kError, "frame 4201 is beyond the longest match (4200 frames)"));
  // The last frame of the match is still granted.
  std::vector<uint8_t> last = GrantBody(4200);
  relay_.SendFrame(0, TcpMessageID::SyncAck, last);
  ASSERT_TRUE(UntilReserved(4200));
  EXPECT_FALSE(s.is_match_over());
}

}  // namespace
}  // namespace online_test
