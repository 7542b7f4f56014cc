// Cost of the computer player's step against the battlefield step it rides
// on, and its heap use once warm.
//
// An offline match on the sample data (the computer on team 1) played by its
// own lockstep loop, with 200 ground walkers of both teams marching across
// the field through each other and back, so that the computer always has
// enemies in view. Every tactic can act: its mana is topped up, its units
// and buildings come onto the field, the player's hall is healed so that the
// match never ends, and the warm-up is short, so that the computer's deck
// is still being filled (unlocks) and its hall upgraded within the timed
// frames. The emoticon tactic is reached only through AI graphs, which this
// build-order brain has none of: its count stays 0. Each frame the
// battlefield step (Field.doStep) and the computer's thinking
// (MatchBrain_AI.ProcessAI: the field analysis, the decision and the
// command step) are timed apart, in the same frame and in one run, so drift
// hits both alike. Counters:
//   ratio            AI step time over field step time (target <= 0.25)
//   us_field, us_ai  microseconds per frame
//   allocs_per_quiet_step heap allocations per timed AI step that wrote no
//                    log line (target 0); quiet_steps, logged_steps count them
//   spawns, unlocks, upgrades, hero_orders, emotes: the computer's inputs
//                    over the timed frames (it acts, not just looks); an
//                    unlock is a card added to the deck or started
//   actors           actors on the field at the end

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "CountingAllocator.h"
#include "actors/templates/ActorClassTable.h"
#include "actors/BaseActor.h"
#include "ai/brain/AIBrainFactory.h"
#include "ai/brain/MatchBrain_AI.h"
#include "net/wire/SyncConst.h"

namespace {

using RVO::Vector2;
using Clock = std::chrono::steady_clock;

constexpr int kWarmFrames = 40;
constexpr int kTimedFrames = 1200;
constexpr int kWalkers = 200;
// Only registered class names can be overridden: one that no card of these
// decks spawns, so the computer's own units keep their real classes.
constexpr const char* kWalkerClass = "GrimReaper";

std::atomic<long> g_log_lines{0};

// Walks to its goal and back, asking for the destination every step. Hard
// to kill, and mended every frame, so the field keeps its 200.
using Walker = bench::Walker<BaseActor, 100000>;

// What the computer asked for over the timed frames, by input kind.
struct Inputs {
  long spawns = 0, unlocks = 0, upgrades = 0, hero_orders = 0, emotes = 0;
  void Count(int32_t type) {
    switch (type) {
      case SyncConst::Event_SpawnActor: ++spawns; break;
      case SyncConst::Event_BuildCard:
      case SyncConst::Event_AddDeckItem: ++unlocks; break;
      case SyncConst::Event_UpgradeTownHall: ++upgrades; break;
      case SyncConst::Event_ControlHero: ++hero_orders; break;
      case SyncConst::Event_Emotion: ++emotes; break;
      default: break;
    }
  }
};

// The match with its two timed steps. The computer's own thinking is off in
// its brain: this loop runs it, at the start of the frame's step as the
// brain would, and times it.
class BenchMatch : public bench::TimedMatch<BenchMatch> {
 public:
  MatchBrain_AI* ai = nullptr;
  std::vector<Walker*> walkers;
  double t_ai = 0;
  long quiet_steps = 0, logged_steps = 0, quiet_allocations = 0;
  Inputs inputs;

  void doStep() override {
    Refill();
    FrameTime::frame = frame();
    const size_t queued = ai->req_play_events().size();
    const long lines = g_log_lines.load();
    const long before = g_allocations.load();
    g_counting = timing;
    const auto a = Clock::now();
    ai->ProcessAI();
    const auto b = Clock::now();
    g_counting = false;
    if (timing) {
      t_ai += std::chrono::duration<double>(b - a).count();
      if (g_log_lines.load() == lines) {
        ++quiet_steps;
        quiet_allocations += g_allocations.load() - before;
      } else {
        ++logged_steps;
      }
      const std::vector<PlayEvent>& events = ai->req_play_events();
      for (size_t i = queued; i < events.size(); ++i) inputs.Count(events[i].type);
    }
    MatchManager::doStep();
  }

