// Combat of walking units: two armies of 60 melee units meet in the middle
// of the field and fight for 600 steps, hit effects included.
//
//   BM_TargetSearch: per step, every unit's target search (the ranked,
//     fog- and reach-checked choice) against a plain nearest-enemy scan of
//     the same lists (the other team's, then the neutrals'), timed in
//     alternating passes in one run by the thread's CPU clock.
//     Counters: search_over_scan (aim: at most 3) against a scan that keeps
//     what the search's pick keeps (pickable actors of a kind the unit can
//     attack); search_over_bare_scan against the other team's list alone,
//     unfiltered.
//   BM_Fight: 600 steps of the field (commands, strikes, delayed hits, crowd)
//     and the engine frame that spawns and returns the hit effects.
//     Counters (per step once warm, target 0): allocs_per_step in all,
//     sim_allocs_per_step of the field's step, effect_frame_allocs_per_step of
//     the engine frame that spawns and returns the pooled hit effects.
//   BM_FightOfUnitTypes: the same 60-a-side battle with the sample's unit
//     types instead of one melee type (archers and fliers, the carrier, the
//     bomber, mice, paladin, golem, dragon rider, goblin flight), each from
//     its own row and template, against BM_Fight's battle in alternating
//     repetitions of one run, each timed by the thread's CPU clock.
//     Counters: types_over_fight (aim: at most 2), allocs_per_warm_step of
//     the typed battle (target 0), hp_lost_types (the armies did fight).
//   BM_FightOfUnitTypesTwo: the same against a 60-a-side battle of the
//     second unit types (four liches and four salamanders a side, the rest
//     ice golems and their small kin, infernos, magic cats, plunderers,
//     rhinos, scarecrows and viking girls), alternating in one run.
//     Counters: types_two_over_fight (aim: at most 2), allocs_per_warm_step
//     (target 0), hp_lost_types.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

#include "actors/templates/ActorClassTable.h"
#include "actors/units/Character.h"
#include "engine/animation/Animator.h"

#include "BenchWorld.h"
#include "CountingAllocator.h"
#include "ThreadCpuClock.h"

namespace {

using RVO::Vector2;
using bench::BenchCard;
using bench::BenchMatch;

constexpr int kPerTeam = 60;
constexpr int kSteps = 600;
// Warm steps before a typed battle is measured: its pools (projectiles,
// reveals, the effect clones, the sound journals) reach their peak only once
// the fronts have formed and every kind of attack has been seen.
constexpr int kWarmSteps = 800;

const RefActor* g_row = nullptr;

class Fighter : public Character {
 public:
  // The plain baseline: the nearest enemy by squared field distance, among
  // the actors the search's pick would keep.
  BaseActor* NearestEnemy(const Field& field) const {
    BaseActor* best = nullptr;
    IntFloat best_sq;
    auto keep = [this](const BaseActor& e) {
      return e.can_pick() && (e.is_air_unit() ? _can_attack_air_unit : _can_attack_ground_unit);
    };
    Nearest(field.GetOpponentActorList(_team_type), keep, best, best_sq);
    Nearest(field.GetActorList(2), keep, best, best_sq);
    return best;
  }
  // The same over the other team's list alone, unfiltered.
  BaseActor* NearestOfList(const std::vector<BaseActor*>& enemies) const {
    BaseActor* best = nullptr;
    IntFloat best_sq;
    Nearest(enemies, [](const BaseActor&) { return true; }, best, best_sq);
    return best;
  }

 private:
  // Folds the kept actors of one list into the nearest found so far.
  template <typename Keep>
  void Nearest(const std::vector<BaseActor*>& list, Keep keep, BaseActor*& best, IntFloat& best_sq) const {
    for (BaseActor* e : list) {
      if (!keep(*e)) continue;
      const Vector2 d = e->Position() - Position();
      const IntFloat sq = d.x * d.x + d.y * d.y;
      if (best == nullptr || sq < best_sq) {
        best = e;
        best_sq = sq;
      }
    }
  }

 protected:
  const RefActor* CardRefData(const MatchCard*) const override { return g_row; }
};

// The sample's unit types the typed battle cycles through.
constexpr int32_t kUnitTypes[] = {102, 109, 111, 112, 113, 103, 302, 312, 307, 104,
                                  311, 108, 309, 301, 303, 313};

// The second unit types: liches and salamanders placed on their own (four
// of each a side), the others cycling through the rest of the ranks.
constexpr int32_t kLich = 308;
constexpr int32_t kSalamander = 310;
constexpr int32_t kUnitTypesTwo[] = {314, 315, 316, 106, 215, 211, 110, 116};

// Finds a sample row's template, named with or without its folder.
ActorData* TemplateOf(engine::Engine& engine, const RefActor& row) {
  engine::GameObject* t = engine.templates().Find(row.actor_data);
  if (t == nullptr) t = engine.templates().Find("Actor/" + row.actor_data);
  return t != nullptr ? t->GetComponent<ActorData>() : nullptr;
}

class Battle {
 public:
  enum class Army { kMelee, kUnitTypes, kUnitTypesTwo };

