// A full battlefield: the cost of a match frame as the armies grow.
//
// Each size is a headless match against the computer on map 1 (the sample
// opening of data/scripts/opening.txt on the player's side, the computer
// playing its build order), played on one kept engine (app/headless/KeptEngine.h).
// At frame kSpawnFrame each side is given N goblins at once (N = 10, 40,
// 80, 160, 320, 640), in blocks facing each other across the middle of the
// field, so that they march, meet and fight. The frames kWarmFrames after
// the spawn up to kWarmFrames + kWindowFrames (the fight's fixed window)
// are timed one by one by the thread's CPU clock.
//
// One iteration plays every size once, in order: the sizes alternate, so
// drift in the machine's load hits them alike. A first, unmeasured pass of
// every size warms the kept engine's pools and the process-wide ones.
//
// Counters, per size N (in goblins per side):
//   us_N            mean microseconds per frame of the window
//   actors_N        mean actors on the field over the window
//   us_actor_N      us_N over actors_N
//   allocs_frame_N  heap allocations per window frame that does not rebuild
//                   the navigation mesh (target 0)
//   rebuild_N       window frames that rebuild the mesh (a building placed
//                   or fallen); their allocations are counted apart, in
//                   allocs_rebuild_frame over all sizes (the triangulation
//                   and clipping libraries allocate inside the rebuild)
//   r320_160        us_320 over us_160 (target <= 2.1)
//   r640_160        us_640 over us_160 (target <= 4.3)
// BM_BattleOfSize plays one size alone (160, 320 or 640 a side), for a profiler.

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <cstdint>
#include <iterator>
#include <string>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/KeptEngine.h"
#include "app/scripted/MatchScript.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"

namespace {

constexpr int kSizes[] = {10, 40, 80, 160, 320, 640};
constexpr int kSizeCount = static_cast<int>(std::size(kSizes));
constexpr int32_t kSpawnFrame = 30;
constexpr int32_t kWarmFrames = 20;
constexpr int32_t kWindowFrames = 100;
constexpr int32_t kGoblin = 100;

struct SizeTimes {
  double seconds = 0.0;
  double actors = 0.0;
  long frames = 0;
  long allocations = 0;
  long rebuild_frames = 0;
  long rebuild_allocations = 0;
};

int MeshRevision() { return Field::instance()->nav_mesh_simulator().nav_mesh_revision(); }

// `count` goblins for `brain`'s side in a block of rows of up to 32, the
// front row 25 field units from the middle line, the rows going back.
void SpawnArmy(MatchBrain& brain, int count, int team) {
  MatchCard& card = brain.MakeExtraCard(kGoblin, 1);
  const int columns = count < 32 ? count : 32;
  const double side = team == 0 ? -1.0 : 1.0;
  for (int i = 0; i < count; ++i) {
    const int c = i % columns, r = i / columns;
    const double x = columns > 1 ? -150.0 + 300.0 * c / (columns - 1) : 0.0;
    const double y = side * (25.0 + 8.0 * r);
    brain.SpawnCard(card, RVO::Vector2(IntFloat(x), IntFloat(y)));
  }
}

void PlaySize(KeptEngine& kept, const MatchScript& script, int per_side, SizeTimes* out) {
  HeadlessMatchOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.seed = 7;
  options.max_frames = kSpawnFrame + kWarmFrames + kWindowFrames;
  options.views = false;  // nothing is drawn
  HeadlessMatch match(kept, options, script);
  while (!match.finished() && match.frame() < kSpawnFrame) match.Step();
  SpawnArmy(match.player(), per_side, 0);
  SpawnArmy(match.computer(), per_side, 1);
  const int32_t window_begin = match.frame() + kWarmFrames;
  g_counting = out != nullptr;
  while (!match.finished()) {
    const int32_t frame = match.frame();
    const int revision = MeshRevision();
    const long allocations_before = g_allocations.load(std::memory_order_relaxed);
    const auto before = ThreadCpuClock::now();
    match.Step();
    const double seconds = std::chrono::duration<double>(ThreadCpuClock::now() - before).count();
    const long made = g_allocations.load(std::memory_order_relaxed) - allocations_before;
    if (out == nullptr || frame < window_begin) continue;
    out->seconds += seconds;  // a tick that plays no frame is the next frame's
    if (match.frame() == frame) {
      out->allocations += made;
      continue;
    }
    out->actors += static_cast<double>(Field::instance()->actors().size());
    ++out->frames;
    if (MeshRevision() != revision) {
      ++out->rebuild_frames;
      out->rebuild_allocations += made;
    } else {
      out->allocations += made;
    }
  }
  g_counting = false;
}

double Ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

void BM_BattleAtScale(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  KeptEngine kept(PROJECT_DATA_DIR);
  for (int size : kSizes) PlaySize(kept, script, size, nullptr);
  SizeTimes times[kSizeCount];
  for (auto _ : state) {
    for (int i = 0; i < kSizeCount; ++i) PlaySize(kept, script, kSizes[i], &times[i]);
  }
  double us[kSizeCount] = {};
  long rebuild_frames = 0, rebuild_allocations = 0;
  for (int i = 0; i < kSizeCount; ++i) {
    const SizeTimes& t = times[i];
    const double frames = t.frames > 0 ? static_cast<double>(t.frames) : 1.0;
    const std::string n = std::to_string(kSizes[i]);
    us[i] = t.seconds / frames * 1e6;
    const double actors = t.actors / frames;
    state.counters["us_" + n] = us[i];
    state.counters["actors_" + n] = actors;
    state.counters["us_actor_" + n] = Ratio(us[i], actors);
    const long steady = t.frames - t.rebuild_frames;
    state.counters["allocs_frame_" + n] = Ratio(static_cast<double>(t.allocations), static_cast<double>(steady));
    state.counters["rebuild_" + n] = static_cast<double>(t.rebuild_frames);
    rebuild_frames += t.rebuild_frames;
    rebuild_allocations += t.rebuild_allocations;
  }
  state.counters["allocs_rebuild_frame"] =
      Ratio(static_cast<double>(rebuild_allocations), static_cast<double>(rebuild_frames));
  state.counters["r320_160"] = Ratio(us[4], us[3]);
  state.counters["r640_160"] = Ratio(us[5], us[3]);
  engine::SetLogHandler({});
}
BENCHMARK(BM_BattleAtScale)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

// One size alone, for a profiler: its matches and nothing else
// ("us_frame", "us_actor" as above).
void BM_BattleOfSize(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  KeptEngine kept(PROJECT_DATA_DIR);
  const int per_side = static_cast<int>(state.range(0));
  PlaySize(kept, script, per_side, nullptr);
  SizeTimes t;
  for (auto _ : state) PlaySize(kept, script, per_side, &t);
  const double frames = t.frames > 0 ? static_cast<double>(t.frames) : 1.0;
  const double us = t.seconds / frames * 1e6;
  state.counters["us_frame"] = us;
  state.counters["us_actor"] = Ratio(us, t.actors / frames);
  engine::SetLogHandler({});
}
BENCHMARK(BM_BattleOfSize)->Arg(160)->Arg(320)->Arg(640)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));

}  // namespace
