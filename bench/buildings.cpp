// Towers and town halls shooting at two standing armies of 60 units: the
// projectile step (reservations, flights, hits) inside the field's step.
//
//   BM_Shots: 600 steps of a battle with 10 towers and 2 halls (about 100
//     shots in flight) and of the same battle four times as dense (40 towers,
//     8 halls, about 400 shots), timed in alternating repetitions in one run.
//     Counter dense_over_base (aim: at most 4.5), shots_in_flight_base and
//     shots_in_flight_dense (means).
//   BM_ShotAllocations: 600 warm steps of the base battle. Counters (per
//     step, target 0): sim_allocs_per_step of the field's step,
//     frame_allocs_per_step of the engine frame that returns landed shots.
//   BM_TeamStep: 300 field steps of the team match on map 300 (six members)
//     with two armies of 12 fighting in the middle: with its four sub halls,
//     the neutral hall and camps, a burn tower and two lingering spells
//     (heal and berserk, cast again as they end), against the same match
//     with none of these, alternating repetitions in one run. Counter
//     with_over_without (aim: at most 1.5).
//   BM_TeamStepAllocations: 300 warm steps of the full team match. Counter
//     allocs_per_step (target 0) of the field's step and the engine frame.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <memory>
#include <vector>

#include "actors/templates/ActorClassTable.h"
#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "actors/buildings/TownHall.h"
#include "actors/buildings/TurretTower.h"
#include "actors/projectiles/ProjectileManager.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/animation/Animator.h"
#include "match/brain/MatchBrain.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/server/MatchServerLink.h"
#include "match/server/TcpMapPacket.h"
#include "refdata/match/RefMatchConfig.h"

#include "BenchWorld.h"
#include "CountingAllocator.h"

namespace {

using RVO::Vector2;
using bench::BenchCard;
using bench::BenchMatch;

constexpr int kPerTeam = 60;
constexpr int kSteps = 600;

RefActor g_unit_row, g_tower_row;

// A unit that only stands and takes the shots.
class Target : public BaseActor {
 protected:
  const RefActor* CardRefData(const MatchCard*) const override { return &g_unit_row; }
};
class Tower : public ArcherTower {
 protected:
  const RefActor* CardRefData(const MatchCard*) const override { return &g_tower_row; }
};
class Hall : public TownHall {
 protected:
  const RefActor* CardRefData(const MatchCard*) const override { return &g_tower_row; }
};

void SetRows() {
  g_unit_row = RefActor();
  bench::GroundRow(g_unit_row, 951);
  g_unit_row.scale = IntFloat::one;
  g_tower_row = RefActor();
  g_tower_row.id = 952;
  g_tower_row.type = 1;
  g_tower_row.mass = 20000;
  g_tower_row.radius = IntFloat(1);
  g_tower_row.scale = IntFloat::one;
  g_tower_row.domination_type = 2;
  g_tower_row.can_attack_ground_unit = true;
  g_tower_row.sight_range = IntFloat(14);
  g_tower_row.attack_range = IntFloat(14);
  g_tower_row.attack_duration = IntFloat(0.2);
  g_tower_row.attack_cool_time = IntFloat(0.3);
  g_tower_row.hit_time = IntFloat(0.1);
  g_tower_row.projectile_speed = IntFloat(1.5);
  g_tower_row.ai_type = Const::AIType_Normal;
}

class Battle {
 public:
  // `density` towers and halls per ten towers and two halls.
  explicit Battle(int density) {
    bench::StartBattleEngine(engine_);
    SetRows();
    ActorData* arrow = engine_->templates().Create("Actor/bench_arrow")->AddComponent<ActorData>();
    arrow->set_actor_class("Projectile");
    ActorData* tower_tmpl = engine_->templates().Create("Actor/bench_tower")->AddComponent<ActorData>();
    tower_tmpl->set_actor_class("ArcherTower");
    ActorData* hall_tmpl = engine_->templates().Create("Actor/bench_hall")->AddComponent<ActorData>();
    hall_tmpl->set_actor_class("TownHall");
    match_ = engine_->CreateGameObject("Match")->AddComponent<BenchMatch>();
    field_ = bench::MakeField(*engine_);
    ActorData* unit_tmpl = engine_->templates().Find("Actor/viking")->GetComponent<ActorData>();
    int id = 1;
    for (int team = 0; team < 2; ++team) {
      const double side = team == 0 ? -1.0 : 1.0;
      for (int k = 0; k < kPerTeam; ++k) {
        const double x = -150.0 + 30.0 * (k % 11);
        const double y = side * (150.0 + 12.0 * (k / 11));
        Spawn(unit_tmpl, IntFloat(1e9), IntFloat::zero, x, y, team, id++);
      }
      // Towers and halls of each side face the other side's army.
      const int towers = 5 * density, halls = density;
      for (int k = 0; k < towers + halls; ++k) {
        const double x = -160.0 + 320.0 * (k + 0.5) / (towers + halls);
        const double y = -side * 20.0;
        ActorData* tmpl = k < towers ? tower_tmpl : hall_tmpl;
        auto* tower = dynamic_cast<DefenseTower*>(Spawn(tmpl, IntFloat(1e9), IntFloat(1), x, y, team, id++));
        if (tower != nullptr) tower->set_projectile_template(arrow);
      }
    }
  }
  ~Battle() {
    ProjectileManager::instance().Reset();
    engine::SetLogHandler(nullptr);
  }

