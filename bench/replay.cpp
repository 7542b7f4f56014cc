// A whole scripted match against the computer on the battlefield (the
// building-heavy opening of the match benchmark, which lasts past its
// first minute) with and without its match log, and its replay.
//
// BM_Recording: counter "ratio" = the match recording its log over the same
// match without a log, both played in alternation within each iteration
// (target: at most 1.05).
// BM_Replay: counter "ratio" = the replay of the recorded log over the live
// match it came from, in alternation (target: at most 1); "allocs_per_frame"
// = heap allocations per replayed frame once warm (after the first minute;
// target: 0), not counting the frames that rebuild the navigation mesh
// (when a building is placed or falls; the triangulation and clipping
// libraries allocate inside), which "allocs_per_rebuild_frame" counts over
// "rebuild_frames"; beside "live_allocs_per_frame", the live match's over
// the same kind of frames: what the simulation itself allocates shows in
// both.
// Both play every match and replay on one kept engine (app/headless/KeptEngine.h),
// after a warm-up match (and, for BM_Replay, its replay): "once warm" means
// pools an earlier match filled. BM_ReplayOfNewLogs counts the same over
// replays of matches the kept engine never played.

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <memory>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"
#include "app/headless/GameData.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/KeptEngine.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "ui/battle/views/BattleViews.h"

namespace {

using Clock = ThreadCpuClock;
// A 10-minute match (or its end, when a town hall falls first).
constexpr int32_t kFrames = 6000;
// Frames after the first minute count as warm.
constexpr int32_t kWarmFrame = 600;

// The matches and replays make the local player's views, as the host does.
[[maybe_unused]] const bool g_views_made = (BattleViews::InstallForHeadlessRuns(), true);

// Log lines go nowhere while a benchmark runs: a capture would keep every
// line, and its copies would count as the match's allocations.
struct QuietLog {
  QuietLog() { engine::SetLogHandler([](engine::LogLevel, std::string_view) {}); }
  ~QuietLog() { engine::SetLogHandler({}); }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Allocations of the warm frames (after the first minute), the frames that
// rebuild the navigation mesh apart.
struct WarmCounts {
  long allocations = 0;
  long frames = 0;
  long rebuild_allocations = 0;
  long rebuild_frames = 0;
};

int MeshRevision() { return Field::instance()->nav_mesh_simulator().nav_mesh_revision(); }

// Steps a live match or a replay to its end, counting into `counts` when given.
template <class Run>
void StepCounting(Run& run, WarmCounts* counts) {
  while (!run.finished()) {
    const bool warm = counts != nullptr && run.frame() >= kWarmFrame;
    const int revision = MeshRevision();
    const long before = g_allocations.load(std::memory_order_relaxed);
    g_counting.store(warm, std::memory_order_relaxed);
    run.Step();
    g_counting.store(false, std::memory_order_relaxed);
    if (!warm) continue;
    const long made = g_allocations.load(std::memory_order_relaxed) - before;
    if (MeshRevision() != revision) {
      ++counts->rebuild_frames;
      counts->rebuild_allocations += made;
    } else {
      ++counts->frames;
      counts->allocations += made;
    }
  }
}

double PerFrame(long allocations, long frames) {
  return frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

const MatchScript& Script() {
  static const MatchScript s = [] {
    std::string error;
    LoadReferenceData(PROJECT_DATA_DIR, error);
    return LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_match.txt");
  }();
  return s;
}

HeadlessMatchOptions Options(uint32_t seed = 11) {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = seed;
  o.max_frames = kFrames;
  return o;
}

// Plays the match; with `record`, returns its log. Counts the allocations
// of its warm frames into `counts` when given.
std::shared_ptr<MatchLog> PlayMatch(KeptEngine& kept, bool record, double& seconds, WarmCounts* counts = nullptr) {
  if (record) MatchLogRecorder::Install();
  std::shared_ptr<MatchLog> log;
  {
    HeadlessMatch m(kept, Options(), Script());
    auto start = Clock::now();
    StepCounting(m, counts);
    seconds += Seconds(Clock::now() - start);
    if (record) {
      log = MatchLogRecorder::instance()->match_log_shared();
      if (log->elapsed_frame == 0) log->elapsed_frame = m.frame();
    }
  }
  MatchLogRecorder::Uninstall();
  return log;
}

void BM_Recording(benchmark::State& state) {
  const QuietLog quiet;
  KeptEngine kept(PROJECT_DATA_DIR);
  double plain = 0.0, recorded = 0.0, warm_up = 0.0;
  PlayMatch(kept, false, warm_up);
  for (auto _ : state) {
    PlayMatch(kept, false, plain);
    PlayMatch(kept, true, recorded);
  }
  state.counters["ratio"] = recorded / plain;
}
BENCHMARK(BM_Recording)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));

void BM_Replay(benchmark::State& state) {
  const QuietLog quiet;
  KeptEngine kept(PROJECT_DATA_DIR);
  double live = 0.0, replayed = 0.0, warm_up = 0.0;
  {
    // A recorded match and its replay, so the counted ones meet a kept
    // engine that has replayed before.
    std::shared_ptr<MatchLog> log = PlayMatch(kept, true, warm_up);
    HeadlessReplayOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    HeadlessReplay r(kept, o, log);
    StepCounting(r, nullptr);
  }
  WarmCounts live_counts, replay_counts;
  for (auto _ : state) {
    std::shared_ptr<MatchLog> log = PlayMatch(kept, true, live, &live_counts);
    HeadlessReplayOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    HeadlessReplay r(kept, o, log);
    auto start = Clock::now();
    StepCounting(r, &replay_counts);
    replayed += Seconds(Clock::now() - start);
  }
  state.counters["ratio"] = replayed / live;
  state.counters["allocs_per_frame"] = PerFrame(replay_counts.allocations, replay_counts.frames);
  state.counters["warm_frames"] = static_cast<double>(replay_counts.frames);
  state.counters["rebuild_frames"] = static_cast<double>(replay_counts.rebuild_frames);
  state.counters["allocs_per_rebuild_frame"] =
      PerFrame(replay_counts.rebuild_allocations, replay_counts.rebuild_frames);
  state.counters["live_allocs_per_frame"] = PerFrame(live_counts.allocations, live_counts.frames);
}
BENCHMARK(BM_Replay)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));

