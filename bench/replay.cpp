// The main job's match (the sample opening against the computer on the
// battlefield) with and without its match log, and its replay.
//
// BM_Recording: counter "ratio" = the match recording its log over the same
// match without a log, both played in alternation within each iteration
// (target: at most 1.05).
// BM_Replay: counter "ratio" = the replay of the recorded log over the live
// match it came from, in alternation (target: at most 1); "allocs_per_frame"
// = heap allocations per replayed frame once warm (after the first minute;
// target: 0), beside "live_allocs_per_frame", the live match's over
// the same frames: what the simulation itself allocates (the animator's
// parameter maps, crowd and fog bookkeeping) shows in both.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"
#include "app/GameData.h"
#include "app/HeadlessMatch.h"
#include "app/HeadlessReplay.h"
#include "engine/Log.h"
#include "match/MatchLog.h"
#include "match/MatchLogRecorder.h"

namespace {

using Clock = ThreadCpuClock;
// A 10-minute match (or its end, when a town hall falls first).
constexpr int32_t kFrames = 6000;
// Frames after the first minute count as warm.
constexpr int32_t kWarmFrame = 600;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

const MatchScript& Script() {
  static const MatchScript s = [] {
    std::string error;
    LoadReferenceData(PROJECT_DATA_DIR, error);
    return LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  }();
  return s;
}

HeadlessMatchOptions Options() {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = 11;
  o.max_frames = kFrames;
  return o;
}

// Plays the match; with `record`, returns its log. Counts the allocations
// of the frames after the first minute into `warm_allocations` when given.
std::shared_ptr<MatchLog> PlayMatch(bool record, double& seconds, long* warm_allocations = nullptr,
                                    long* warm_frames = nullptr) {
  if (record) MatchLogRecorder::Install();
  std::shared_ptr<MatchLog> log;
  {
    HeadlessMatch m(Options(), Script());
    long before = g_allocations.load();
    auto start = Clock::now();
    m.Run([&](const HeadlessMatch& h) {
      bool warm = warm_allocations != nullptr && h.frame() > kWarmFrame;
      if (warm) ++*warm_frames;
      g_counting.store(warm, std::memory_order_relaxed);
    });
    g_counting.store(false);
    if (warm_allocations != nullptr) *warm_allocations += g_allocations.load() - before;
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
  engine::LogCapture quiet;
  double plain = 0.0, recorded = 0.0;
  for (auto _ : state) {
    PlayMatch(false, plain);
    PlayMatch(true, recorded);
  }
  state.counters["ratio"] = recorded / plain;
}
BENCHMARK(BM_Recording)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Replay(benchmark::State& state) {
  engine::LogCapture quiet;
  double live = 0.0, replayed = 0.0;
  long live_allocations = 0, live_frames = 0;
  long warm_allocations = 0;
  long warm_frames = 0;
  for (auto _ : state) {
    std::shared_ptr<MatchLog> log = PlayMatch(true, live, &live_allocations, &live_frames);
    long before = g_allocations.load();
    HeadlessReplayOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    HeadlessReplay r(o, log);
    auto start = Clock::now();
    r.Run([&](const HeadlessReplay& h) {
      bool warm = h.frame() > kWarmFrame;
      if (warm) ++warm_frames;
      g_counting.store(warm, std::memory_order_relaxed);
    });
    g_counting.store(false);
    replayed += Seconds(Clock::now() - start);
    warm_allocations += g_allocations.load() - before;
  }
  state.counters["ratio"] = replayed / live;
  state.counters["allocs_per_frame"] =
      warm_frames > 0 ? static_cast<double>(warm_allocations) / static_cast<double>(warm_frames) : 0.0;
  state.counters["warm_frames"] = static_cast<double>(warm_frames);
  state.counters["live_allocs_per_frame"] =
      live_frames > 0 ? static_cast<double>(live_allocations) / static_cast<double>(live_frames) : 0.0;
}
BENCHMARK(BM_Replay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
