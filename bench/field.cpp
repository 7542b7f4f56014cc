// Cost of one battlefield frame as the number of walking actors grows, and
// the heap use of frames once warm.
//
// Two battlefields on the standard 25 x 45 grid, one with 200 and one with
// 800 ground units in two armies that march across the field through each
// other and back, asking for their destination every step (so paths are
// searched again whenever they expire). No building comes or goes, so after
// the first frame no frame rebuilds the mesh.
//
// Each iteration times kFrames frames of the 200 field, then kFrames of the
// 800 field (alternating, so drift hits both alike), in the thread's CPU
// time (ThreadCpuClock.h: waiting for a core on a loaded machine is not
// counted). Counters:
//   ratio            time per frame with 800 over that with 200 (target <= 5.5)
//   us_200, us_800   microseconds per frame
//   warm_frames      frames run before timing: until 100 frames in a row
//                    allocate nothing (pools and search buffers at their peak)
//   allocs_per_frame heap allocations per timed frame, both fields (target 0)

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "actors/templates/ActorClassTable.h"
#include "actors/BaseActor.h"

#include "BenchWorld.h"
#include "CountingAllocator.h"
#include "TwoWorlds.h"

namespace {

using RVO::Vector2;
using Walker = bench::Walker<BaseActor>;

constexpr int kFrames = 20;
// Warm-up runs in chunks until a whole chunk allocates nothing (pools and
// per-agent search buffers have reached their peak), at most kMaxWarmChunks.
constexpr int kWarmChunk = 100;
constexpr int kMaxWarmChunks = 60;

class World {
 public:
  World(engine::Engine& engine, ActorData* unit, int count) {
    field_ = bench::MakeField(engine);
    // Two armies on lattices, team 0 in the lower half and team 1 in the
    // upper half, interleaved by column; each unit marches across to the
    // mirrored row of the other half and back, so the armies pass through
    // each other in the middle as in a match.
    const int columns = 20;
    const int per_team = count / 2;
    const int rows = (per_team + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
      const int team = i % 2, k = i / 2;
      const int c = k % columns, r = k / columns;
      const double x = -165.0 + 330.0 * (c + 0.5 * team) / columns;
      const double y = -265.0 + 200.0 * r / std::max(1, rows - 1);
      const Vector2 home(IntFloat(x), IntFloat(team == 0 ? y : -y));
      auto* walker = static_cast<Walker*>(field_->SpawnActor(unit, nullptr, home, IntVector2(), team, i + 1));
      walker->home = home;
      walker->goal = Vector2(home.x, -home.y);
    }
  }
  void Step() { field_->doStep(++frame_); }

 private:
  Field* field_ = nullptr;
  int frame_ = 0;
};

void BM_FieldStep(benchmark::State& state) {
  bench::QuietLog();
  bench::ResetFrameTime();
  bench::BenchEngine engine;
  engine.Start();
  ActorClassTable::Override walkers{ActorClassEntry::Of<Walker>("Character")};

  RefActor row;
  bench::GroundRow(row, 1);
  row.move_speed = IntFloat(1);
  ActorData* data = bench::MakeTemplate<Walker>(*engine, "walker", "Character", row);

  World small(*engine, data, 200);
  World large(*engine, data, 800);
  // Until the first chunk that allocates nothing.
  const int warm_frames = bench::WarmUntilQuiet(small, large, kWarmChunk, kMaxWarmChunks, 1);
  bench::TimeSmallAndLarge(state, small, large, kFrames, 200, 800, warm_frames);
  engine::SetLogHandler({});
}

}  // namespace

BENCHMARK(BM_FieldStep)->Unit(benchmark::kMillisecond)->MinTime(bench::MinTime(3.0));
