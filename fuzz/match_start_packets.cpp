// Feeds byte-built match-server messages to the match start, the team
// waiting room and the reconnecter, through the client's dispatch, in one
// of their states. Input: a state byte, then chunks of (id byte, length
// byte, body). Nothing may crash, hang or leak; every message goes back to
// its pool.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSetup.h"
#include "ai/brain/AIBrainFactory.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "match/online/MatchReconnecter.h"
#include "match/online/MatchStarter.h"
#include "match/online/MatchStarterListener.h"
#include "match/online/TeamMatchStarter.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net/client/TcpClient.h"
#include "userdata/match/MatchRecordTypes.h"

namespace {

struct Quiet : MatchStarterListener {
  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override {}
  void OnChangeStep(int32_t) override {}
  void MatchStarterCallback(int32_t) override {}
  void MatchCancelable(bool) override {}
};

constexpr int kIds[] = {TcpMessageID::LoginAck,
                        TcpMessageID::MatchedNotify,
                        TcpMessageID::EnterRoomAck,
                        TcpMessageID::MatchStart,
                        TcpMessageID::ReconnectAck,
                        TcpMessageID::MatchCancelled,
                        TcpMessageID::QuickMatchMakingExpired,
                        TcpMessageID::WaitingRoomEnterAck,
                        TcpMessageID::WaitingRoomEnterInfo,
                        TcpMessageID::WaitingRoomLeaveAck,
                        TcpMessageID::WaitingRoomLeaveInfo,
                        TcpMessageID::WaitingRoomForceLeaveInfo,
                        TcpMessageID::WaitingRoomChangeHeroAck,
                        TcpMessageID::WaitingRoomChangeHeroInfo,
                        TcpMessageID::WaitingRoomChangeStatusAck,
                        TcpMessageID::WaitingRoomChangeStatusInfo,
                        TcpMessageID::WaitingRoomStartMatchAck,
                        TcpMessageID::WaitingRoomStartMatchInfo,
                        TcpMessageID::WaitingRoomCompleteMatchInfo,
                        TcpMessageID::WaitingRoomRematchAck,
                        TcpMessageID::WaitingRoomRematchInfo};

engine::Engine& Engine() {
  static engine::ManualClock clock;
  static engine::Engine e([] {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }());
  return e;
}

// The state the messages meet: 0 nothing running, 1 a team match queued,
// 2 the rematch room, 3 the team match queued with its waiting room open.
void Enter(int state, Quiet& quiet) {
  MatchStarter::set_waiting_room_open(state == 3);
  if (state == 1 || state == 3) MatchStarter::instance()->StartTeamMatch(12, 1001, 30, &quiet);
  if (state == 2) TeamMatchStarter::instance().OnEnterRematchRoom("R", 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InstallAIBrains();  // matches with a computer member make its brain
  fuzz_setup::RegisterMessages();
  if (size == 0) return 0;
  engine::Engine& e = Engine();
  TcpClient* client = TcpClient::InitSingleton();
  MatchStarter* starter = MatchStarter::InitSingleton();
  MatchReconnecter* reconnecter = MatchReconnecter::InitSingleton();
  TeamMatchStarter& room = TeamMatchStarter::instance();
  Quiet quiet;
  Enter(data[0] % 4, quiet);
  std::vector<uint8_t> frame;
  for (size_t at = 1; at + 2 <= size;) {
    const int id = kIds[data[at] % std::size(kIds)];
    const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
    frame.clear();
    NetUtil::WriteCompactU16(frame, id);
    frame.insert(frame.end(), data + at + 2, data + at + 2 + length);
    at += 2 + length;
    if (TcpMessage* m = TcpMessageFactory::ParseMessage(frame, 0, static_cast<int>(frame.size()))) {
      client->Deliver(*m);
      TcpMessageFactory::Push(m);
    }
    e.Tick(0.1);
  }
  MatchStarter::set_waiting_room_open(false);
  for (engine::Component* c : std::initializer_list<engine::Component*>{&room, reconnecter, starter, client}) {
    e.Destroy(c->gameObject());
  }
  e.DestroyQueuedNow();
  return 0;
}
