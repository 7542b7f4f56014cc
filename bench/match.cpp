// Whole seeded matches re-simulated headless, each beside the same number of
// empty fixed steps of an engine (the baseline), the two timed in
// alternation in one run by the thread's CPU clock.
//
// BM_WholeMatch, a 1v1 that lasts: the defensive, building-heavy player of
// data/scripts/long_hold.txt (mines, a camp, towers and fighters sent in
// turn) against the computer playing the sample behaviour graphs on map 1.
// Neither hall falls: regular time's four minutes (2,400 frames), sudden
// death, and a draw on time, so every phase of a match is met.
// BM_TeamMatch, a 3v3 of the host's team match on map 300: the scripted
// player of data/scripts/team.txt as team 0's main member, the five others
// computers, for four minutes of play (2,400 frames).
//
// Reported: the match in ms ("match_ms"), "frames" played, frames per
// second ("fps") and the ratio to real time ("x_realtime"), per-frame p50
// and p99 ("frame_p50_us", "frame_p99_us"), the empty steps ("empty_ms")
// and the ratio of the two ("match_to_empty"); the 1v1 also its first
// frame of sudden death ("sudden_death_frame").
// Heap allocations, counted by a counting allocator: "allocs_per_frame"
// over every frame of the match; "allocs_per_warm_frame" over the frames
// after the first match minute that do not rebuild the navigation mesh
// ("warm_frames" of them); "allocs_per_steady_frame" over every frame that
// does not rebuild it, the first minute too ("steady_frames");
// "allocs_per_rebuild_frame" over the frames that rebuild it when a
// building is placed or falls ("rebuild_frames"; the triangulation and
// clipping libraries allocate inside the rebuild).
// The match is played without the local player's fog and territory views:
// nothing presents them here, and they never change what the match computes
// (tests/lockstep/ViewsTwinTest.cpp). Where the host shows them, their builds
// run on a worker beside the frame, allocating inside the triangulation and
// clipping libraries; bench/fog.cpp measures those builds.
// All matches play on one kept engine (app/headless/KeptEngine.h): the warm-up match
// fills its pools (actors, shots, effects and what their first lives set
// up), and each measured match meets them as the one before left them.
// Targets: the four-minute 1v1 within 100 ms and the 3v3 within 400 ms on
// one core, no allocation per warm frame (a repeated match, matches of
// changing seeds the engine has met, and the 3v3).

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/KeptEngine.h"
#include "app/scripted/MatchScript.h"
#include "engine/scene/Component.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"