  // The row of the k-th unit of a side.
  static int32_t RefIdOf(Army army, int k) {
    const auto at = static_cast<size_t>(k);
    switch (army) {
      case Army::kMelee:
        return 100;
      case Army::kUnitTypes:
        return kUnitTypes[at % std::size(kUnitTypes)];
      case Army::kUnitTypesTwo:
        if (k % 15 == 0) return kLich;
        if (k % 15 == 7) return kSalamander;
        return kUnitTypesTwo[at % std::size(kUnitTypesTwo)];
    }
    return 100;
  }

  explicit Battle(Army army = Army::kMelee) {
    bench::StartBattleEngine(engine_);
    bench::MeleeRow(row_, 950);
    g_row = &row_;
    match_ = engine_->CreateGameObject("Match")->AddComponent<BenchMatch>();
    field_ = bench::MakeField(*engine_);
    ActorData* viking = engine_->templates().Find("Actor/viking")->GetComponent<ActorData>();
    // Two blocks of 6 x 10, the front rows three cells apart: within sight.
    for (int team = 0; team < 2; ++team) {
      for (int k = 0; k < kPerTeam; ++k) {
        const double x = -120.0 + 24.0 * (k % 10);
        const double y = (team == 0 ? -20.0 : 20.0) + (team == 0 ? -1.0 : 1.0) * 12.0 * (k / 10);
        const int32_t ref_id = RefIdOf(army, k);
        ActorData* tmpl = viking;
        if (army != Army::kMelee) {
          const RefActor* row = RefActor::GetActor(ref_id, false);
          tmpl = row != nullptr ? TemplateOf(*engine_, *row) : nullptr;
          if (tmpl == nullptr) continue;  // the army is short: the benchmark says so
        }
        cards_.push_back(std::make_unique<BenchCard>(nullptr, -1, ref_id, 1));
        BaseActor* a = field_->SpawnActor(tmpl, cards_.back().get(), Vector2(IntFloat(x), IntFloat(y)), IntVector2(),
                                          team, k + 1 + team * 1000);
        if (a != nullptr) fighters_[team].push_back(a);
      }
    }
  }

  // Units on each side at the start (60 unless a type could not be made).
  size_t ArmySize(int team) const { return fighters_[team].size(); }
  ~Battle() { engine::SetLogHandler(nullptr); }

  // Hit points lost by both armies (shows the armies did fight).
  double HpLost() const {
    double lost = 0.0;
    for (const auto& team : fighters_) {
      for (const BaseActor* f : team) lost += static_cast<double>(f->hp_max() - f->hp());
    }
    return lost;
  }

  // One step; the allocations of the field's step and of the engine frame
  // (effects) are added to the two counters while counting is on.
  void Step(long* sim_allocs = nullptr, long* frame_allocs = nullptr) {
    ++FrameTime::frame;
    const long before = g_allocations.load();
    field_->doStep(FrameTime::frame);
    const long between = g_allocations.load();
    engine_->Tick(0.1);  // effects: delayed spawns and timed returns
    if (sim_allocs != nullptr) *sim_allocs += between - before;
    if (frame_allocs != nullptr) *frame_allocs += g_allocations.load() - between;
    // The animators' call journals serve tests; emptied (capacity kept) so
    // they do not grow through the run.
    for (auto& team : fighters_) {
      for (BaseActor* f : team) {
        if (engine::Animator* a = f->main_animator()) a->ClearCalls();
      }
    }
  }

  double SearchPass() {
    const auto begin = ThreadCpuClock::now();
    for (auto& team : fighters_) {
      for (BaseActor* f : team) benchmark::DoNotOptimize(f->FindAttackableActor(f->sight_range()));
    }
    return std::chrono::duration<double>(ThreadCpuClock::now() - begin).count();
  }
  double ScanPass() {
    const auto begin = ThreadCpuClock::now();
    for (int t = 0; t < 2; ++t) {
      for (BaseActor* f : fighters_[t]) benchmark::DoNotOptimize(static_cast<Fighter*>(f)->NearestEnemy(*field_));
    }
    return std::chrono::duration<double>(ThreadCpuClock::now() - begin).count();
  }
  double BareScanPass() {
    const auto begin = ThreadCpuClock::now();
    for (int t = 0; t < 2; ++t) {
      const auto& enemies = field_->GetOpponentActorList(t);
      for (BaseActor* f : fighters_[t]) benchmark::DoNotOptimize(static_cast<Fighter*>(f)->NearestOfList(enemies));
    }
    return std::chrono::duration<double>(ThreadCpuClock::now() - begin).count();
  }

