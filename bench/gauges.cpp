// The seeded 4-minute building-heavy match (data/scripts/long_match.txt)
// re-simulated headless twice over: once by a client that shows a progress
// gauge over every building at work and every hall's upgrade, once by a
// client that shows none (the baseline), timed in alternation in one run by
// the thread's CPU clock on one kept engine. Both show the construction
// sites, hall fires and relics the sample templates link.
//
// Reported: "shown_to_bare" (the match with gauges over the match without;
// aim: close to 1), "gauges_most" (the most gauges shown at once), and heap
// allocations per warm frame (after the first minute, no navigation-mesh
// rebuild; target 0) with gauges ("allocs_per_warm_frame_shown") and
// without ("allocs_per_warm_frame_bare").

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"
#include "actors/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/spells/Effect_UnitDelay_Building.h"
#include "app/HeadlessMatch.h"
#include "app/KeptEngine.h"
#include "app/MatchScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/SpriteRenderer.h"
#include "field/Field.h"

namespace {

constexpr int32_t kFrames = 2400;
using Clock = ThreadCpuClock;

// The battle screen's gauge templates, one gauge made on the kept engine.
class ShownGauges : public BattleServices {
 public:
  explicit ShownGauges(engine::Engine& e) {
    engine::GameObject* root = e.templates().Create("Effect/bench_gauge");
    gauge_ = root->AddComponent<ActorData>();
    gauge_->set_actor_class("Effect_UnitDelay_Building");
    engine::GameObject* pivot = e.CreateGameObject("pivot", root);
    engine::GameObject* bar = e.CreateGameObject("gauge", pivot);
    bar->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* blue = e.CreateGameObject("blue", root);
    blue->AddComponent<engine::SpriteRenderer>()->set_sprite("bar_blue");
    engine::GameObject* red = e.CreateGameObject("red", root);
    red->AddComponent<engine::SpriteRenderer>()->set_sprite("bar_red");
    gauge_->animator = root->AddComponent<engine::Animator>();
    gauge_->link_datas = {{"pivot", pivot, nullptr, nullptr},
                          {"gauge", bar, nullptr, nullptr},
                          {"gauge_blue", blue, nullptr, nullptr},
                          {"gauge_red", red, nullptr, nullptr}};
  }
  ActorData* effect_unit_delay_building() override { return gauge_; }
  ActorData* effect_unit_delay_townhall() override { return gauge_; }
  ActorData* effect_unit_delay_townhall_sub() override { return gauge_; }

 private:
  ActorData* gauge_ = nullptr;
};

struct Run {
  double ms = 0.0;
  long warm_allocations = 0;
  long warm_frames = 0;
  size_t most_gauges = 0;
};

int MeshRevision() { return Field::instance()->nav_mesh_simulator().nav_mesh_revision(); }

Run PlayMatch(KeptEngine& kept, const MatchScript& script, BattleServices* services, bool count) {
  BattleServices::Install(services);
  HeadlessMatchOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.seed = 9;
  options.max_frames = kFrames;
  options.views = false;
  HeadlessMatch match(kept, options, script);
  Run r;
  const auto start = Clock::now();
  while (!match.finished()) {
    const bool late = match.frame() >= HeadlessMatch::kFramesPerMinute;
    const int revision = MeshRevision();
    const long before = g_allocations.load(std::memory_order_relaxed);
    g_counting = count;
    match.Step();
    g_counting = false;
    if (services != nullptr && match.frame() % 50 == 0) {
      const size_t shown = Field::instance()->gameObject()->GetComponentsInChildren<Effect_UnitDelay_Building>().size();
      if (shown > r.most_gauges) r.most_gauges = shown;
    }
    if (!late || MeshRevision() != revision) continue;
    ++r.warm_frames;
    r.warm_allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  r.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  BattleServices::Install(nullptr);
  return r;
}

double PerFrame(long allocations, long frames) {
  return frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

void BM_Gauges(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_match.txt");
  KeptEngine kept(PROJECT_DATA_DIR);
  ShownGauges shown(kept.engine());
  // Warms the pools of both clients' pictures.
  PlayMatch(kept, script, &shown, false);
  PlayMatch(kept, script, nullptr, false);
  Run with, bare;
  for (auto _ : state) {
    const Run a = PlayMatch(kept, script, &shown, true);
    const Run b = PlayMatch(kept, script, nullptr, true);
    with.ms += a.ms;
    with.warm_allocations += a.warm_allocations;
    with.warm_frames += a.warm_frames;
    if (a.most_gauges > with.most_gauges) with.most_gauges = a.most_gauges;
    bare.ms += b.ms;
    bare.warm_allocations += b.warm_allocations;
    bare.warm_frames += b.warm_frames;
  }
  state.counters["shown_to_bare"] = bare.ms > 0.0 ? with.ms / bare.ms : 0.0;
  state.counters["gauges_most"] = static_cast<double>(with.most_gauges);
  state.counters["allocs_per_warm_frame_shown"] = PerFrame(with.warm_allocations, with.warm_frames);
  state.counters["allocs_per_warm_frame_bare"] = PerFrame(bare.warm_allocations, bare.warm_frames);
  engine::SetLogHandler({});
}
BENCHMARK(BM_Gauges)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