namespace {

// Four minutes of regular time.
constexpr int32_t kFrames = 2400;
constexpr int32_t kTeamMap = 300;
using Clock = ThreadCpuClock;

class EmptyStep : public engine::Component {
 public:
  void FixedUpdate() override { benchmark::DoNotOptimize(++steps); }
  long steps = 0;
};

// `frames` empty fixed steps of an engine: the match's frames without the match.
double EmptySteps(size_t frames) {
  engine::Engine engine;
  engine.time().setFixedDeltaTime(static_cast<float>(HeadlessMatch::kStepSeconds));
  engine.CreateGameObject("Step")->AddComponent<EmptyStep>();
  const auto start = Clock::now();
  for (size_t i = 0; i < frames; ++i) engine.Tick(HeadlessMatch::kStepSeconds);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct MatchTimes {
  double total_ms = 0.0;
  std::vector<double> frame_us;
  long allocations = 0;
  long warm_allocations = 0;  // after the first minute, no mesh rebuild
  long warm_frames = 0;
  long steady_allocations = 0;  // no mesh rebuild, from the first frame
  long steady_frames = 0;
  long rebuild_allocations = 0;
  long rebuild_frames = 0;
  int32_t sudden_death_frame = -1;
};

int MeshRevision() { return Field::instance()->nav_mesh_simulator().nav_mesh_revision(); }

// The matches measured here: `max_frames` 0 plays to the match's end.
HeadlessMatchOptions Options(uint32_t seed, int32_t max_frames, bool graphs = false, int32_t map_id = 1) {
  HeadlessMatchOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.seed = seed;
  options.max_frames = max_frames;
  options.ai_graphs = graphs;
  options.map_id = map_id;
  options.views = false;  // nothing is drawn
  return options;
}

MatchTimes PlayMatch(KeptEngine& kept, const MatchScript& script, bool count, const HeadlessMatchOptions& options) {
  HeadlessMatch match(kept, options, script);
  MatchTimes t;
  t.frame_us.reserve(static_cast<size_t>(match.frame_limit()) + 16);
  g_allocations = 0;
  g_counting = count;
  const auto start = Clock::now();
  while (!match.finished()) {
    const bool late = match.frame() >= HeadlessMatch::kFramesPerMinute;
    const int revision = MeshRevision();
    const long allocations_before = g_allocations.load(std::memory_order_relaxed);
    const auto before = Clock::now();
    match.Step();
    t.frame_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    const long made = g_allocations.load(std::memory_order_relaxed) - allocations_before;
    if (MeshRevision() != revision) {
      ++t.rebuild_frames;
      t.rebuild_allocations += made;
      continue;
    }
    ++t.steady_frames;
    t.steady_allocations += made;
    if (late) {
      ++t.warm_frames;
      t.warm_allocations += made;
    }
  }
  t.total_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  g_counting = false;
  t.sudden_death_frame = match.sudden_death_frame();
  t.allocations = g_allocations;
  return t;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

double PerFrame(long allocations, long frames) {
  return frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

// Plays `options`' match on a kept engine: `warm_ups` matches, then one
// counted match and the same number of empty steps per iteration, in turn.
void MeasureMatch(benchmark::State& state, const char* script_file, const HeadlessMatchOptions& options,
                  int warm_ups = 1) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const MatchScript script = LoadMatchScript(script_file);
  KeptEngine kept(PROJECT_DATA_DIR);
  // Warms the kept engine's pools and the process-wide ones.
  for (int i = 0; i < warm_ups; ++i) PlayMatch(kept, script, false, options);
  double match_ms = 0.0, empty_ms = 0.0;
  MatchTimes sum;
  int64_t frames = 0;
  std::vector<double> frame_us;
  for (auto _ : state) {
    MatchTimes t = PlayMatch(kept, script, true, options);
    match_ms += t.total_ms;
    sum.allocations += t.allocations;
    sum.warm_allocations += t.warm_allocations;
    sum.warm_frames += t.warm_frames;
    sum.steady_allocations += t.steady_allocations;
    sum.steady_frames += t.steady_frames;
    sum.rebuild_allocations += t.rebuild_allocations;
    sum.rebuild_frames += t.rebuild_frames;
    sum.sudden_death_frame = t.sudden_death_frame;
    frames += static_cast<int64_t>(t.frame_us.size());
    frame_us.insert(frame_us.end(), t.frame_us.begin(), t.frame_us.end());
    empty_ms += EmptySteps(t.frame_us.size());
  }
  const double n = static_cast<double>(state.iterations());
  const double per_match_ms = match_ms / n;
  const double frames_per_match = static_cast<double>(frames) / n;
  state.counters["frames"] = frames_per_match;
  state.counters["match_ms"] = per_match_ms;
  state.counters["fps"] = frames_per_match / (per_match_ms / 1000.0);
  state.counters["x_realtime"] = (frames_per_match * HeadlessMatch::kStepSeconds) / (per_match_ms / 1000.0);
  state.counters["frame_p50_us"] = Percentile(frame_us, 0.50);
  state.counters["frame_p99_us"] = Percentile(frame_us, 0.99);
  state.counters["empty_ms"] = empty_ms / n;
  state.counters["match_to_empty"] = empty_ms > 0.0 ? match_ms / empty_ms : 0.0;
  state.counters["allocs_per_frame"] = PerFrame(sum.allocations, frames);
  state.counters["warm_frames"] = static_cast<double>(sum.warm_frames) / n;
  state.counters["allocs_per_warm_frame"] = PerFrame(sum.warm_allocations, sum.warm_frames);
  state.counters["steady_frames"] = static_cast<double>(sum.steady_frames) / n;
  state.counters["allocs_per_steady_frame"] = PerFrame(sum.steady_allocations, sum.steady_frames);
  state.counters["rebuild_frames"] = static_cast<double>(sum.rebuild_frames) / n;
  state.counters["allocs_per_rebuild_frame"] = PerFrame(sum.rebuild_allocations, sum.rebuild_frames);
  state.counters["sudden_death_frame"] = sum.sudden_death_frame;
  engine::SetLogHandler({});
}

void BM_WholeMatch(benchmark::State& state) {
  MeasureMatch(state, PROJECT_DATA_DIR "/scripts/long_hold.txt", Options(1, 0, true));
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));

// Two warm-ups: the six members' brains come from pools in turn, so in the
// second match a pooled brain may meet another member's part than in the
// first and grow its records once (about 120 allocations after minute 1);
// from the third match on, none.
void BM_TeamMatch(benchmark::State& state) {
  MeasureMatch(state, PROJECT_DATA_DIR "/scripts/team.txt", Options(1, kFrames, false, kTeamMap), 2);
}
BENCHMARK(BM_TeamMatch)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));

