// Cost of the actors' own step as their number grows, and the heap use of
// warm frames.
//
// The actors' own step (buffs, delayed effects, command, state) over two
// battlefields on the standard 25 x 45 grid, one with 60 and one with
// 240 units of the sample goblin row, deployed from cards of a player and
// standing in rows of 20. Every unit runs a command each frame and keeps
// being buffed: a slow, a haste, an attack-power and a mass buff with short
// timers from a few attackers, so every frame some effects expire (the sums
// and stats are recomputed) and others are applied again (pooled effects
// reused).
//
// Each iteration runs kFrames frames of the 60 field, then kFrames of the
// 240 field (alternating, so drift hits both alike), timed by the thread's
// CPU clock (on a loaded machine wall time mostly measures the wait for a
// core). Counters:
//   ratio            time per frame with 240 over that with 60 (target <= 4.0)
//   us_60, us_240    microseconds per frame
//   warm_frames      frames run before timing, until five chunks in a row
//                    allocate nothing
//   allocs_per_frame heap allocations per timed frame, both fields (target 0)

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "actors/templates/ActorClassTable.h"
#include "actors/BaseActor.h"
#include "foundation/pools/ObjectFactory.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"

#include "BenchWorld.h"
#include "CountingAllocator.h"
#include "TwoWorlds.h"

namespace {

using RVO::Vector2;

constexpr int kFrames = 1000;
constexpr int kWarmChunk = 100;
constexpr int kMaxWarmChunks = 80;
// Pools reach their peak late (a rare frame with many effects at once), so
// warm-up ends only after this many chunks in a row allocate nothing.
constexpr int kQuietChunks = 5;

constexpr int kBuffTypes[] = {Const::BuffType_MoveSpeed, Const::BuffType_AttackSpeed, Const::BuffType_AttackPower,
                              Const::BuffType_Mass};

// Stands still, runs a command every frame and is buffed again as its
// effects run out.
class BuffedUnit : public BaseActor {
 public:
  void Begin() {
    SetCommand(Command::Create(Const::CommandType::Stand, 0), CommandHandle::Bind(this, &BuffedUnit::UpdateStand));
  }
  void UpdateStand() {
    const int frame = FrameTime::frame;
    const int slot = (frame + id()) % 4;
    if ((frame + id()) % 3 == 0) {
      AddBuffEffect(1 - team_type(), 1 + (frame + id()) % 5, 1000 + slot, kBuffTypes[slot], 2 + (id() + frame) % 6,
                    IntFloat(0.1), IntFloat::zero);
    }
    if (_cur_command != nullptr) _cur_command->process_step = frame & 7;
  }
};

class World {
 public:
  World(engine::Engine& engine, ActorData* unit, MatchCard* card, int count) {
    field_ = bench::MakeField(engine);
    // The same spacing on both fields (rows of 20, 40 apart): each unit has
    // as many neighbours in the crowd step, so the ratio shows the actors.
    const int columns = 20;
    for (int i = 0; i < count; ++i) {
      const int c = i % columns, r = i / columns;
      Vector2 pos(IntFloat(-160.0 + 320.0 * c / (columns - 1)), IntFloat(-260.0 + 40.0 * r));
      auto* u = static_cast<BuffedUnit*>(field_->SpawnActor(unit, card, pos, IntVector2(), 0, i + 1));
      u->deploy_end_frame = 0;
      u->Begin();
    }
  }
  // The actors' part of the battlefield step, in the field's order. The
  // units stand still, so the crowd and navigation step (measured by the
  // navigation benchmarks) is left out of the timing.
  void Step() { field_->StepActors(); }
  size_t count() const { return field_->actors().size(); }

 private:
  Field* field_ = nullptr;
};

class Brain : public MatchBrain {
 public:
  Brain() { _tier = 1; }
};

void BM_ActorStep(benchmark::State& state) {
  bench::QuietLog();
  bench::LoadSampleRefData();
  bench::ResetFrameTime();
  bench::BenchEngine engine;
  engine.Start();
  ActorClassTable::Override units{ActorClassEntry::Of<BuffedUnit>("Character")};

  engine::GameObject* tmpl = engine->templates().Create("Actor/goblin");
  auto* data = tmpl->AddComponent<ActorData>();
  data->set_actor_class("Character");
  Brain brain;
  MatchCardDeck deck;
  deck.Init(&brain);
  MatchCard card(&deck, -1, 100, 1);

  World small(*engine, data, &card, 60);
  World large(*engine, data, &card, 240);
  // Room in the effect and command pools for every unit's worst case (four
  // live and four retired effects), so a rare peak later takes no heap.
  {
    std::vector<BuffEffect*> held;
    for (int i = 0; i < 8 * 300; ++i) held.push_back(ObjectFactory::GetCache<BuffEffect>()->Pop());
    for (BuffEffect* e : held) ObjectFactory::GetCache<BuffEffect>()->Push(e);
  }
  const int warm_frames = bench::WarmUntilQuiet(small, large, kWarmChunk, kMaxWarmChunks, kQuietChunks);
  bench::TimeSmallAndLarge(state, small, large, kFrames, 60, 240, warm_frames);
  engine::SetLogHandler({});
}

}  // namespace

BENCHMARK(BM_ActorStep)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));
