// A fixed step of an online 1v1 whose grants arrive as SyncAck frames and go
// through the parser to the session (no network), against the same match
// stepped with the same grants handed over already decoded, timed in
// alternating blocks in one run. Both go through the real link over the
// match-server client (not connected, so what it sends goes back to the
// pools), and the player sends an input every fifth step. The two ways take
// turns going first; both are timed in the thread's CPU time, which the
// waits of a loaded machine leave out. Targets: at most
// 1.1 times the decoded grants ("online_to_decoded"), and a warm online
// step allocates nothing ("allocs_per_online_step", counted over 1,000
// steps).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <msgpack.hpp>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/MatchBrain.h"
#include "match/MatchCardDeck.h"
#include "match/MatchManager.h"
#include "match/MatchServerLink.h"
#include "match/online/TcpMatchServerLink.h"
#include "net/client/TcpClient.h"
#include "net/LockstepMessages.h"
#include "net/NetUtil.h"
#include "net/SyncConst.h"
#include "net/TcpMessageFactory.h"
#include "net/TcpMessageID.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "userdata/MatchRecordTypes.h"

namespace {

void LoadSample() {
  static bool loaded = false;
  if (loaded) return;
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  auto folder = std::filesystem::path(PROJECT_DATA_DIR) / "refdata";
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(folder)));
  MatchRecordTypes::Register();
  TcpMessageFactory::Init();
  loaded = true;
}

// The link of an online match, up for the loop; the client under it has no
// socket, so every message it is given goes back to its pool unsent.
class BenchLink : public TcpMatchServerLink {
 public:
  using TcpMatchServerLink::TcpMatchServerLink;
  int32_t client_id() const override { return 1001; }
  bool is_connected() const override { return true; }
};

MatchStartMember Member(int32_t member_id, int32_t client_id) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = member_id % 2;
  m.array_deck = {{1000 + (member_id % 2) * 9, 1, 0}, {100, 1, 0}, {101, 1, 0}, {102, 1, 0}, {104, 1, 0},
                  {311, 1, 0}, {302, 1, 0}, {400, 1, 0}, {401, 1, 0}, {407, 1, 0}};
  return m;
}

// The frame of a grant of `frame` with an empty frame for both members, as
// the server writes it: id, then frame, member count, and per member its id,
// one frame and no events.
std::vector<uint8_t> GrantFrame(int32_t frame) {
  msgpack::sbuffer b;
  msgpack::packer<msgpack::sbuffer> p(b);
  p.pack(frame);
  p.pack_array(2);
  for (int32_t member : {0, 1}) {
    p.pack(member);
    p.pack_array(1);
    p.pack(frame);
    p.pack_array(0);
  }
  std::vector<uint8_t> out;
  NetUtil::WriteCompactU16(out, TcpMessageID::SyncAck);
  out.insert(out.end(), b.data(), b.data() + b.size());
  return out;
}

// The same grant decoded.
SyncAck Grant(int32_t frame) {
  return SyncAck(frame, {SyncFrameMember(0, {SyncFrame{frame, {}}}), SyncFrameMember(1, {SyncFrame{frame, {}}})});
}

