// The session's watch over its link on a manual clock: the connection
// states of a silent server, the reconnection start and its answer, other
// members' drops and the aborts. The link is scripted; the reconnecter's
// own tests are with the online client.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "match/MatchFixture.h"
#include "match/services/MatchPresentation.h"
#include "match/services/MatchTutorialScreen.h"
#include "net/constants/NetConst.h"

namespace match_test {
namespace {

class WatchLink : public LocalMatchServer {
 public:
  using LocalMatchServer::LocalMatchServer;
  bool connected = true;
  bool reconnecting = false;
  bool answer_ready = true;
  int starts = 0;
  int closes = 0;
  int32_t start_frame = -1;
  MatchReconnectListener* listener = nullptr;

  bool is_connected() const override { return connected; }
  // A link that is down answers nothing.
  void Update() override {
    if (connected) LocalMatchServer::Update();
  }
  bool is_reconnecting() const override { return reconnecting; }
  void MatchReady(const TcpMapPacket& packet) override {
    if (answer_ready) LocalMatchServer::MatchReady(packet);
  }
  void StartReconnect(int32_t frame, const std::string&, int32_t, int64_t, int32_t,
                      MatchReconnectListener& l) override {
    ++starts;
    start_frame = frame;
    listener = &l;
    reconnecting = true;
  }
  void ForceClose() override {
    ++closes;
    connected = false;
  }
};

struct WatchScreens : MatchPresentation {
  std::vector<int32_t> network_errors;
  std::vector<std::pair<int32_t, std::string>> notices;
  std::vector<std::pair<std::string, std::optional<int32_t>>> popups;
  void ShowNetworkError(int32_t status) override { network_errors.push_back(status); }
  void Noti(int32_t type, int32_t, std::string_view, std::string_view text) override {
    notices.emplace_back(type, std::string(text));
  }
  std::function<void()> confirm;
  int lobby = 0;
  int rematches = 0;
  void ShowAbortPopup(std::string_view, std::string_view text, std::optional<int32_t> arg,
                      std::function<void()> c) override {
    popups.emplace_back(std::string(text), arg);
    confirm = std::move(c);
  }
  void GoBackCastleAfterAbort() override { ++lobby; }
  void StartTutorialRematch() override { ++rematches; }
};

class ConnectionWatchTest : public MatchFixture {
 protected:
  void SetUp() override {
    LoadSampleData();
    engine::EngineOptions options;
    options.clock = &clock_;
    engine_ = std::make_unique<engine::Engine>(options);
    engine_->time().setFixedDeltaTime(0.1f);
    link_ = engine_->CreateGameObject("MatchServer")->AddComponent<WatchLink>(1001);
    server_ = link_;
    MatchServerLink::Install(link_);
    MatchLogService::Install(&logs_);
    MatchPresentation::Install(&screens_);
    TimeScaleControl::reset();
  }
  void TearDown() override {
    MatchPresentation::Install(nullptr);
    MatchFixture::TearDown();
  }
  // An online 1v1, ready and answered, `frames` frames granted and run.
  MatchManager& StartOnline(int32_t frames = 5) {
    link_->reconnecting = false;
    link_->listener = nullptr;
    MatchManager& s = Start(false, 1);
    s.setMatchReady();
    Tick();
    Tick();
    Grant(frames);
    return s;
  }
  void Grant(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
      m().ProcessPacket_SyncAck(SyncAck(m().reserved_frame() + 1, {}));
      Tick();
    }
  }
  // Real time passes without frames, then one rendered frame with a step.
  void Silence(double seconds) {
    clock_.Advance(seconds);
    Tick();
  }
  static MatchStatus Status(std::vector<MatchMemberStatus> list) {
    MatchStatus s;
    s.member_status_list = std::move(list);
    return s;
  }
  TcpMapPacket Ack(int32_t frame) {
    TcpMapPacket ack(20);
    ack.put("result", 1);
    ack.put("frame", frame);
    return ack;
  }

