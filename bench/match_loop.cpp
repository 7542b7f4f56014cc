// The lockstep loop offline, with full decks on an empty field: 2 members
// against 6, beside an engine step of an empty scene, timed in alternating
// blocks in one run. Targets: 6 members cost at most 3.5 times 2
// ("six_to_two"), and a warm frame without input allocates nothing
// ("allocs_per_frame_2", "allocs_per_frame_6", counted over 1,000 frames).
// Beside them, six members online on the team map, granted every frame: as
// a team match (the runaway check every step) against six plain members;
// target at most 1.2 ("team_to_plain_6"), no allocation in a warm frame
// ("allocs_per_frame_team_6").

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ai/brain/AIBrainFactory.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "match/server/LocalMatchServer.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/server/MatchMessages.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace {

std::atomic<int64_t> allocations{0};

void LoadSample() {
  static bool loaded = false;
  if (loaded) return;
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  auto folder = std::filesystem::path(PROJECT_DATA_DIR) / "refdata";
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(folder)));
  loaded = true;
}

MatchStartMember Member(int32_t member_id, int32_t client_id) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = member_id % 2;
  m.array_deck = {{1000 + (member_id % 2) * 9, 1, 0}, {100, 1, 0}, {101, 1, 0}, {102, 1, 0}, {104, 1, 0},
                  {311, 1, 0}, {302, 1, 0}, {400, 1, 0}, {401, 1, 0}, {407, 1, 0}};
  return m;
}

// An engine holding the offline server and a running match of `members`.
struct OfflineMatch {
  explicit OfflineMatch(int32_t members) {
    engine = std::make_unique<engine::Engine>();
    engine->time().setFixedDeltaTime(0.1f);
    server = engine->CreateGameObject("server")->AddComponent<LocalMatchServer>(1001);
    MatchServerLink::Install(server);
    InstallAIBrains();
    MatchManager* m = MatchManager::InitSingleton();
    m->SetMatchType(4);
    m->SetTrainingOption(1, 1009, 1, 0);
    std::vector<MatchStartMember> list;
    for (int32_t i = 0; i < members; ++i) list.push_back(Member(i, i == 0 ? 1001 : 0));
    TcpMapPacket start(8);
    start.put("array_member", list);
    if (!m->StartGame(start)) std::abort();
    // Full decks: every slot holds a card.
    for (MatchBrain* brain : m->brains()) {
      const auto& items = brain->deck_list();
      for (int32_t slot = 0; slot < MatchCardDeck::kSlotCount; ++slot) {
        if (brain->card_deck()->CanAddDeck(slot)) brain->card_deck()->AddDeck(slot, items[static_cast<size_t>(1 + slot)], false);
      }
    }
    m->setMatchReady();
  }
  ~OfflineMatch() {
    if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
    MatchServerLink::Install(nullptr);
    engine.reset();
  }
  void Tick() { engine->Tick(0.1); }

  std::unique_ptr<engine::Engine> engine;
  LocalMatchServer* server = nullptr;
};

// Six members online on the team map, each frame granted without events:
// a team match or six plain members of a casual match.
struct OnlineSix {
  explicit OnlineSix(bool team) {
    engine = std::make_unique<engine::Engine>();
    engine->time().setFixedDeltaTime(0.1f);
    server = engine->CreateGameObject("server")->AddComponent<LocalMatchServer>(1001);
    MatchServerLink::Install(server);
    MatchManager* m = team ? MatchManager_Team3v3::InitSingleton_Team3v3() : MatchManager::InitSingleton();
    m->SetMatchType(team ? 12 : 4);
    m->SetTrainingOption(300, 0, 0, 0);
    std::vector<MatchStartMember> list;
    for (int32_t i = 0; i < 6; ++i) {
      list.push_back(Member(i, 1001 + i));
      list.back().user_data.role_type = i < 2 ? 0 : 1 + (i - 2) / 2;
    }
    TcpMapPacket start(8);
    start.put("array_member", list);
    if (!m->StartGame(start)) std::abort();
    m->setMatchReady();
    engine->Tick(0.1);
  }
  ~OnlineSix() {
    if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
    MatchServerLink::Install(nullptr);
    engine.reset();
  }
  void Tick() {
    MatchManager* m = MatchManager::instance();
    m->ProcessPacket_SyncAck(SyncAck(m->frame() + 1, {}));
    engine->Tick(0.1);
  }

