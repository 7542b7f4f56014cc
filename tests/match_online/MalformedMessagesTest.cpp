// Malformed match-server messages for every handler, in one table: each row
// puts its handler in the state that waits for the message (a start attempt
// at one of its steps, the team room, the rematch room, a reconnection
// awaiting its answer, a running match), sends the message from the relay
// with a key missing, of the wrong kind or with a body that cannot be read,
// and names what must follow. Every row runs on a fresh client and relay.

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "match/MatchFixture.h"
#include "match/services/MatchPresentation.h"
#include "match/online/MatchStarter.h"
#include "match/online/MatchStarterListener.h"
#include "match/online/TcpMatchServerLink.h"
#include "match/online/TeamMatchStarter.h"
#include "match/online/TeamRoomScreens.h"
#include "match_online/OnlineFixture.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "net/tcp/TcpMessageID.h"
#include "net/client/HttpClient.h"
#include "net_client/ClientFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/LocalPref.h"

namespace online_test {
namespace {

namespace id = TcpMessageID;

// Who waits for the message.
enum class Waits {
  kLoginAnswer,     // the starter has sent its login
  // Reached through the same steps as kLoginAnswer, plus an accepted login.
  kOpponent,        // logged in, waiting for an opponent
  kRoomEntry,       // the starter is entering the match room
  kTeamQueued,      // a team match is queued
  kWaitingRoom,     // the team waiting room is being entered
  kRematchRoom,     // the rematch room is being entered
  kReconnectAnswer, // the reconnecter has sent its request
  kMatch,           // an online match is running over the link
};

// What must follow.
enum class Outcome {
  kAttemptEnds101,   // the start attempt ends with 101, nothing else acts
  // Rows with this outcome must fill in logged, because the test waits for that text in an error
  // line before it checks anything else.
  kLoggedAndDropped, // an error line; no handler acts, the link stays
  kEmptyPopup,       // the forced-leave popup, with the text of no cause
  kAnswerFails101,   // the reconnection reports 101 and the link closes
  // Differs from kMatchAborts in that the match survives: its status becomes disconnected and the
  // reconnecter takes over, with no abort popup.
  kLinkDrops,        // unreadable: the link closes, the match reconnects
  kMatchAborts,      // the match ends in its abort popup
};

using Keys = std::function<void(TcpMapPacket&)>;

// One case of the table. Send picks the body by whether keys is set: a callable fills a key-value
// packet, while nullptr sends raw unchanged under the row's message id.
struct Row {
  const char* name;
  Waits waits;
  int id;
  // A key-value body, or (for the positional messages) raw body bytes.
  Keys keys;
  // Ignored when keys is set, which is why the key-value rows leave it empty.
  std::vector<uint8_t> raw;
  Outcome outcome;
  // For a dropped message: what the error line says.
  const char* logged = nullptr;
};

// Too large for 32 bits on purpose: a handler that narrowed the room id would be left with 5 and
// no longer match the room that was entered.
constexpr int64_t kRoom = (int64_t{1} << 36) + 5;

// The entries are captured by value because the returned function lives on in the table long after
// the argument is gone. An empty list still yields a callable, so With({}) sends a key-value
// message with no keys, which is not the same as passing nullptr.
Keys With(std::vector<std::pair<std::string, MsgPackValue>> entries) {
  return [entries](TcpMapPacket& p) {
    for (const auto& [key, value] : entries) p.put(key, value);
  };
}
// These three helpers fix the kind of a value where the row is written. L(5) is a 64-bit integer
// and S("5") is text, and that difference alone is what a row such as NoticeMatchIdAsText tests.
MsgPackValue I(int32_t v) { return MsgPackValue(v); }
MsgPackValue L(int64_t v) { return MsgPackValue(v); }
MsgPackValue S(const char* v) { return MsgPackValue(std::string(v)); }

// Most rows spoil one thing and keep the other keys plausible, so that the outcome can be traced
// to that key. When adding a row, choose the state whose handler awaits the message, and give the
// expected error text if the message is to be dropped. The raw rows belong to the running match
// and pass nullptr for the keys.
const Row kRows[] = {
    // The match start.
    {"LoginAckWithoutResult", Waits::kLoginAnswer, id::LoginAck, With({}), {}, Outcome::kAttemptEnds101},
    {"LoginAckResultAsText", Waits::kLoginAnswer, id::LoginAck, With({{"result", S("1")}}), {},
     Outcome::kAttemptEnds101},
    {"CancelWithoutReason", Waits::kLoginAnswer, id::MatchCancelled, With({}), {}, Outcome::kAttemptEnds101},
    {"NoticeWithoutPort", Waits::kOpponent, id::MatchedNotify,
     With({{"match_id", L(5)}, {"server_addr", S("127.0.0.1")}}), {}, Outcome::kAttemptEnds101},
    {"NoticeMatchIdAsText", Waits::kOpponent, id::MatchedNotify,
     With({{"match_id", S("5")}, {"server_addr", S("127.0.0.1")}, {"port", I(1)}}), {}, Outcome::kAttemptEnds101},
    {"EnterAckWithoutResult", Waits::kRoomEntry, id::EnterRoomAck, With({}), {}, Outcome::kAttemptEnds101},
    {"StartWithoutMembers", Waits::kRoomEntry, id::MatchStart, With({{"result", I(1)}, {"map_id", I(10)}}), {},
     Outcome::kAttemptEnds101},
    {"StartMembersNotAList", Waits::kRoomEntry, id::MatchStart,
     With({{"result", I(1)}, {"map_id", I(10)}, {"array_member", I(5)}}), {}, Outcome::kAttemptEnds101},
    {"StartWithoutMap", Waits::kRoomEntry, id::MatchStart,
     [](TcpMapPacket& p) {
       p.put("result", 1);
       // The list is of the right kind and has two members, so the absent map_id is what ends the
       // attempt. It is written as its own lambda because With accepts MsgPackValue entries, not a
       // vector of members.
       p.put("array_member", std::vector<MatchStartMember>(2));
     },
     {}, Outcome::kAttemptEnds101},
    {"TeamMatchInfoWithoutPort", Waits::kTeamQueued, id::WaitingRoomCompleteMatchInfo,
     With({{"room_id", L(kRoom)}, {"server_addr", S("127.0.0.1")}, {"server_id", I(2)}, {"match_id", L(9)}}), {},
     Outcome::kAttemptEnds101},
    {"QuickMatchExpiredWithoutCause", Waits::kTeamQueued, id::QuickMatchMakingExpired, With({}), {},
     Outcome::kAttemptEnds101},
    {"ForcedLeaveWithoutCauseWhileQueued", Waits::kTeamQueued, id::WaitingRoomForceLeaveInfo,
     With({{"room_id", L(kRoom)}}), {}, Outcome::kAttemptEnds101},
    // The team waiting room.
    {"RoomEnterAckWithoutResult", Waits::kWaitingRoom, id::WaitingRoomEnterAck, With({{"room_id", L(kRoom)}}), {},
     Outcome::kLoggedAndDropped, "OnEnterRoomAck without result : dropped"},
    {"RoomEnterAckWithoutLists", Waits::kWaitingRoom, id::WaitingRoomEnterAck,
     With({{"result", I(1)}, {"room_id", L(kRoom)}, {"match_type", I(12)}, {"host_id", I(1)}}), {},
     Outcome::kLoggedAndDropped, "OnEnterRoomAck without its room or members : dropped"},
    {"ArrivalWithoutName", Waits::kWaitingRoom, id::WaitingRoomEnterInfo,
     With({{"room_id", L(kRoom)}, {"member_id", I(7)}, {"member_role", I(0)}, {"member_grade", I(1)},
           {"member_status", I(0)}, {"member_slot_id", I(1)}, {"member_hero_ref_id", I(1001)},
           {"member_hero_edge_id", I(0)}, {"member_hero_skin_id", I(0)}, {"member_icon_ref_id", I(0)}}),
     {}, Outcome::kLoggedAndDropped, "OnEnterRoomInfo without \"member_name\""},
    {"LeaveAckWithoutRoom", Waits::kWaitingRoom, id::WaitingRoomLeaveAck, With({{"result", I(1)}}), {},
     Outcome::kLoggedAndDropped, "without room_id : dropped"},
    {"LeaveInfoWithoutSlot", Waits::kWaitingRoom, id::WaitingRoomLeaveInfo,
     With({{"room_id", L(kRoom)}, {"host_id", I(1)}, {"member_id", I(7)}}), {}, Outcome::kLoggedAndDropped, "OnLeaveRoomInfo without \"member_slot_id\""},
    {"HeroAckWithoutSkin", Waits::kWaitingRoom, id::WaitingRoomChangeHeroAck,
     With({{"result", I(1)}, {"room_id", L(kRoom)}, {"hero_ref_id", I(1001)}, {"hero_edge_id", I(0)}}), {},
     Outcome::kLoggedAndDropped, "change hero ack without \"hero_skin_id\""},
    {"HeroInfoWithoutMember", Waits::kWaitingRoom, id::WaitingRoomChangeHeroInfo,
     With({{"room_id", L(kRoom)}, {"member_hero_ref_id", I(1001)}, {"member_hero_edge_id", I(0)},
           {"member_hero_skin_id", I(0)}}),
     {}, Outcome::kLoggedAndDropped, "change hero info without \"member_id\""},
    {"StatusAckWithoutStatus", Waits::kWaitingRoom, id::WaitingRoomChangeStatusAck,
     With({{"result", I(1)}, {"room_id", L(kRoom)}}), {}, Outcome::kLoggedAndDropped, "change status ack without \"status\""},
    {"StatusInfoStatusAsText", Waits::kWaitingRoom, id::WaitingRoomChangeStatusInfo,
     With({{"room_id", L(kRoom)}, {"member_id", I(7)}, {"member_status", S("1")}}), {}, Outcome::kLoggedAndDropped, "change status info without \"member_status\""},
    {"StartAckWithoutEstimate", Waits::kWaitingRoom, id::WaitingRoomStartMatchAck, With({{"result", I(1)}}), {},
     Outcome::kLoggedAndDropped, "start match ack without estimate_time"},
    {"StartInfoWithoutEstimate", Waits::kWaitingRoom, id::WaitingRoomStartMatchInfo, With({{"room_id", L(kRoom)}}),
     {}, Outcome::kLoggedAndDropped, "start match info without estimate_time"},
    {"ForcedLeaveWithoutCause", Waits::kWaitingRoom, id::WaitingRoomForceLeaveInfo, With({{"room_id", L(kRoom)}}),
     {}, Outcome::kEmptyPopup},
    // The rematch room.
    {"RematchAckWithoutMembers", Waits::kRematchRoom, id::WaitingRoomRematchAck,
     With({{"result", I(1)}, {"room_id", L(kRoom)}}), {}, Outcome::kLoggedAndDropped, "OnEnterRoomAck without its room or members"},
    {"RematchInfoWithoutMember", Waits::kRematchRoom, id::WaitingRoomRematchInfo, With({{"room_id", L(kRoom)}}), {},
     Outcome::kLoggedAndDropped, "rematch info without \"member_id\""},
    // The reconnection.
    {"ReadmissionWithoutResult", Waits::kReconnectAnswer, id::ReconnectAck, With({{"frame", I(30)}}), {},
     Outcome::kAnswerFails101},
    {"ReadmissionResultAsText", Waits::kReconnectAnswer, id::ReconnectAck,
     With({{"result", S("1")}, {"frame", I(30)}}), {}, Outcome::kAnswerFails101},
    // The running match.
    {"GrantFrameAsText", Waits::kMatch, id::SyncAck, nullptr, {0xa1, 'x', 0x90}, Outcome::kLinkDrops},
    {"GrantCountBeyondItsBody", Waits::kMatch, id::SyncAck, nullptr, {0x05, 0x92, 0x00}, Outcome::kLinkDrops},
    {"MemberStateIdAsText", Waits::kMatch, id::MatchStatus, nullptr, {0x91, 0xa1, 'x', 0x01, 0xc3},
     Outcome::kLinkDrops},
    {"FirstEndAnswerWithoutReason", Waits::kMatch, id::MatchEndFirstAck, With({{"result", I(1)}}), {},
     Outcome::kLoggedAndDropped, "match end first ack without \"end_reason\""},
    {"FirstEndAnswerResultsNotAList", Waits::kMatch, id::MatchEndFirstAck,
     With({{"end_reason", I(1)}, {"result_members", I(5)}}), {}, Outcome::kLoggedAndDropped, "match end first ack has bad \"result_members\""},
    {"SecondEndAnswerWithoutResult", Waits::kMatch, id::MatchEndSecondAck, With({}), {},
     Outcome::kLoggedAndDropped, "match end second ack without \"result\""},
    {"ReadyAnswerWithoutResult", Waits::kMatch, id::MatchReadyAck, With({}), {}, Outcome::kMatchAborts},
    {"MatchCancelWithoutReason", Waits::kMatch, id::MatchCancelled, With({}), {}, Outcome::kLoggedAndDropped, "match cancelled without \"end_reason\""},
};

// Keeps the results in a list instead of the last one, so that a second callback for the same
// attempt makes the comparison with a single 101 fail.
struct StarterResults : MatchStarterListener {
  std::vector<int32_t> results;
  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override {}
  void OnChangeStep(int32_t) override {}
  void MatchStarterCallback(int32_t result) override { results.push_back(result); }
  void MatchCancelable(bool) override {}
};

// Every screen call of the rooms counted; the forced-leave texts kept.
struct CountingRoomScreens : TeamRoomScreens {
  // Compared with its value from before the message was sent, so calls made while the room was
  // being entered do not count against the row.
  int calls = 0;
  std::vector<std::string> popups;
  void SetMembersInfo_EnterRoomAck(const std::vector<TeamRoomMember>&) override { ++calls; }
  void SetMemberInfo_EnterRoomInfo(const TeamRoomMember&) override { ++calls; }
  void ChangeHeroAck(int32_t, int32_t, int32_t) override { ++calls; }
  void ChangeHeroInfo(int32_t, int32_t, int32_t, int32_t) override { ++calls; }
  void ChangeStatusAck(int32_t) override { ++calls; }
  void ChangeStatusInfo(int32_t, int32_t) override { ++calls; }
  void LeaveWaitingRoomAck() override { ++calls; }
  void LeaveWaitingRoomInfo(int32_t, int32_t, int32_t) override { ++calls; }
  void HideHeroSelection() override { ++calls; }
  void StartTeamSearch(bool) override { ++calls; }
  void EnterRematchRoomAck(const std::vector<TeamRoomMember>&) override { ++calls; }
  void EnterRematchRoomInfo(const TeamRoomMember&) override { ++calls; }
  void ShowWarning(std::string_view) override { ++calls; }
  // The continuation is dropped without being called, so whatever would follow the player's
  // confirmation never runs in these tests. The popup also counts as a screen call.
  void ShowForceLeavePopup(std::string_view text, std::function<void()>) override {
    ++calls;
    // The text is copied because the view need not outlive the call.
    popups.emplace_back(text);
  }
};

// Records the text of abort popups and never runs their callback, so the match stays in the state
// the popup left it in, where the test can inspect it.
struct AbortPopups : MatchPresentation {
  std::vector<std::string> texts;
  void ShowAbortPopup(std::string_view, std::string_view text, std::optional<int32_t>,
                      std::function<void()>) override {
    texts.emplace_back(text);
  }
};

class MalformedMessagesTest : public OnlineFixture, public testing::WithParamInterface<Row> {
 protected:
  MalformedMessagesTest() {
    LocalPref::InitSingleton(*engine_.CreateGameObject("LocalPref"));
    HttpClient::SetHost(&host_);
    // The reply is delivered inside the request call itself, without a thread or a frame in
    // between. UseMatchReply must therefore have run before a start attempt is made; until then
    // match_reply_ is null.
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage>, bool,
                                    HttpClient::Callback on_reply) { on_reply(match_reply_); });
    HttpClient::instance().SetClientSession(1001, 22);
    engine_.time().setFixedDeltaTime(0.1f);
    starter_ = MatchStarter::InitSingleton();
    MatchStarter::set_waiting_room_open(false);
    // This and the Install calls below hand out plain pointers to members of this fixture, which
    // the destructor withdraws before those members die.
    TeamRoomScreens::Install(&room_screens_);
    room_ = &TeamMatchStarter::instance();
    // The link works on the fixture's client by reference and so must be gone before the client
    // is.
    link_ = std::make_unique<TcpMatchServerLink>(*client_);
    MatchServerLink::Install(link_.get());
    MatchLogService::Install(&match_logs_);
    MatchPresentation::Install(&popups_);
    TimeScaleControl::reset();
  }
  ~MalformedMessagesTest() override {
    // The match goes first, while the link, log service and presentation it may use during its own
    // teardown are still in place. Rows that never started a match have no manager here.
    if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
    MatchPresentation::Install(nullptr);
    MatchLogService::Install(nullptr);
    link_.reset();
    TeamRoomScreens::Install(nullptr);
    MatchStarter::set_waiting_room_open(false);
    engine_.Destroy(room_->gameObject());
    engine_.Destroy(starter_->gameObject());
    engine_.DestroyQueuedNow();
    // The transport lambda captured this fixture, so it must not stay installed after the fixture
    // ends.
    HttpClient::SetTransport(nullptr);
    HttpClient::SetHost(nullptr);
  }