// The measured matches above repeat the warm-up's inputs. Here the inputs
// change from one counted match to the next: the kept engine has played each
// seed once (its pools met each match's peaks), then each counted match has
// another seed than the match before it, so storage a match keeps for the
// next one must hold whatever the next one needs, not what the same match
// needed before ("matches" counted, "allocs_per_warm_frame" over the same
// frames as above: after minute 1, no mesh rebuild; target 0).
void BM_WarmFramesOfChangingMatches(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_match.txt");
  constexpr uint32_t kSeeds[] = {4, 5, 6, 7, 8, 9};
  // Each seed after a match of another: the reverse order of the warm-up,
  // whose last match (seed 9) does not come first.
  constexpr uint32_t kCountedOrder[] = {8, 7, 6, 5, 4, 9};
  MatchTimes sum;
  for (auto _ : state) {
    KeptEngine kept(PROJECT_DATA_DIR);
    for (uint32_t seed : kSeeds) PlayMatch(kept, script, false, Options(seed, kFrames));
    for (uint32_t seed : kCountedOrder) {
      MatchTimes t = PlayMatch(kept, script, true, Options(seed, kFrames));
      sum.warm_allocations += t.warm_allocations;
      sum.warm_frames += t.warm_frames;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["matches"] = static_cast<double>(std::size(kCountedOrder));
  state.counters["warm_frames"] = static_cast<double>(sum.warm_frames) / n;
  state.counters["allocs_per_warm_frame"] = PerFrame(sum.warm_allocations, sum.warm_frames);
  engine::SetLogHandler({});
}
BENCHMARK(BM_WarmFramesOfChangingMatches)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(1));

// Every counted
// match is new to the kept engine: it is warmed by matches of other seeds,
// then each counted seed is played once ("matches"), so what a match reaching
// other peaks allocates shows in "allocs_per_warm_frame" (same frames as
// above: after minute 1, no mesh rebuild). A peak above every earlier match's
// makes new clones, which allocate as a cold pool does: this figure is not 0
// and tells how far the warm-up's peaks fall short of the new matches'.
void BM_WarmFramesOfNewMatches(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_match.txt");
  constexpr uint32_t kWarmUpSeeds = 3;  // seeds 1..3
  constexpr uint32_t kCountedSeeds = 6;  // seeds 4..9
  MatchTimes sum;
  for (auto _ : state) {
    KeptEngine kept(PROJECT_DATA_DIR);
    for (uint32_t seed = 1; seed <= kWarmUpSeeds; ++seed) PlayMatch(kept, script, false, Options(seed, kFrames));
    for (uint32_t seed = kWarmUpSeeds + 1; seed <= kWarmUpSeeds + kCountedSeeds; ++seed) {
      MatchTimes t = PlayMatch(kept, script, true, Options(seed, kFrames));
      sum.warm_allocations += t.warm_allocations;
      sum.warm_frames += t.warm_frames;
      sum.rebuild_frames += t.rebuild_frames;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["matches"] = kCountedSeeds;
  state.counters["warm_frames"] = static_cast<double>(sum.warm_frames) / n;
  state.counters["allocs_per_warm_frame"] = PerFrame(sum.warm_allocations, sum.warm_frames);
  state.counters["rebuild_frames"] = static_cast<double>(sum.rebuild_frames) / n;
  engine::SetLogHandler({});
}
BENCHMARK(BM_WarmFramesOfNewMatches)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(1));

}  // namespace