  engine::ManualClock clock_;
  WatchLink* link_ = nullptr;
  WatchScreens screens_;
};

// The silence past "net.no_response_threshold2" (5 s): 4 with the opponent
// online (the step goes on), nothing with it offline or in a tutorial, and
// 1 again once frames flow.
TEST_F(ConnectionWatchTest, ASilentServerChangesTheStateOnlyWhenTheOpponentIsOnline) {
  const struct {
    const char* name;
    bool opponent_online;
    int32_t match_type;
    int32_t status;
  } cases[] = {{"opponent online", true, 1, 4}, {"opponent offline", false, 1, 1}, {"tutorial", true, 3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screens_ = {};
    MatchManager& s = StartOnline();
    s.SetMatchType(c.match_type);
    if (!c.opponent_online) s.ProcessPacket_MatchStatus(Status({{1, 80, false}}));
    const int32_t revision = s.match_status_revision();
    Silence(6.0);
    EXPECT_EQ(s.match_status(), c.status);
    EXPECT_EQ(screens_.network_errors.size(), c.status == 4 ? 1u : 0u);
    Silence(6.0);  // no second screen for the same state
    EXPECT_EQ(screens_.network_errors.size(), c.status == 4 ? 1u : 0u);
    // A granted frame runs even while silent, and brings it back to 1.
    Grant(2);
    EXPECT_EQ(s.match_status(), 1);
    EXPECT_EQ(s.match_status_revision(), revision + (c.status == 4 ? 2 : 0));
  }
}

// The ready answer overdue: state 5, and the step stops there.
TEST_F(ConnectionWatchTest, AnOverdueReadyAnswerStopsTheStep) {
  link_->answer_ready = false;
  MatchManager& s = Start(false, 1);
  s.setMatchReady();
  Tick();
  ASSERT_TRUE(s.is_wait_match_ready_ack());
  s.ProcessPacket_SyncAck(SyncAck(3, {}));
  Silence(6.0);
  EXPECT_EQ(s.match_status(), 5);
  EXPECT_EQ(s.frame(), 0);
  EXPECT_EQ(screens_.network_errors, std::vector<int32_t>{5});
  TcpMapPacket ack(22);
  ack.put("result", 1);
  s.ProcessPacket_MatchReadyAck(ack);
  Tick();
  EXPECT_EQ(s.frame(), 1);
  Tick();
  EXPECT_EQ(s.match_status(), 1);
}

// A dropped link: the step stops, the next rendered frame starts one
// reconnection; more drops while it runs start none.
TEST_F(ConnectionWatchTest, ADropStartsOneReconnection) {
  MatchManager& s = StartOnline(7);
  link_->connected = false;
  s.Process_Disconnected();
  EXPECT_TRUE(s.need_reconnect());
  Grant(1);  // granted, but the link is down: no step
  EXPECT_EQ(s.frame(), 7);
  EXPECT_FALSE(s.is_online());
  EXPECT_EQ(link_->starts, 1);
  EXPECT_EQ(link_->start_frame, 7);
  EXPECT_EQ(s.match_status(), 2);
  EXPECT_EQ(screens_.network_errors, std::vector<int32_t>{2});
  s.Process_Disconnected();
  Tick();
  EXPECT_EQ(link_->starts, 1);
}

// The answer's frame sets the catch-up: 40 ahead waits 50 steps, a frame
// behind the client waits none (a negative count would never send again).
// A frame before the match's start is refused (the reconnection tests).
TEST_F(ConnectionWatchTest, TheAnswersFrameSetsTheCatchUp) {
  const struct {
    int32_t lead;
    int32_t wait;
  } cases[] = {{40, 50}, {0, 10}, {-15, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lead);
    MatchManager& s = StartOnline(20);
    link_->connected = false;
    s.Process_Disconnected();
    Tick();
    ASSERT_NE(link_->listener, nullptr);
    link_->connected = true;
    link_->reconnecting = false;
    const TcpMapPacket ack = Ack(s.frame() + c.lead);
    link_->listener->ReconnectCallback(1, &ack);
    EXPECT_EQ(s.wait_sync_remain_frame(), c.wait);
    EXPECT_EQ(s.reserved_frame(), 20 + c.lead);
    EXPECT_TRUE(s.is_online());
    EXPECT_EQ(s.match_status(), 1);
    EXPECT_TRUE(screens_.popups.empty());
  }
}

// An answer naming a frame before the match's start cannot be caught up
// to: the reconnection ends there, logged, and the frame is not taken.
TEST_F(ConnectionWatchTest, AnAnswerBeforeTheMatchsStartEndsTheReconnection) {
  MatchManager& s = StartOnline(20);
  link_->connected = false;
  s.Process_Disconnected();
  Tick();
  ASSERT_NE(link_->listener, nullptr);
  link_->connected = true;
  link_->reconnecting = false;
  engine::LogCapture logs;
  const TcpMapPacket ack = Ack(-10);
  link_->listener->ReconnectCallback(1, &ack);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::kError, "\"frame\" -10 is before the match's start"));
  EXPECT_EQ(s.reserved_frame(), 20);
  EXPECT_FALSE(screens_.popups.empty()) << "the player is told";
}

