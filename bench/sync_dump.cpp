// Desync dumps: a frame of 100 walking units with the frame dump on against
// the same frame with it off, alternating in one run, and the heap
// allocations of warm frames counted either way.

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include "actors/templates/ActorClassTable.h"
#include "actors/units/Character.h"
#include "field/desync/SyncDebugger.h"

#include "BenchWorld.h"
#include "CountingAllocator.h"

namespace {

using RVO::Vector2;
// A unit of the dump's moving kind.
using Walker = bench::Walker<Character>;

constexpr int kUnits = 100;
constexpr int kFrames = 20;
constexpr int kWarmFrames = 600;

// The session's frame dump on its own.
class DumpSession : public MatchManager {
 public:
  using MatchManager::DumpActorStatus;
};

struct Frame {
  Field* field;
  DumpSession* session;
  int frame = 0;
  void Run() {
    ++FrameTime::frame;
    field->doStep(++frame);
    session->DumpActorStatus();
  }
};

double TimeFrames(Frame& f) {
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) f.Run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_SyncDump(benchmark::State& state) {
  bench::QuietLog();
  bench::ResetFrameTime();
  const auto cache = std::filesystem::temp_directory_path() / "bench_sync_dump";
  std::filesystem::create_directories(cache);
  bench::BenchEngine engine;
  engine::EngineOptions options;
  options.cache_root = cache;
  engine.Start(options);
  ActorClassTable::Override walkers{ActorClassEntry::Of<Walker>("Character")};

  RefActor row;
  bench::GroundRow(row, 1);
  row.move_speed = IntFloat(1);
  ActorData* data = bench::MakeTemplate<Walker>(*engine, "walker", "Character", row);

  Field* field = bench::MakeField(*engine);
  for (int i = 0; i < kUnits; ++i) {
    const int team = i % 2;
    const Vector2 home(IntFloat(-160.0 + 3.2 * i), IntFloat(team == 0 ? -200.0 : 200.0));
    auto* w = static_cast<Walker*>(field->SpawnActor(data, nullptr, home, IntVector2(), team, i + 1));
    w->home = home;
    w->goal = Vector2(home.x, -home.y);
  }
  auto* session = engine->CreateGameObject("Session")->AddComponent<DumpSession>();
  Frame frame{field, session};

  // Warm both ways: pools, path buffers and the writer's text buffer.
  SyncDebugger::Prepare(1, 0, 1001);
  for (int i = 0; i < kWarmFrames; ++i) frame.Run();
  SyncDebugger::Reset();
  for (int i = 0; i < kWarmFrames; ++i) frame.Run();

  double t_off = 0, t_on = 0;
  long frames = 0, allocs_off = 0, allocs_on = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    g_counting = true;
    t_off += TimeFrames(frame);
    g_counting = false;
    allocs_off += g_allocations.load() - before;

    SyncDebugger::Prepare(1, 0, 1001);  // opening the files is not a frame's cost
    before = g_allocations.load();
    g_counting = true;
    t_on += TimeFrames(frame);
    g_counting = false;
    allocs_on += g_allocations.load() - before;
    SyncDebugger::Reset();
    frames += kFrames;
  }
  // The call alone while off.
  const long before = g_allocations.load();
  g_counting = true;
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < 100000; ++i) session->DumpActorStatus();
  const double t_call = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  g_counting = false;
  state.counters["us_off"] = t_off / frames * 1e6;
  state.counters["us_on"] = t_on / frames * 1e6;
  state.counters["ratio"] = t_on / t_off;
  state.counters["allocs_per_frame_off"] = static_cast<double>(allocs_off) / frames;
  state.counters["allocs_per_frame_on"] = static_cast<double>(allocs_on) / frames;
  state.counters["ns_call_off"] = t_call / 100000 * 1e9;
  state.counters["allocs_call_off"] = static_cast<double>(g_allocations.load() - before);
  std::filesystem::remove_all(cache);
  engine::SetLogHandler({});
}

}  // namespace

BENCHMARK(BM_SyncDump)->Unit(benchmark::kMillisecond)->MinTime(bench::MinTime(2.0));