 private:
  // Outside the timed steps: mana to spend, the player's hall and the
  // walkers kept standing.
  void Refill() {
    if (ai->mana() < 200.0f) ai->AddMana(IntFloat(200), 0);
    if (BaseActor* hall = player() != nullptr ? player()->town_hall_actor() : nullptr) hall->Heal(IntFloat(1000));
    for (Walker* w : walkers) w->Mend();
  }
};

MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t team, int32_t hero) {
  std::vector<BattleCardItem> deck;
  for (int32_t id : {hero, 100, 101, 102, 104, 400, 401, 2, 10}) deck.emplace_back(id, 1, 0);
  return bench::Member(member_id, client_id, team, std::move(deck));
}

void SpawnWalkers(engine::Engine& engine, Field& field, BenchMatch& match, RefActor& row) {
  bench::GroundRow(row, 9001);
  row.move_speed = IntFloat(1);
  row.training_cost = 20;
  row.training_count = 1;
  ActorData* data = bench::MakeTemplate<Walker>(engine, "walker", kWalkerClass, row);
  const int columns = 20;
  for (int i = 0; i < kWalkers; ++i) {
    const int team = i % 2, k = i / 2;
    const int c = k % columns, r = k / columns;
    const double x = -165.0 + 330.0 * (c + 0.5 * team) / columns;
    const double y = -265.0 + 200.0 * r / 4.0;
    const Vector2 home(IntFloat(x), IntFloat(team == 0 ? y : -y));
    auto* walker = static_cast<Walker*>(field.SpawnActor(data, nullptr, home, IntVector2(), team, 100000 + i));
    walker->home = home;
    walker->goal = Vector2(home.x, -home.y);
    walker->Mend();
    match.walkers.push_back(walker);
  }
}

void BM_AIStep(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) { g_log_lines.fetch_add(1); });
  bench::BenchEngine engine;
  bench::StartMatchWorld(engine);
  ActorClassTable::Override walkers{ActorClassEntry::Of<Walker>(kWalkerClass)};
  InstallAIBrains();

  Field* field = bench::MakeField(*engine, false);

  BenchMatch* match = BenchMatch::Install(*engine);
  if (!bench::StartTraining(*match, {Member(0, 1001, 0, 1000), Member(1, 0, 1, 1009)})) {
    state.SkipWithError("the match did not start");
    return;
  }
  match->ai = static_cast<MatchBrain_AI*>(match->opponent());
  match->ai->set_process_ai(false);
  RefActor row;
  SpawnWalkers(*engine, *field, *match, row);

  match->PlayTimed(state, *engine, kWarmFrames, kTimedFrames);
  const double frames = static_cast<double>(match->quiet_steps + match->logged_steps);
  state.counters["us_field"] = match->t_field / frames * 1e6;
  state.counters["us_ai"] = match->t_ai / frames * 1e6;
  state.counters["ratio"] = match->t_ai / match->t_field;
  state.counters["quiet_steps"] = static_cast<double>(match->quiet_steps);
  state.counters["logged_steps"] = static_cast<double>(match->logged_steps);
  state.counters["allocs_per_quiet_step"] =
      match->quiet_steps > 0 ? static_cast<double>(match->quiet_allocations) / static_cast<double>(match->quiet_steps)
                             : 0.0;
  state.counters["spawns"] = static_cast<double>(match->inputs.spawns);
  state.counters["unlocks"] = static_cast<double>(match->inputs.unlocks);
  state.counters["upgrades"] = static_cast<double>(match->inputs.upgrades);
  state.counters["hero_orders"] = static_cast<double>(match->inputs.hero_orders);
  state.counters["emotes"] = static_cast<double>(match->inputs.emotes);
  long actors = 0;
  for (int team = 0; team < 3; ++team) actors += static_cast<long>(field->GetActorList(team).size());
  state.counters["actors"] = static_cast<double>(actors);
  match->DestroySingleton();
  MatchServerLink::Install(nullptr);
  engine::SetLogHandler({});
}

}  // namespace

BENCHMARK(BM_AIStep)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(1));