// A frame behind the client: inputs go out again at the next step.
TEST_F(ConnectionWatchTest, AnAnswerBehindTheClientSendsInputsAgain) {
  MatchManager& s = StartOnline(20);
  s.Process_Disconnected();
  Tick();
  const TcpMapPacket ack = Ack(5);
  link_->listener->ReconnectCallback(1, &ack);
  const size_t sent = link_->sync_reqs.size();
  s.AbandonMatch();  // an input to send
  Tick();
  EXPECT_GT(link_->sync_reqs.size(), sent);
}

TEST_F(ConnectionWatchTest, FailedReconnectionsAbortWithTheirText) {
  const struct {
    int32_t result;
    std::string text;
    std::optional<int32_t> arg;
  } cases[] = {{104, "ERROR_MATCH_RECONNECT_MAX_TRY_COUNT", std::nullopt},
               {31, "ERROR_MATCH_RECONNECT_FAIL", 31},
               {105, "ERROR_MATCH_RECONNECT_FAIL", 105}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    screens_ = {};
    MatchManager& s = StartOnline();
    s.Process_Disconnected();
    Tick();
    link_->listener->ReconnectCallback(c.result, nullptr);
    ASSERT_EQ(screens_.popups.size(), 1u);
    EXPECT_EQ(screens_.popups[0].first, c.text);
    EXPECT_EQ(screens_.popups[0].second, c.arg);
    EXPECT_TRUE(s.is_match_over());
    EXPECT_FALSE(s.start_game());
  }
}

// Confirming the abort popup leads back to the lobby, or, while the
// tutorial has steps left, into the tutorial again from its step 3.
TEST_F(ConnectionWatchTest, TheAbortsConfirmGoesToTheLobbyOrTheTutorialAgain) {
  struct Tutorial : MatchTutorialScreen {
    bool left = false;
    std::vector<int32_t> steps;
    bool HasStepsLeft() const override { return left; }
    void SetStep(int32_t step) override { steps.push_back(step); }
  } tutorial;
  MatchTutorialScreen::Install(&tutorial);
  for (bool left : {false, true}) {
    SCOPED_TRACE(left);
    screens_ = {};
    tutorial.left = left;
    tutorial.steps.clear();
    MatchManager& s = StartOnline();
    s.Process_Disconnected();
    Tick();
    link_->listener->ReconnectCallback(104, nullptr);
    ASSERT_TRUE(screens_.confirm);
    EXPECT_EQ(screens_.lobby + screens_.rematches, 0);  // nothing before the player confirms
    screens_.confirm();
    EXPECT_EQ(screens_.lobby, left ? 0 : 1);
    EXPECT_EQ(screens_.rematches, left ? 1 : 0);
    EXPECT_EQ(tutorial.steps, left ? std::vector<int32_t>{3} : std::vector<int32_t>{});
  }
  MatchTutorialScreen::Install(nullptr);
}

// A readmission answer without its frame cannot resume anything.
TEST_F(ConnectionWatchTest, AnAnswerWithoutItsFrameAborts) {
  MatchManager& s = StartOnline();
  s.Process_Disconnected();
  Tick();
  TcpMapPacket ack(20);
  ack.put("result", 1);
  link_->listener->ReconnectCallback(1, &ack);
  ASSERT_EQ(screens_.popups.size(), 1u);
  EXPECT_EQ(screens_.popups[0].first, "ERROR_MATCH_RECONNECT_FAIL");
}

