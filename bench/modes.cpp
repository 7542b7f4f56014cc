// The scripted opponents' placement and their matches' warm frames.
//
// BM_WaveSearch: a 40-unit wave lands round a built-up cell (the wave's
// point inside a block of buildings), each unit searched for the nearest
// free cell by the modes' search, which tests a cell only when it is nearer
// than the best found; against a full scan that tests every cell of the
// 21 x 21 square and then takes the nearest (same choice, same ties). The
// two alternate in one run; "search_to_scan" is their time ratio (target
// <= 1.0).
//
// BM_ModeWarmFrames: single and challenge matches on a kept engine that one
// match of the mode warmed; "allocs_per_warm_frame" counts heap allocations
// in the frames after the first minute that rebuild no navigation mesh and
// do not end the match (its end request and results are built once, in its
// last frame) (target 0).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <limits>
#include <vector>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/KeptEngine.h"
#include "app/scripted/MatchScript.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "match/territory/DominationData.h"
#include "match/modes/ModeSpawnRules.h"
#include "refdata/constants/Const.h"

namespace {

using Clock = ThreadCpuClock;
constexpr int32_t kWaveUnits = 40;
constexpr int32_t kTeam = 1;

// The wave's point (12, 36) inside a 9 x 7 block of small towers.
void BuildUp(DominationData& d) {
  d.Setup(Const::GridCountX, Const::GridCountY,
          RVO::Vector2(IntFloat(Const::GridCountX), IntFloat(Const::GridCountY)));
  for (int32_t x = 8; x <= 16; ++x) {
    for (int32_t y = 33; y <= 39; ++y) d.Dominate(IntVector2(x, y), Const::DominationType_SmallTower, kTeam, false);
  }
}

// The baseline: every cell of the square tested, then the nearest kept.
bool FullScan(const DominationData& d, IntVector2& cell, RVO::Vector2& pos) {
  const int32_t size = ModeSpawnRules::snap_to_safe_size;
  if (d.IsInside(cell.x, cell.y) && ModeSpawnRules::CanSpawn(d, kTeam, 0, cell.x, cell.y, false)) return true;
  bool ok[21][21] = {};
  for (int32_t dx = -size; dx <= size; ++dx) {
    for (int32_t dy = size; dy >= -size; --dy) {
      ok[dx + size][dy + size] =
          (dx != 0 || dy != 0) && ModeSpawnRules::CanSpawn(d, kTeam, 0, cell.x + dx, cell.y + dy, false);
    }
  }
  int32_t best = std::numeric_limits<int32_t>::max();
  IntVector2 found;
  for (int32_t dx = -size; dx <= size; ++dx) {
    for (int32_t dy = size; dy >= -size; --dy) {
      if (!ok[dx + size][dy + size] || dx * dx + dy * dy >= best) continue;
      best = dx * dx + dy * dy;
      found = IntVector2(cell.x + dx, cell.y + dy);
    }
  }
  if (best == std::numeric_limits<int32_t>::max()) return false;
  cell = found;
  pos = d.MakeCellPosSnap(0, cell);
  return true;
}

// The wave's cells: its point plus offsets in [-5, 5], fixed.
std::vector<IntVector2> WaveCells() {
  std::vector<IntVector2> cells;
  for (int32_t i = 0; i < kWaveUnits; ++i) cells.emplace_back(12 + (i * 7) % 11 - 5, 36 + (i * 3) % 11 - 5);
  return cells;
}

void BM_WaveSearch(benchmark::State& state) {
  DominationData d;
  BuildUp(d);
  const std::vector<IntVector2> wave = WaveCells();
  double search_ms = 0.0, scan_ms = 0.0;
  int64_t differing = 0;
  for (auto _ : state) {
    std::vector<IntVector2> a = wave, b = wave;
    RVO::Vector2 pa, pb;
    auto t0 = Clock::now();
    for (IntVector2& c : a) benchmark::DoNotOptimize(ModeSpawnRules::SnapToSafeDomination(d, kTeam, 0, false, c, pa));
    auto t1 = Clock::now();
    for (IntVector2& c : b) benchmark::DoNotOptimize(FullScan(d, c, pb));
    auto t2 = Clock::now();
    search_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
    scan_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
    for (size_t i = 0; i < a.size(); ++i) differing += a[i] == b[i] ? 0 : 1;
  }
  state.counters["search_to_scan"] = scan_ms > 0.0 ? search_ms / scan_ms : 0.0;
  state.counters["differing_choices"] = static_cast<double>(differing);
}
BENCHMARK(BM_WaveSearch)->Iterations(bench::Iterations(2000));

struct WarmCount {
  long allocations = 0;
  long frames = 0;
};

int MeshRevision() { return Field::instance()->nav_mesh_simulator().nav_mesh_revision(); }

WarmCount Play(KeptEngine& kept, const char* mode, const MatchScript& script, int32_t frames) {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = 9;
  o.max_frames = frames;
  o.views = false;
  o.mode = mode;
  HeadlessMatch match(kept, o, script);
  WarmCount w;
  g_counting = true;
  while (!match.finished()) {
    const bool late = match.frame() >= HeadlessMatch::kFramesPerMinute;
    const int revision = MeshRevision();
    const long before = g_allocations.load(std::memory_order_relaxed);
    match.Step();
    const long made = g_allocations.load(std::memory_order_relaxed) - before;
    if (late && MeshRevision() == revision && !match.finished()) {
      ++w.frames;
      w.allocations += made;
    }
  }
  g_counting = false;
  return w;
}

void BM_ModeWarmFrames(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const char* mode = state.range(0) == 0 ? "single" : "challenge";
  const MatchScript script =
      LoadMatchScript(std::string(PROJECT_DATA_DIR "/scripts/") + mode + ".txt");
  KeptEngine kept(PROJECT_DATA_DIR);
  Play(kept, mode, script, 1800);  // warms the pools
  WarmCount sum;
  for (auto _ : state) {
    const WarmCount w = Play(kept, mode, script, 1800);
    sum.allocations += w.allocations;
    sum.frames += w.frames;
  }
  state.SetLabel(mode);
  state.counters["warm_frames"] = static_cast<double>(sum.frames);
  state.counters["allocs_per_warm_frame"] =
      sum.frames > 0 ? static_cast<double>(sum.allocations) / static_cast<double>(sum.frames) : 0.0;
  engine::SetLogHandler({});
}
BENCHMARK(BM_ModeWarmFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(1));

}  // namespace
