// The seeded 4-minute building-heavy match (data/scripts/long_match.txt,
// with a gather order of the player every 20 seconds added, given 5 seconds
// where the sample row gives it none) re-simulated
// headless twice over: once by a client that shows a progress gauge over
// every building at work and every hall's upgrade, a deploy gauge under
// every deploying unit, the gather and return arrows under units and the
// flag at the player's gather point, once by a client that shows none (the
// baseline), timed in alternation in one run by the thread's CPU clock on
// one kept engine. Both show the construction sites, hall fires and relics
// the sample templates link.
//
// Reported: "shown_to_bare" (the match with gauges over the match without;
// aim: close to 1), "gauges_most" (the most building gauges shown at once),
// "unit_gauges_most" (the most deploy gauges, arrows and flags at once), and
// heap allocations per warm frame (after the first minute, no
// navigation-mesh rebuild; target 0) with gauges
// ("allocs_per_warm_frame_shown") and without ("allocs_per_warm_frame_bare").

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"
#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/effects/gauges/Effect_GatherDirection.h"
#include "actors/effects/gauges/Effect_GatherFlag.h"
#include "actors/effects/gauges/Effect_UnitDelay.h"
#include "actors/effects/gauges/Effect_UnitDelay_Building.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/KeptEngine.h"
#include "app/scripted/MatchScript.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "field/Field.h"
#include "support/OrderTimes.h"

namespace {

constexpr int32_t kFrames = 2400;
using Clock = ThreadCpuClock;

// The battle screen's gauge templates, one gauge made on the kept engine.
class ShownGauges : public BattleServices {
 public:
  explicit ShownGauges(engine::Engine& e)
      : gauge_(Gauge(e, "Effect/bench_gauge", "Effect_UnitDelay_Building")),
        deploy_(Gauge(e, "Effect/bench_deploy", "Effect_UnitDelay")),
        arrow_(Marker(e, "Effect/bench_arrow", "Effect_GatherDirection")),
        flag_(Marker(e, "Effect/bench_flag", "Effect_GatherFlag")) {}
  ActorData* effect_unit_delay_building() override { return gauge_; }
  ActorData* effect_unit_delay_townhall() override { return gauge_; }
  ActorData* effect_unit_delay_townhall_sub() override { return gauge_; }
  ActorData* effect_unit_delay() override { return deploy_; }
  ActorData* effect_gather_unit() override { return arrow_; }
  ActorData* effect_return_unit() override { return arrow_; }
  ActorData* effect_gather_position() override { return flag_; }

 private:
  static ActorData* Template(engine::Engine& e, const char* name, const char* cls) {
    auto* data = e.templates().Create(name)->AddComponent<ActorData>();
    data->set_actor_class(cls);
    data->animator = data->gameObject()->AddComponent<engine::Animator>();
    return data;
  }
  // A sprite bar in a pivot, with the two side sprites.
  static ActorData* Gauge(engine::Engine& e, const char* name, const char* cls) {
    ActorData* data = Template(e, name, cls);
    engine::GameObject* root = data->gameObject();
    engine::GameObject* pivot = e.CreateGameObject("pivot", root);
    engine::GameObject* bar = e.CreateGameObject("gauge", pivot);
    bar->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* blue = e.CreateGameObject("blue", root);
    blue->AddComponent<engine::SpriteRenderer>()->set_sprite("bar_blue");
    engine::GameObject* red = e.CreateGameObject("red", root);
    red->AddComponent<engine::SpriteRenderer>()->set_sprite("bar_red");
    data->link_datas = {{"pivot", pivot, nullptr, nullptr},
                        {"gauge", bar, nullptr, nullptr},
                        {"gauge_blue", blue, nullptr, nullptr},
                        {"gauge_red", red, nullptr, nullptr}};
    return data;
  }
  // An image bar on a turning root in a pivot.
  static ActorData* Marker(engine::Engine& e, const char* name, const char* cls) {
    ActorData* data = Template(e, name, cls);
    engine::GameObject* pivot = e.CreateGameObject("pivot", data->gameObject());
    engine::GameObject* turn = e.CreateGameObject("rotate_target", pivot);
    engine::GameObject* bar = e.CreateGameObject("gauge", turn);
    bar->AddComponent<engine::Image>();
    data->link_datas = {{"pivot", pivot, nullptr, nullptr},
                        {"rotate_target", turn, nullptr, nullptr},
                        {"gauge", bar, nullptr, nullptr}};
    return data;
  }

