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

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "actors/templates/ActorClassTable.h"
#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "refdata/actors/RefActor.h"

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"

namespace {

using RVO::Vector2;

constexpr int kFrames = 20;
// Warm-up runs in chunks until a whole chunk allocates nothing (pools and
// per-agent search buffers have reached their peak), at most kMaxWarmChunks.
constexpr int kWarmChunk = 100;
constexpr int kMaxWarmChunks = 60;

const Vector2 kGridSize(IntFloat(14.496), IntFloat(12.4666));
const Vector2 kFieldBegin(IntFloat(-181.2), IntFloat(-280.5));

// The reference row a unit runs on, carried by its template.
class BenchActorData : public ActorData {
 public:
  const RefActor* ref = nullptr;
};

// Walks to its goal and back, asking for the destination every step.
class Walker : public BaseActor {
 public:
  Walker() { _hp_max = IntFloat(100); }
  void doStep() override {
    if (isStopped()) toward_goal = !toward_goal;
    SetDestination(toward_goal ? goal : home);
  }
  Vector2 home, goal;
  bool toward_goal = false;

 protected:
  const RefActor* CardRefData(const MatchCard*) const override {
    auto* data = dynamic_cast<BenchActorData*>(actor_data());
    return data != nullptr ? data->ref : nullptr;
  }
};

class World {
 public:
  World(engine::Engine& engine, ActorData* unit, int count) {
    field_ = engine.CreateGameObject("Field")->AddComponent<Field>();
    FieldData data;
    data.Create(Field::kFieldWidth, Field::kFieldHeight);
    field_->Setup(data);
    field_->PrepareField(false, IntFloat(0.1f), kFieldBegin, kGridSize, IntVector2(25, 45), {}, {});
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

double TimeFrames(World& world) {
  const auto begin = ThreadCpuClock::now();
  for (int f = 0; f < kFrames; ++f) {
    ++FrameTime::frame;
    world.Step();
  }
  return std::chrono::duration<double>(ThreadCpuClock::now() - begin).count();
}

void BM_FieldStep(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  FrameTime::frame = 0;
  FrameTime::interval = 0.1f;
  FrameTime::interval_ifloat = IntFloat(0.1f);
  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  auto engine = std::make_unique<engine::Engine>(options);
  ActorClassTable::Override walkers{ActorClassEntry::Of<Walker>("Character")};

  RefActor row;
  row.id = 1;
  row.type = 2;
  row.mass = 1;
  row.radius = IntFloat(0.2);
  row.move_speed = IntFloat(1);
  engine::GameObject* tmpl = engine->templates().Create("walker");
  auto* data = tmpl->AddComponent<BenchActorData>();
  data->_actor_class = "Character";
  data->ref = &row;
  tmpl->AddComponent<Walker>();

  World small(*engine, data, 200);
  World large(*engine, data, 800);
  int warm_frames = 0;
  for (int chunk = 0; chunk < kMaxWarmChunks; ++chunk) {
    const long before = g_allocations.load();
    g_counting = true;
    for (int f = 0; f < kWarmChunk; ++f) {
      ++FrameTime::frame;
      small.Step();
      large.Step();
    }
    g_counting = false;
    warm_frames += kWarmChunk;
    if (g_allocations.load() == before) break;
  }

  double t_small = 0, t_large = 0;
  long frames = 0;
  const long allocations_before = g_allocations.load();
  for (auto _ : state) {
    g_counting = true;
    t_small += TimeFrames(small);
    t_large += TimeFrames(large);
    g_counting = false;
    frames += kFrames;
  }
  const long allocations = g_allocations.load() - allocations_before;
  state.counters["us_200"] = t_small / frames * 1e6;
  state.counters["us_800"] = t_large / frames * 1e6;
  state.counters["ratio"] = t_large / t_small;
  state.counters["warm_frames"] = warm_frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(2 * frames);
  engine::SetLogHandler({});
}

}  // namespace

BENCHMARK(BM_FieldStep)->Unit(benchmark::kMillisecond)->MinTime(3.0);