// Malformed readmission answers: none may crash or hand frames to the wrong
// member; those without a readable frame abort, the others resume with
// what they hold.
TEST_F(ConnectionWatchTest, MalformedAnswersAreCheckedBeforeTheyReachTheMatch) {
  const struct {
    const char* name;
    std::function<void(TcpMapPacket&)> fill;
    bool aborts;
  } cases[] = {
      {"frame a string", [](TcpMapPacket& a) { a.put("frame", std::string("x")); }, true},
      {"frame 64-bit", [](TcpMapPacket& a) { a.put("frame", int64_t{1} << 40); }, true},
      {"sync list not a list", [](TcpMapPacket& a) {
         a.put("frame", 30);
         a.put("member_sync_list", 5);
       }, false},
      {"entry 0 names member 1",
       [](TcpMapPacket& a) {
         a.put("frame", 30);
         a.put("member_sync_list", std::vector<SyncFrameMember>{SyncFrameMember(1, {SyncFrame{22, {}}})});
       },
       false},
      {"more entries than members",
       [](TcpMapPacket& a) {
         a.put("frame", 30);
         a.put("member_sync_list", std::vector<SyncFrameMember>{SyncFrameMember(0), SyncFrameMember(1),
                                                                 SyncFrameMember(2)});
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screens_ = {};
    MatchManager& s = StartOnline(20);
    s.Process_Disconnected();
    Tick();
    TcpMapPacket ack(20);
    ack.put("result", 1);
    c.fill(ack);
    link_->listener->ReconnectCallback(1, &ack);
    EXPECT_EQ(screens_.popups.size(), c.aborts ? 1u : 0u);
    if (!c.aborts) {
      EXPECT_EQ(s.reserved_frame(), 30);
      EXPECT_EQ(s.wait_sync_remain_frame(), 20);
      Grant(0);
      for (int i = 0; i < 25; ++i) Tick();
      EXPECT_EQ(s.frame(), 30);
    }
  }
}

// While the end answer is awaited a drop aborts with 105 and tries nothing;
// after the end a drop changes nothing.
TEST_F(ConnectionWatchTest, DropsAroundTheEnd) {
  MatchManager& s = StartOnline();
  s.EndGame_Draw();
  ASSERT_TRUE(s.is_wait_match_end_ack());
  // Twice before the deferred abort runs: still one popup.
  link_->connected = false;
  s.Process_Disconnected();
  s.Process_Disconnected();
  Tick();
  ASSERT_EQ(screens_.popups.size(), 1u);
  EXPECT_EQ(screens_.popups[0].first, "ERROR_MATCH_RECONNECT_FAIL");
  EXPECT_EQ(screens_.popups[0].second, std::optional<int32_t>(105));
  EXPECT_EQ(link_->starts, 0);
  s.Process_Disconnected();
  s.TryReconnect_At_NetError();
  Tick();
  EXPECT_FALSE(s.need_reconnect());
  EXPECT_EQ(link_->starts, 0);
  EXPECT_EQ(link_->closes, 0);
}

TEST_F(ConnectionWatchTest, ANetErrorClosesTheLinkAndReconnects) {
  MatchManager& s = StartOnline();
  s.TryReconnect_At_NetError();
  EXPECT_EQ(link_->closes, 1);
  Tick();
  EXPECT_EQ(link_->starts, 1);
}

// Other members' states: one notice per change, none for the player's own
// entry or an unchanged state; an entry naming no member is skipped.
TEST_F(ConnectionWatchTest, MemberStatesGiveOneNoticePerChange) {
  MatchManager& s = StartOnline();
  s.ProcessPacket_MatchStatus(Status({{0, 30, false}, {1, 40, false}, {7, 1, false}, {-1, 1, false}}));
  s.ProcessPacket_MatchStatus(Status({{1, 40, false}}));
  s.ProcessPacket_MatchStatus(Status({{1, 40, true}}));
  const std::vector<std::pair<int32_t, std::string>> expected = {
      {1, "BATTLE_NET_ERROR_OPPONENT_DISCONNECTED"}, {0, "BATTLE_NET_OPPONENT_RECONNECTED"}};
  EXPECT_EQ(screens_.notices, expected);
  EXPECT_EQ(s.opponent()->latency(), 40);
}

}  // namespace
}  // namespace match_test
