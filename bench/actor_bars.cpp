// The bars over 200 actors of the sample match (half of them damaged, so
// their gauges and segment ticks show), one frame of their per-frame steps,
// against a bare loop that places 200 plain transforms at the same actors'
// status positions through the battlefield's transform, timed in
// alternation in one run by the thread's CPU clock.
//
// Reported: "bars_to_bare" (target <= 1.5), "bars" (the bars stepped) and
// heap allocations per bar frame ("allocs_per_frame", target 0).

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"
#include "actors/BaseActor.h"
#include "app/headless/HeadlessMatch.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "match/territory/DominationData.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/overlays/UIActorStatus.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/battle/views/BattleView.h"
#include "ui/battle/views/BattleViews.h"

namespace {

constexpr int kBars = 200;
constexpr int kFramesPerRun = 200;
using Clock = ThreadCpuClock;

struct World {
  std::unique_ptr<HeadlessMatch> match;
  BattleScreen screen;
  std::vector<UIActorStatus*> bars;
  std::vector<engine::Transform*> plain;
};

MatchScript Script() {
  MatchScript s;
  s.player.hero = 1008;
  s.player.cards = {100, 101, 102, 104, 400, 401, 2, 10, 407};
  s.computer = s.player;
  s.computer.hero = 1009;
  return s;
}

// The sample match at frame 120 with its battle screen, 200 goblins of the
// player standing in a grid of their half, every other one damaged.
void Build(World& w) {
  BattleViews::InstallForHeadlessRuns();
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.bot_difficulty = 0;
  w.match = std::make_unique<HeadlessMatch>(o, Script());
  while (w.match->frame() < 120) w.match->Step();
  w.match->engine().screen() = {1080, 1920};
  BattleView::Attach(w.match->engine(), *Field::instance());
  w.screen = BattleScreen::Build(w.match->engine(), *Field::instance());
  MatchBrain& player = w.match->player();
  MatchCard& goblin = player.MakeExtraCard(100, 1);
  DominationData& grid = MatchManager::instance()->domination();
  for (int i = 0; i < kBars; ++i) {
    const IntVector2 cell{2 + (i % 20), 2 + (i / 20)};
    player.SpawnCard(goblin, grid.MakeCellPos(cell) + grid.half_size());
  }
  for (int i = 0; i < 20; ++i) w.match->Step();
  int n = 0;
  for (BaseActor* a : Field::instance()->GetActorList(player.team_type())) {
    if (a == nullptr || a->ref_id() != 100) continue;
    if ((n++ & 1) == 0) a->AddDamage(nullptr, IntFloat(3), 0, false);
  }
  w.match->engine().time().setTimeScale(0.0f);
  for (int i = 0; i < 30; ++i) w.match->engine().Tick(0.02);
  // The fog is built on a worker: none may run while frames are counted.
  if (w.match->views() != nullptr) w.match->views()->WaitIdle();
  for (const auto& [actor, bar] : w.screen.actor_status->item_dic_status()) {
    if (static_cast<int>(w.bars.size()) < kBars) w.bars.push_back(bar);
  }
  engine::GameObject* root = engine::GameObject::Create("PlainRoot");
  for (size_t i = 0; i < w.bars.size(); ++i) w.plain.push_back(&engine::GameObject::Create("Plain", root)->transform());
}

double Bars(World& w, long& allocations) {
  g_allocations = 0;
  g_counting = true;
  const auto start = Clock::now();
  for (int f = 0; f < kFramesPerRun; ++f) {
    for (UIActorStatus* bar : w.bars) bar->Update();
  }
  const auto end = Clock::now();
  g_counting = false;
  allocations += g_allocations.load();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// What every bar does at the least: its actor's place on the field.
double Bare(World& w) {
  const auto start = Clock::now();
  for (int f = 0; f < kFramesPerRun; ++f) {
    for (size_t i = 0; i < w.bars.size(); ++i) {
      const BaseActor* actor = w.bars[i]->actor();
      if (actor == nullptr) continue;
      const Vector2f at = actor->status_position();
      const engine::Transform* field = actor->transform().parent();
      const Vector3f local{at.x, at.y, 0.0f};
      w.plain[i]->SetPosition(field != nullptr ? field->TransformPoint(local) : local);
    }
  }
  const auto end = Clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void BM_ActorBars(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  World w;
  Build(w);
  long allocations = 0;
  Bars(w, allocations);
  Bare(w);
  allocations = 0;
  double bars_ms = 0.0;
  double bare_ms = 0.0;
  long frames = 0;
  for (auto _ : state) {
    bars_ms += Bars(w, allocations);
    bare_ms += Bare(w);
    frames += kFramesPerRun;
  }
  state.counters["bars_to_bare"] = bare_ms > 0.0 ? bars_ms / bare_ms : 0.0;
  state.counters["bars"] = static_cast<double>(w.bars.size());
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  w.match.reset();
  engine::SetLogHandler({});
}
BENCHMARK(BM_ActorBars)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(20));

}  // namespace