// The log of a match played on an engine of its own.
std::shared_ptr<MatchLog> RecordOnNewEngine(uint32_t seed) {
  MatchLogRecorder::Install();
  std::shared_ptr<MatchLog> log;
  {
    HeadlessMatch m(Options(seed), Script());
    StepCounting(m, nullptr);
    log = MatchLogRecorder::instance()->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = m.frame();
  }
  MatchLogRecorder::Uninstall();
  return log;
}

// BM_Replay's kept engine has just played the match it replays. Here every
// counted replay is of a match the kept engine never saw: the logs are
// recorded on engines of their own, the kept engine is warmed by replaying
// the logs of other seeds, then each counted log is replayed once
// ("replays"); "allocs_per_frame" over their warm frames, as in BM_Replay.
void BM_ReplayOfNewLogs(benchmark::State& state) {
  const QuietLog quiet;
  constexpr uint32_t kWarmUpSeeds = 3;  // seeds 1..3
  constexpr uint32_t kCountedSeeds = 6;  // seeds 4..9
  std::vector<std::shared_ptr<MatchLog>> logs;
  for (uint32_t seed = 1; seed <= kWarmUpSeeds + kCountedSeeds; ++seed) logs.push_back(RecordOnNewEngine(seed));
  WarmCounts counts;
  for (auto _ : state) {
    KeptEngine kept(PROJECT_DATA_DIR);
    for (size_t i = 0; i < logs.size(); ++i) {
      HeadlessReplayOptions o;
      o.data_folder = PROJECT_DATA_DIR;
      HeadlessReplay r(kept, o, logs[i]);
      StepCounting(r, i < kWarmUpSeeds ? nullptr : &counts);
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["replays"] = kCountedSeeds;
  state.counters["allocs_per_frame"] = PerFrame(counts.allocations, counts.frames);
  state.counters["warm_frames"] = static_cast<double>(counts.frames) / n;
  state.counters["rebuild_frames"] = static_cast<double>(counts.rebuild_frames) / n;
}
BENCHMARK(BM_ReplayOfNewLogs)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(1));

}  // namespace