  void Step(long* sim_allocs = nullptr, long* frame_allocs = nullptr) {
    ++FrameTime::frame;
    const long before = g_allocations.load();
    field_->doStep(FrameTime::frame);
    const long between = g_allocations.load();
    engine_->Tick(0.1);  // landed shots return to their pool
    if (sim_allocs != nullptr) *sim_allocs += between - before;
    if (frame_allocs != nullptr) *frame_allocs += g_allocations.load() - between;
    for (BaseActor* a : field_->actors()) {
      if (engine::Animator* anim = a->main_animator()) anim->ClearCalls();
    }
  }
  size_t in_flight() const { return ProjectileManager::instance().projectile_list().size(); }

 private:
  BaseActor* Spawn(ActorData* tmpl, IntFloat hp, IntFloat attack, double x, double y, int team, int id) {
    cards_.push_back(std::make_unique<BenchCard>(hp, attack));
    return field_->SpawnActor(tmpl, cards_.back().get(), Vector2(IntFloat(x), IntFloat(y)), IntVector2(12, 22), team,
                              id);
  }

  bench::BenchEngine engine_;
  ActorClassTable::Override units_{ActorClassEntry::Of<Target>("Character")};
  ActorClassTable::Override towers_{ActorClassEntry::Of<Tower>("ArcherTower")};
  ActorClassTable::Override halls_{ActorClassEntry::Of<Hall>("TownHall")};
  BenchMatch* match_ = nullptr;
  Field* field_ = nullptr;
  std::vector<std::unique_ptr<BenchCard>> cards_;
};

double TimedRun(Battle& battle, double* flight_sum) {
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i) {
    battle.Step();
    *flight_sum += static_cast<double>(battle.in_flight());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_Shots(benchmark::State& state) {
  double base = 0.0, dense = 0.0, base_flight = 0.0, dense_flight = 0.0;
  long runs = 0;
  for (auto _ : state) {
    // Alternating: each repetition times the base battle, then the dense one.
    {
      state.PauseTiming();
      Battle b(1);
      for (int i = 0; i < 100; ++i) b.Step();
      state.ResumeTiming();
      base += TimedRun(b, &base_flight);
    }
    {
      state.PauseTiming();
      Battle b(4);
      for (int i = 0; i < 100; ++i) b.Step();
      state.ResumeTiming();
      dense += TimedRun(b, &dense_flight);
    }
    ++runs;
  }
  const double steps = static_cast<double>(runs) * kSteps;
  state.counters["dense_over_base"] = base > 0.0 ? dense / base : 0.0;
  state.counters["shots_in_flight_base"] = base_flight / steps;
  state.counters["shots_in_flight_dense"] = dense_flight / steps;
}
BENCHMARK(BM_Shots)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

void BM_ShotAllocations(benchmark::State& state) {
  long sim_allocs = 0, frame_allocs = 0, steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto battle = std::make_unique<Battle>(1);
    // Warm: contexts, reservations and projectile clones reach their peak.
    for (int i = 0; i < 200; ++i) battle->Step();
    state.ResumeTiming();
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < kSteps; ++i) battle->Step(&sim_allocs, &frame_allocs);
    g_counting = false;
    steps += kSteps;
    state.PauseTiming();
    battle.reset();
    state.ResumeTiming();
  }
  const double n = steps > 0 ? static_cast<double>(steps) : 1.0;
  state.counters["sim_allocs_per_step"] = static_cast<double>(sim_allocs) / n;
  state.counters["frame_allocs_per_step"] = static_cast<double>(frame_allocs) / n;
}
BENCHMARK(BM_ShotAllocations)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(1));

// ---- The team match ----

constexpr int kTeamSteps = 300;
constexpr int kArmy = 12;
constexpr int kTeamMap = 300;
constexpr int kUnitRow = 100;
constexpr int kBurnTowerRow = 30;
constexpr int kHealRow = 406;
constexpr int kBerserkRow = 403;

MatchStartMember TeamMember(int member, int team, int role) {
  MatchStartMember m;
  m.client_id = 1001 + member;
  m.user_data.member_id = member;
  m.user_data.team_type = team;
  m.user_data.role_type = role;
  m.user_data.castle_level = 1;
  m.user_data.name = "member" + std::to_string(member);
  m.array_deck = {{1000, 1, 0}, {100, 1, 0}, {101, 1, 0}, {400, 1, 0}};
  return m;
}