  ActorData* gauge_ = nullptr;
  ActorData* deploy_ = nullptr;
  ActorData* arrow_ = nullptr;
  ActorData* flag_ = nullptr;
};

using testing_support::OrderTimes;

// The long match with a gather order of the player every 20 seconds, to a
// point in front of its hall, so that arrows and flags come and go.
MatchScript WithGathers(MatchScript script) {
  for (int32_t frame = 300; frame < kFrames; frame += 200) {
    MatchScriptEvent e;
    e.frame = frame;
    e.kind = MatchScriptEvent::Kind::Skill;
    e.id = 1;  // gather
    e.x = 12;
    e.y = 14;
    script.events.push_back(e);
  }
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const MatchScriptEvent& a, const MatchScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

struct Run {
  double ms = 0.0;
  long warm_allocations = 0;
  long warm_frames = 0;
  size_t most_gauges = 0;
  size_t most_unit_gauges = 0;
};

int MeshRevision() { return Field::instance()->nav_mesh_simulator().nav_mesh_revision(); }

Run PlayMatch(KeptEngine& kept, const MatchScript& script, OrderTimes& orders, BattleServices* services,
              bool count) {
  BattleServices::Install(services);
  HeadlessMatchOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.seed = 9;
  options.max_frames = kFrames;
  options.views = false;
  HeadlessMatch match(kept, options, script);
  Run r;
  // Only the steps are timed: the bench's own counting of what is shown
  // stays out of the figure.
  Clock::duration stepping{};
  while (!match.finished()) {
    const bool late = match.frame() >= HeadlessMatch::kFramesPerMinute;
    const int revision = MeshRevision();
    orders.Apply();
    const long before = g_allocations.load(std::memory_order_relaxed);
    const auto start = Clock::now();
    g_counting = count;
    match.Step();
    g_counting = false;
    stepping += Clock::now() - start;
    if (services != nullptr && match.frame() % 50 == 0) {
      engine::GameObject* board = Field::instance()->gameObject();
      const size_t shown = board->GetComponentsInChildren<Effect_UnitDelay_Building>().size();
      if (shown > r.most_gauges) r.most_gauges = shown;
      const size_t under_units = board->GetComponentsInChildren<Effect_UnitDelay>().size() +
                                 board->GetComponentsInChildren<Effect_GatherDirection>().size() +
                                 board->GetComponentsInChildren<Effect_GatherFlag>().size();
      if (under_units > r.most_unit_gauges) r.most_unit_gauges = under_units;
    }
    if (!late || MeshRevision() != revision) continue;
    ++r.warm_frames;
    r.warm_allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  r.ms = std::chrono::duration<double, std::milli>(stepping).count();
  BattleServices::Install(nullptr);
  return r;
}

double PerFrame(long allocations, long frames) {
  return frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

void BM_Gauges(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const MatchScript script = WithGathers(LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_match.txt"));
  OrderTimes orders;
  KeptEngine kept(PROJECT_DATA_DIR);
  ShownGauges shown(kept.engine());
  // Warms the pools of both clients' pictures.
  PlayMatch(kept, script, orders, &shown, false);
  PlayMatch(kept, script, orders, nullptr, false);
  Run with, bare;
  for (auto _ : state) {
    const Run a = PlayMatch(kept, script, orders, &shown, true);
    const Run b = PlayMatch(kept, script, orders, nullptr, true);
    with.ms += a.ms;
    with.warm_allocations += a.warm_allocations;
    with.warm_frames += a.warm_frames;
    if (a.most_gauges > with.most_gauges) with.most_gauges = a.most_gauges;
    if (a.most_unit_gauges > with.most_unit_gauges) with.most_unit_gauges = a.most_unit_gauges;
    bare.ms += b.ms;
    bare.warm_allocations += b.warm_allocations;
    bare.warm_frames += b.warm_frames;
  }
  state.counters["shown_to_bare"] = bare.ms > 0.0 ? with.ms / bare.ms : 0.0;
  state.counters["gauges_most"] = static_cast<double>(with.most_gauges);
  state.counters["unit_gauges_most"] = static_cast<double>(with.most_unit_gauges);
  state.counters["allocs_per_warm_frame_shown"] = PerFrame(with.warm_allocations, with.warm_frames);
  state.counters["allocs_per_warm_frame_bare"] = PerFrame(bare.warm_allocations, bare.warm_frames);
  engine::SetLogHandler({});
}
BENCHMARK(BM_Gauges)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

}  // namespace