  std::unique_ptr<engine::Engine> engine;
  LocalMatchServer* server = nullptr;
};

constexpr int kWarmFrames = 1000;
constexpr int kTimedFrames = 2000;

// Seconds for `frames` ticks, and the allocations they made.
template <class Tick>
std::pair<double, int64_t> Time(int frames, Tick&& tick) {
  int64_t a0 = allocations.load();
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) tick();
  auto t1 = std::chrono::steady_clock::now();
  return {std::chrono::duration<double>(t1 - t0).count(), allocations.load() - a0};
}

void BM_MatchLoop(benchmark::State& state) {
  LoadSample();
  double t2 = 0.0, t6 = 0.0, t_empty = 0.0;
  int64_t a2 = 0, a6 = 0, a_empty = 0;
  double t_plain6 = 0.0, t_team6 = 0.0;
  int64_t a_plain6 = 0, a_team6 = 0;
  int64_t warm_frames = 0;
  for (auto _ : state) {
    for (int32_t members : {2, 6}) {
      OfflineMatch match(members);
      for (int i = 0; i < 50; ++i) match.Tick();
      // Allocations are counted over 1,000 warm frames, then the time.
      auto [warm_time, warm_allocs] = Time(kWarmFrames, [&] { match.Tick(); });
      (void)warm_time;
      auto [seconds, allocs] = Time(kTimedFrames, [&] { match.Tick(); });
      (void)allocs;
      (members == 2 ? t2 : t6) += seconds;
      (members == 2 ? a2 : a6) += warm_allocs;
    }
    for (bool team : {false, true}) {
      OnlineSix match(team);
      for (int i = 0; i < 50; ++i) match.Tick();
      auto [warm_time, warm_allocs] = Time(kWarmFrames, [&] { match.Tick(); });
      (void)warm_time;
      auto [seconds, allocs] = Time(kTimedFrames, [&] { match.Tick(); });
      (void)allocs;
      (team ? t_team6 : t_plain6) += seconds;
      (team ? a_team6 : a_plain6) += warm_allocs;
    }
    {
      engine::Engine empty;
      empty.time().setFixedDeltaTime(0.1f);
      for (int i = 0; i < 50; ++i) empty.Tick(0.1);
      auto [seconds, allocs] = Time(kTimedFrames, [&] { empty.Tick(0.1); });
      t_empty += seconds;
      a_empty += allocs;
    }
    warm_frames += kWarmFrames;
  }
  double per = static_cast<double>(state.iterations()) * kTimedFrames;
  state.counters["ns_per_frame_2"] = t2 / per * 1e9;
  state.counters["ns_per_frame_6"] = t6 / per * 1e9;
  state.counters["ns_per_empty_step"] = t_empty / per * 1e9;
  state.counters["six_to_two"] = t2 > 0.0 ? t6 / t2 : 0.0;
  state.counters["two_to_empty"] = t_empty > 0.0 ? t2 / t_empty : 0.0;
  state.counters["allocs_per_frame_2"] = static_cast<double>(a2) / static_cast<double>(warm_frames);
  state.counters["allocs_per_frame_6"] = static_cast<double>(a6) / static_cast<double>(warm_frames);
  state.counters["team_to_plain_6"] = t_plain6 > 0.0 ? t_team6 / t_plain6 : 0.0;
  state.counters["allocs_per_frame_plain_6"] = static_cast<double>(a_plain6) / static_cast<double>(warm_frames);
  state.counters["allocs_per_frame_team_6"] = static_cast<double>(a_team6) / static_cast<double>(warm_frames);
  state.counters["allocs_per_empty_step"] =
      static_cast<double>(a_empty) / (static_cast<double>(state.iterations()) * kTimedFrames);
}

}  // namespace

BENCHMARK(BM_MatchLoop)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));

// Counting allocator for the figures above.
namespace {
void* Allocate(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void Release(void* p) { std::free(p); }
}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
// The nothrow forms too (a stable sort's buffer), so every block this
// program frees is one it allocated.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