// The team match set up and started, stepped field step by field step (the
// match loop around it is the same with or without the buildings).
class TeamBattle {
 public:
  explicit TeamBattle(bool full) {
    bench::QuietLog();
    engine_.Start();
    // Once for the team battles, apart from the battles above.
    static bool loaded = false;
    if (!loaded) {
      bench::LoadSampleRefData();
      loaded = true;
    }
    bench::LoadSampleTemplates(*engine_);
    server_ = engine_->CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(1001);
    MatchServerLink::Install(server_);
    field_ = bench::MakeField(*engine_, false);
    match_ = MatchManager_Team3v3::InitSingleton_Team3v3();
    match_->SetMatchType(Const::MatchType_TeamMatch3v3);
    match_->SetTrainingOption(kTeamMap, 0, 0, 0);
    match_->PrepareMatch(77, 1, "127.0.0.1", 0);
    TcpMapPacket start(8);
    start.put("array_member", std::vector<MatchStartMember>{TeamMember(0, 0, 1), TeamMember(1, 1, 0),
                                                            TeamMember(2, 0, 0), TeamMember(3, 1, 1),
                                                            TeamMember(4, 0, 2), TeamMember(5, 1, 2)});
    match_->StartGame(start);
    if (!full) RemoveSubsAndNeutrals();
    team0_ = match_->getBrain(2);
    team1_ = match_->getBrain(1);
    for (int k = 0; k < kArmy; ++k) {
      const IntFloat x(-60.0 + 10.0 * k);
      SpawnUnit(*team0_, RVO::Vector2(x, IntFloat(-20)));
      SpawnUnit(*team1_, RVO::Vector2(x, IntFloat(20)));
    }
    if (!full) return;
    BaseActor* tower = team0_->SpawnCard(team0_->MakeExtraCard(kBurnTowerRow, 1), RVO::Vector2(IntFloat(18), IntFloat(19)));
    if (auto* b = dynamic_cast<Building*>(tower)) b->CompleteBuild();
    heal_ = &team0_->MakeExtraCard(kHealRow, 1);
    berserk_ = &team1_->MakeExtraCard(kBerserkRow, 1);
  }
  ~TeamBattle() {
    match_->ClearMatch();
    match_->DestroySingleton();
    MatchServerLink::Install(nullptr);
    engine::SetLogHandler(nullptr);
  }

  void Step() {
    ++FrameTime::frame;
    // The two lingering spells are cast again as they end.
    if (heal_ != nullptr && FrameTime::frame % 40 == 1) team0_->SpawnCard(*heal_, RVO::Vector2(IntFloat(0), IntFloat(-20)));
    if (berserk_ != nullptr && FrameTime::frame % 60 == 1) {
      team1_->SpawnCard(*berserk_, RVO::Vector2(IntFloat(0), IntFloat(20)));
    }
    field_->doStep(FrameTime::frame);
    engine_->Tick(0.1);
    for (BaseActor* a : field_->actors()) {
      if (engine::Animator* anim = a->main_animator()) anim->ClearCalls();
    }
  }

 private:
  void SpawnUnit(MatchBrain& brain, RVO::Vector2 pos) {
    MatchCard& card = brain.MakeExtraCard(kUnitRow, 1);
    card.SetExtraHP(IntFloat(1000000));
    brain.SpawnCard(card, pos);
  }
  void RemoveSubsAndNeutrals() {
    std::vector<BaseActor*> gone;
    for (BaseActor* a : field_->actors()) {
      const int id = a->ref_id();
      if (id == Const::ActorID_3v3_TownHall_Sub || id == Const::ActorID_3v3_TownHall_NoTeam ||
          id == Const::ActorID_3v3_TownHall_NoTeam_Camp) {
        gone.push_back(a);
      }
    }
    for (BaseActor* a : gone) field_->RemoveActor(a);
    field_->FlushRemovedActors();
  }

  bench::BenchEngine engine_;
  LocalMatchServer* server_ = nullptr;
  Field* field_ = nullptr;
  MatchManager_Team3v3* match_ = nullptr;
  MatchBrain* team0_ = nullptr;
  MatchBrain* team1_ = nullptr;
  MatchCard* heal_ = nullptr;
  MatchCard* berserk_ = nullptr;
};

double TimedTeamRun(TeamBattle& battle) {
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < kTeamSteps; ++i) battle.Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_TeamStep(benchmark::State& state) {
  double with = 0.0, without = 0.0;
  for (auto _ : state) {
    for (const bool full : {false, true}) {
      state.PauseTiming();
      auto battle = std::make_unique<TeamBattle>(full);
      for (int i = 0; i < 60; ++i) battle->Step();
      state.ResumeTiming();
      (full ? with : without) += TimedTeamRun(*battle);
      state.PauseTiming();
      battle.reset();
      state.ResumeTiming();
    }
  }
  state.counters["with_over_without"] = without > 0.0 ? with / without : 0.0;
}
BENCHMARK(BM_TeamStep)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

void BM_TeamStepAllocations(benchmark::State& state) {
  long allocs = 0, steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto battle = std::make_unique<TeamBattle>(true);
    // Warm: every spell cast and ended once, shots and auras at their peak.
    for (int i = 0; i < 150; ++i) battle->Step();
    state.ResumeTiming();
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < kTeamSteps; ++i) battle->Step();
    g_counting = false;
    allocs += g_allocations.load();
    steps += kTeamSteps;
    state.PauseTiming();
    battle.reset();
    state.ResumeTiming();
  }
  state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(allocs) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_TeamStepAllocations)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(1));

}  // namespace
