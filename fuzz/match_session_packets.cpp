// Feeds byte-built match-server messages of the running match (grants, the
// two end answers, the members' states, the ready answer and the cancel) to
// an online 1v1 session through the client's dispatch and the match link,
// in one of the session's states, stepping the match between messages.
// Input: a state byte, then chunks of (id byte, length byte, body). Nothing
// may crash, hang or leak; every message goes back to its pool.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "FuzzSetup.h"
#include "ai/brain/AIBrainFactory.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "match/session/MatchManager.h"
#include "match/server/MatchServerLink.h"
#include "match/online/TcpMatchServerLink.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net/client/TcpClient.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "userdata/match/MatchRecordTypes.h"
#include "userdata/match/MatchStartMember.h"

namespace {

// The link of the match over a client without a socket: what the session
// sends goes back to the pools. Whether it is up, and the reconnection, are
// the input's to decide.
class FuzzLink : public TcpMatchServerLink {
 public:
  using TcpMatchServerLink::TcpMatchServerLink;
  bool connected = true;
  MatchReconnectListener* reconnecting = nullptr;

  int32_t client_id() const override { return 1001; }
  bool is_connected() const override { return connected; }
  void StartReconnect(int32_t, const std::string&, int32_t, int64_t, int32_t, MatchReconnectListener& l) override {
    reconnecting = &l;
  }
  bool is_reconnecting() const override { return reconnecting != nullptr; }
};

constexpr int kIds[] = {TcpMessageID::SyncAck,       TcpMessageID::MatchEndFirstAck, TcpMessageID::MatchEndSecondAck,
                        TcpMessageID::MatchStatus,   TcpMessageID::MatchReadyAck,    TcpMessageID::MatchCancelled};

MatchStartMember Member(int32_t member_id, int32_t client_id) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = member_id;
  m.array_deck = {{1000 + member_id * 9, 1, 0}, {100, 1, 0}, {101, 1, 0}, {102, 1, 0}, {400, 1, 0}};
  return m;
}

void Ready(MatchManager& m, int32_t result) {
  TcpMapPacket ready(TcpMessageID::MatchReadyAck);
  ready.put("result", result);
  m.ProcessPacket_MatchReadyAck(ready);
}

// The states the messages meet: 0 the ready answer awaited, 1 in play,
// 2 reconnecting, 3 catching up after a reconnection 30 frames behind the
// server, 4 the end answer awaited, 5 over (aborted).
void Enter(int state, MatchManager& m, FuzzLink& link, engine::Engine& e) {
  m.setMatchReady();
  e.Tick(0.1);
  if (state == 0) return;
  Ready(m, state == 5 ? 2 : 1);
  if (state == 5) return;
  for (int i = 0; i < 3; ++i) {
    SyncAck grant(m.reserved_frame() + 1, {});
    m.ProcessPacket_SyncAck(grant);
    e.Tick(0.1);
  }
  if (state == 2 || state == 3) {
    link.connected = false;
    m.Process_Disconnected();
    e.Tick(0.1);
    if (state == 3 && link.reconnecting != nullptr) {
      link.connected = true;
      MatchReconnectListener* l = link.reconnecting;
      link.reconnecting = nullptr;
      TcpMapPacket ack(TcpMessageID::ReconnectAck);
      ack.put("result", 1);
      ack.put("frame", m.frame() + 30);
      l->ReconnectCallback(1, &ack);
    }
  }
  if (state == 4) m.EndGame_Draw();
}

void Play(const uint8_t* data, size_t size) {
  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  auto e = std::make_unique<engine::Engine>(options);
  e->time().setFixedDeltaTime(0.1f);
  TcpClient* client = TcpClient::InitSingleton();
  auto link = std::make_unique<FuzzLink>(*client);
  MatchServerLink::Install(link.get());
  MatchManager* m = MatchManager::InitSingleton();
  m->SetMatchType(1);
  m->PrepareMatch(1, 1, "127.0.0.1", 0);
  TcpMapPacket start(TcpMessageID::MatchStart);
  start.put("array_member", std::vector<MatchStartMember>{Member(0, 1001), Member(1, 2002)});
  if (!m->StartGame(start)) std::abort();
  Enter(data[0] % 6, *m, *link, *e);
  std::vector<uint8_t> frame;
  for (size_t at = 1; at + 2 <= size;) {
    const int id = kIds[data[at] % std::size(kIds)];
    const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
    frame.clear();
    NetUtil::WriteCompactU16(frame, id);
    frame.insert(frame.end(), data + at + 2, data + at + 2 + length);
    at += 2 + length;
    if (TcpMessage* message = TcpMessageFactory::ParseMessage(frame, 0, static_cast<int>(frame.size()))) {
      client->Deliver(*message);
      TcpMessageFactory::Push(message);
    }
    clock.Advance(0.1);
    e->Tick(0.1);
  }
  if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
  MatchServerLink::Install(nullptr);
  link.reset();
  e->Destroy(client->gameObject());
  e->DestroyQueuedNow();
  e.reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InstallAIBrains();  // matches with a computer member make its brain
  if (size == 0 || size > 4096) return 0;
  fuzz_setup::LoadSampleData();
  fuzz_setup::RegisterMessages();
  Play(data, size);
  return 0;
}