  // Waits on the relay's thread alone, without running frames that could
  // move the client on.
  static bool RelaySees(const std::function<bool()>& done) {
    // A steady clock keeps the 20 s limit independent of changes to the system time. Running out
    // of time returns false instead of failing, so the caller's expectation reports it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Runs client frames until the relay holds at least one such message on connection 0. A request
  // seen there proves that the client has reached the point where it awaits the answer.
  bool Received(int request_id) {
    return RunUntil([&] { return relay_.count(0, request_id) >= 1; });
  }
  // Despite the name createFail, this builds a reply the starter carries on with. The optional
  // match id selects the path: without one the starter logs in and waits for an opponent, and with
  // one it goes on to enter the match room.
  void UseMatchReply(std::optional<int64_t> match_id) {
    match_reply_ = MsgPackMessage::createFail(1, std::nullopt);
    match_reply_->put("server_id", 3);
    match_reply_->put("server_addr", std::string("127.0.0.1"));
    match_reply_->put("server_port", relay_.port());
    match_reply_->put("estimate_time", 20);
    if (match_id) match_reply_->put("match_id", *match_id);
  }

  // The handler of the row waiting, on the relay's connection 0.
  void Enter(Waits waits) {
    // The assertions in here leave this function alone, not the test that called it, so the caller
    // has to check for a fatal failure before it sends the row's message.
    switch (waits) {
      case Waits::kLoginAnswer:
      case Waits::kOpponent:
        UseMatchReply(std::nullopt);
        starter_->StartMatch(1, 10, 1001, -1, 0, 0, &starter_log_);
        ASSERT_TRUE(Received(id::LoginReq));
        if (waits == Waits::kOpponent) {
          TcpMapPacket ack(id::LoginAck);
          ack.put("result", 1);
          relay_.SendMessage(0, ack);
          // Waiting for the step, not just for the send, matters: otherwise the malformed notice
          // could arrive while the starter still expects its login answer.
          ASSERT_TRUE(RunUntil([&] { return starter_->step() == MatchStarter::Step_WaitMatch; }));
        }
        break;
      case Waits::kRoomEntry:
        UseMatchReply(77);
        starter_->StartMatch(1, 10, 1001, -1, 0, 0, &starter_log_);
        ASSERT_TRUE(RunUntil([&] { return starter_->step() == MatchStarter::Step_TryEnterRoom; }));
        // Being in the step does not yet mean that the request is out. The clock is moved on, and
        // the request must reach the relay before the answer to it is sent.
        Pass(0.55);
        ASSERT_TRUE(Received(id::EnterRoomReq));
        break;
      case Waits::kTeamQueued:
        // The team match runs over a link that is already open, so the client is connected first.
        // No request is awaited in this case; the row's message can follow at once.
        ASSERT_EQ(ConnectClient(relay_.port()), TcpClient::kResultSuccess);
        starter_->StartTeamMatch(12, 1001, 40, &starter_log_);
        break;
      case Waits::kWaitingRoom:
        // Opens the connection itself from the given address, unlike the rematch case below, which
        // needs the client connected beforehand.
        room_->EnterWaitingRoom("127.0.0.1", relay_.port(), 12, kRoom);
        ASSERT_TRUE(Received(id::WaitingRoomEnterReq));
        break;
      case Waits::kRematchRoom:
        ASSERT_EQ(ConnectClient(relay_.port()), TcpClient::kResultSuccess);
        room_->OnEnterRematchRoom("R1", 0);
        ASSERT_TRUE(Received(id::WaitingRoomRematchReq));
        break;
      case Waits::kReconnectAnswer:
        // A single configured try keeps the run to one attempt, so the answer and the result both
        // belong to connection 0.
        SetRule(Const::MatchConfig_Net_Reconnect_MaxTry, 1);
        reconnecter_->startReconnect(120, "127.0.0.1", relay_.port(), 9, 1, &reconnect_log_);
        // The reconnecter waits 1 s before its first attempt, so 1.05 s takes it just past that
        // wait.
        Pass(1.05);
        ASSERT_TRUE(Received(id::ReconnectReq));
        break;
      case Waits::kMatch: {
        ASSERT_EQ(ConnectClient(relay_.port()), TcpClient::kResultSuccess);
        // The relay plays the second member, as there is just one real client. The start record
        // below lists members 0 and 1 to match.
        relay_.AddScriptedMember(1);
        MatchManager* m = MatchManager::InitSingleton();
        m->SetMatchType(1);
        m->PrepareMatch(77, 1, "127.0.0.1", relay_.port());
        ASSERT_TRUE(m->StartGame(match_test::StartRecord(
            {match_test::Member(0, 1001, 0, 1000), match_test::Member(1, 2002, 1, 1009)})));
        m->setMatchReady();
        // Three ticks from the relay must bring the match to frame 3, which shows that it is
        // really advancing over the link before the malformed message reaches it.
        for (int i = 0; i < 3; ++i) relay_.Tick();
        ASSERT_TRUE(RunUntil([&] { return m->frame() == 3; }));
        ASSERT_TRUE(Received(id::MatchReadyReq));
        break;
      }
    }
  }

  void Send(const Row& row) {
    // Tests whether a function is present, not whether it adds keys, so rows built with an empty
    // list take this branch as well.
    if (row.keys) {
      TcpMapPacket p(row.id);
      row.keys(p);
      relay_.SendMessage(0, p);
    } else {
      relay_.SendFrame(0, row.id, row.raw);
    }
  }

  net_client_test::RecordingHost host_;
  std::shared_ptr<MsgPackMessage> match_reply_;
  MatchStarter* starter_ = nullptr;
  TeamMatchStarter* room_ = nullptr;
  // Owned here but released by hand in the destructor, after the match and before the base fixture
  // with its client goes away.
  std::unique_ptr<TcpMatchServerLink> link_;
  match_test::RecordingLogService match_logs_;
  StarterResults starter_log_;
  CountingRoomScreens room_screens_;
  RecordingListener reconnect_log_;
  AbortPopups popups_;
};

TEST_P(MalformedMessagesTest, IsHandledAsItsRowSays) {
  const Row& row = GetParam();
  Enter(row.waits);
  // Enter may have stopped halfway, and the checks below would then judge a state that was never
  // reached.
  if (HasFatalFailure()) return;
  // Both values are taken after the setup and before the message, so that the checks measure what
  // the message alone changed.
  const int room_calls = room_screens_.calls;
  const bool room_in_use = room_->is_acitve();
  // Starts capturing after Enter, so an error line logged during the setup cannot pass for the one
  // the row expects.
  engine::LogCapture log;
  Send(row);
  MatchManager* match = MatchManager::instance();
  switch (row.outcome) {
    case Outcome::kAttemptEnds101:
      ASSERT_TRUE(RunUntil([&] { return !starter_log_.results.empty(); }));
      // Further frames after the first result give a second callback or a late screen call the
      // chance to show up.
      Settle(5);
      EXPECT_EQ(starter_log_.results, std::vector<int32_t>{101});
      EXPECT_FALSE(starter_->is_active());
      EXPECT_EQ(room_screens_.calls, room_calls);
      break;
    case Outcome::kLoggedAndDropped:
      ASSERT_TRUE(RunUntil([&] { return log.Contains(engine::LogLevel::kError, row.logged); }));
      // The error line is the sign that the message was handled. The extra frames come before the
      // checks that nothing happened, which would otherwise pass simply by looking too early.
      Settle(8);
      EXPECT_TRUE(starter_log_.results.empty());
      EXPECT_EQ(room_screens_.calls, room_calls);
      EXPECT_EQ(room_->is_acitve(), room_in_use);
      EXPECT_TRUE(popups_.texts.empty());
      if (match != nullptr) {
        EXPECT_FALSE(match->is_match_over());
      }
      EXPECT_TRUE(client_->is_connected());
      break;
    case Outcome::kEmptyPopup:
      // Waits for the popup, then compares the whole list, so a second popup recorded by that time
      // would fail the row.
      ASSERT_TRUE(RunUntil([&] { return !room_screens_.popups.empty(); }));
      EXPECT_EQ(room_screens_.popups, std::vector<std::string>{""});
      break;
    case Outcome::kAnswerFails101:
      ASSERT_TRUE(RunUntil([&] { return !reconnect_log_.results.empty(); }));
      EXPECT_EQ(reconnect_log_.results, std::vector<int32_t>{101});
      // The reported failure must also end the routine and close the socket, leaving neither a
      // pending attempt nor an open link.
      EXPECT_FALSE(reconnecter_->is_reconnecting());
      EXPECT_FALSE(client_->is_connected());
      break;
    case Outcome::kLinkDrops:
      ASSERT_NE(match, nullptr);
      // The unreadable body shows itself through the match status, since there is no callback to
      // wait for. Popups must stay empty because a lost link is answered by reconnecting and not
      // by ending the match.
      ASSERT_TRUE(RunUntil([&] { return match->match_status() == NetConst::MatchStatus_PlayerDisconnected; }));
      EXPECT_TRUE(reconnecter_->is_reconnecting());
      EXPECT_TRUE(popups_.texts.empty());
      // The relay's own thread sees the close a moment after the client.
      EXPECT_TRUE(RelaySees([&] { return relay_.ended(0); }));
      break;
    case Outcome::kMatchAborts:
      ASSERT_NE(match, nullptr);
      ASSERT_TRUE(RunUntil([&] { return !popups_.texts.empty(); }));
      // An answer without a result is treated as a match that did not start, so the popup carries
      // that text and the match is over.
      EXPECT_EQ(popups_.texts, std::vector<std::string>{"ERROR_MATCH_NOT_STARTED"});
      EXPECT_TRUE(match->is_match_over());
      break;
  }
}

// The row's name becomes the last part of the test's name, so it must be unique in the table and
// made of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EveryHandler, MalformedMessagesTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace online_test