 private:
  bench::BenchEngine engine_;
  ActorClassTable::Override fighters_class_{ActorClassEntry::Of<Fighter>("Character")};
  RefActor row_;
  BenchMatch* match_ = nullptr;
  Field* field_ = nullptr;
  std::vector<std::unique_ptr<BenchCard>> cards_;
  std::vector<BaseActor*> fighters_[2];
};

void BM_TargetSearch(benchmark::State& state) {
  Battle battle;
  for (int i = 0; i < 50; ++i) battle.Step();  // the armies meet
  double search = 0.0, scan = 0.0, bare = 0.0;
  for (auto _ : state) {
    // Alternating passes over the same state.
    search += battle.SearchPass();
    scan += battle.ScanPass();
    bare += battle.BareScanPass();
  }
  state.counters["search_over_scan"] = scan > 0.0 ? search / scan : 0.0;
  state.counters["search_over_bare_scan"] = bare > 0.0 ? search / bare : 0.0;
}
BENCHMARK(BM_TargetSearch)->Unit(benchmark::kMicrosecond);

void BM_Fight(benchmark::State& state) {
  long sim_allocs = 0;
  long frame_allocs = 0;
  long steps = 0;
  double hp_lost = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto battle = std::make_unique<Battle>();
    // Warm: pools, effect clones and per-agent buffers reach their peak.
    for (int i = 0; i < 200; ++i) battle->Step();
    state.ResumeTiming();
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < kSteps; ++i) battle->Step(&sim_allocs, &frame_allocs);
    g_counting = false;
    steps += kSteps;
    hp_lost += battle->HpLost();
    state.PauseTiming();
    battle.reset();
    state.ResumeTiming();
  }
  state.counters["hp_lost"] = hp_lost / static_cast<double>(state.iterations());
  const double n = steps > 0 ? static_cast<double>(steps) : 1.0;
  state.counters["allocs_per_step"] = static_cast<double>(sim_allocs + frame_allocs) / n;
  state.counters["sim_allocs_per_step"] = static_cast<double>(sim_allocs) / n;
  state.counters["effect_frame_allocs_per_step"] = static_cast<double>(frame_allocs) / n;
}
BENCHMARK(BM_Fight)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(2));

// CPU time of kSteps warm steps of one battle; with `allocs`, its heap
// allocations over those steps are added there.
double TimedSteps(Battle::Army army, long* allocs, double* hp_lost, size_t* army_size) {
  Battle battle(army);
  for (int i = 0; i < kWarmSteps; ++i) battle.Step();
  long sim = 0, frame = 0;
  g_counting = allocs != nullptr;
  const auto begin = ThreadCpuClock::now();
  for (int i = 0; i < kSteps; ++i) battle.Step(&sim, &frame);
  const double seconds = std::chrono::duration<double>(ThreadCpuClock::now() - begin).count();
  g_counting = false;
  if (allocs != nullptr) *allocs += sim + frame;
  if (hp_lost != nullptr) *hp_lost += battle.HpLost();
  if (army_size != nullptr) *army_size = std::min(battle.ArmySize(0), battle.ArmySize(1));
  return seconds;
}

// A typed army's battle against the melee one, in alternating repetitions:
// drift in the machine's load hits both alike.
void CompareWithFight(benchmark::State& state, Battle::Army typed_army, const char* ratio_name) {
  double melee = 0.0, typed = 0.0, hp_lost = 0.0;
  long allocs = 0, steps = 0;
  size_t army = 0;
  for (auto _ : state) {
    melee += TimedSteps(Battle::Army::kMelee, nullptr, nullptr, nullptr);
    typed += TimedSteps(typed_army, &allocs, &hp_lost, &army);
    steps += kSteps;
  }
  if (army < static_cast<size_t>(kPerTeam)) state.SkipWithError("a unit type of the typed army could not be made");
  state.counters[ratio_name] = melee > 0.0 ? typed / melee : 0.0;
  state.counters["allocs_per_warm_step"] = steps > 0 ? static_cast<double>(allocs) / static_cast<double>(steps) : 0.0;
  state.counters["hp_lost_types"] = hp_lost / static_cast<double>(state.iterations());
}

void BM_FightOfUnitTypes(benchmark::State& state) {
  CompareWithFight(state, Battle::Army::kUnitTypes, "types_over_fight");
}
BENCHMARK(BM_FightOfUnitTypes)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

void BM_FightOfUnitTypesTwo(benchmark::State& state) {
  CompareWithFight(state, Battle::Army::kUnitTypesTwo, "types_two_over_fight");
}
BENCHMARK(BM_FightOfUnitTypesTwo)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

}  // namespace