struct OnlineMatch {
  OnlineMatch() {
    engine = std::make_unique<engine::Engine>();
    engine->time().setFixedDeltaTime(0.1f);
    link = std::make_unique<BenchLink>(*TcpClient::InitSingleton());
    MatchServerLink::Install(link.get());
    MatchManager* m = MatchManager::InitSingleton();
    m->SetMatchType(1);
    m->PrepareMatch(1, 1, "127.0.0.1", 0);
    TcpMapPacket start(8);
    start.put("array_member", std::vector<MatchStartMember>{Member(0, 1001), Member(1, 2002)});
    if (!m->StartGame(start)) std::abort();
    for (MatchBrain* brain : m->brains()) {
      const auto& items = brain->deck_list();
      for (int32_t slot = 0; slot < MatchCardDeck::kSlotCount; ++slot) {
        if (brain->card_deck()->CanAddDeck(slot)) brain->card_deck()->AddDeck(slot, items[static_cast<size_t>(1 + slot)], false);
      }
    }
    m->setMatchReady();
    engine->Tick(0.1);
    TcpMapPacket ready(22);
    ready.put("result", 1);
    m->ProcessPacket_MatchReadyAck(ready);
  }
  ~OnlineMatch() {
    if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
    MatchServerLink::Install(nullptr);
    link.reset();
    engine.reset();
  }
  int32_t next_frame() const { return MatchManager::instance()->reserved_frame() + 1; }
  // The player's input of every fifth step (an emote: the server grants
  // none of them back, so the match stays the same).
  void Input() {
    if (++steps % 5 == 0) MatchManager::instance()->player()->Add_PlayEvent(SyncConst::Event_Emotion, {int32_t{1}});
  }
  // One step after a grant through the parser.
  void StepParsed(const std::vector<uint8_t>& frame) {
    Input();
    TcpMessage* m = TcpMessageFactory::ParseMessage(frame, 0, static_cast<int>(frame.size()));
    MatchManager::instance()->ProcessPacket_SyncAck(static_cast<const SyncAck&>(*m));
    TcpMessageFactory::Push(m);
    engine->Tick(0.1);
  }
  // One step after the same grant, decoded beforehand.
  void StepDecoded(const SyncAck& grant) {
    Input();
    MatchManager::instance()->ProcessPacket_SyncAck(grant);
    engine->Tick(0.1);
  }

  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<BenchLink> link;
  int steps = 0;
};

constexpr int kSteps = 1000;

void BM_OnlineStep(benchmark::State& state) {
  LoadSample();
  double t_online = 0.0, t_decoded = 0.0;
  int64_t online_allocs = 0;
  int64_t steps = 0;
  // The members' reserved-frame nodes come back to the next match, and the
  // parser's messages to their pool: one match first makes the steps below
  // warm.
  {
    OnlineMatch warm;
    for (int i = 0; i < kSteps + 20; ++i) warm.StepParsed(GrantFrame(warm.next_frame()));
  }
  int64_t block_pairs = 0;
  for (auto _ : state) {
    // Each block runs a fresh match from the same start, so both time the
    // same frames of the same match. The first block of a pair runs after
    // the last pair's matches went and meets colder caches: which way goes
    // first alternates, so that neither always pays for it.
    const bool parsed_first = block_pairs++ % 2 == 0;
    for (bool parsed : {parsed_first, !parsed_first}) {
      OnlineMatch match;
      for (int i = 0; i < 20; ++i) match.StepDecoded(SyncAck(match.next_frame(), {}));
      std::vector<std::vector<uint8_t>> frames;
      std::vector<SyncAck> grants;
      for (int i = 0; i < kSteps; ++i) {
        const int32_t f = match.next_frame() + i;
        frames.push_back(GrantFrame(f));
        grants.push_back(Grant(f));
      }
      const long a0 = g_allocations.load();
      g_counting = parsed;
      const auto t0 = ThreadCpuClock::now();
      for (int i = 0; i < kSteps; ++i) {
        if (parsed) {
          match.StepParsed(frames[static_cast<size_t>(i)]);
        } else {
          match.StepDecoded(grants[static_cast<size_t>(i)]);
        }
      }
      const double seconds = std::chrono::duration<double>(ThreadCpuClock::now() - t0).count();
      g_counting = false;
      (parsed ? t_online : t_decoded) += seconds;
      if (parsed) online_allocs += g_allocations.load() - a0;
    }
    steps += kSteps;
  }
  state.counters["ns_per_online_step"] = t_online / static_cast<double>(steps) * 1e9;
  state.counters["ns_per_decoded_step"] = t_decoded / static_cast<double>(steps) * 1e9;
  state.counters["online_to_decoded"] = t_decoded > 0.0 ? t_online / t_decoded : 0.0;
  state.counters["allocs_per_online_step"] = static_cast<double>(online_allocs) / static_cast<double>(steps);
}

}  // namespace

BENCHMARK(BM_OnlineStep)->Unit(benchmark::kMillisecond)->Iterations(6);
