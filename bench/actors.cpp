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

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "actors/templates/ActorClassTable.h"
#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ObjectFactory.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"

namespace {

using RVO::Vector2;

constexpr int kFrames = 1000;
constexpr int kWarmChunk = 100;
constexpr int kMaxWarmChunks = 80;
// Pools reach their peak late (a rare frame with many effects at once), so
// warm-up ends only after this many chunks in a row allocate nothing.
constexpr int kQuietChunks = 5;

const Vector2 kGridSize(IntFloat(14.496), IntFloat(12.4666));
const Vector2 kFieldBegin(IntFloat(-181.2), IntFloat(-280.5));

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
    field_ = engine.CreateGameObject("Field")->AddComponent<Field>();
    FieldData data;
    data.Create(Field::kFieldWidth, Field::kFieldHeight);
    field_->Setup(data);
    field_->PrepareField(false, IntFloat(0.1f), kFieldBegin, kGridSize, IntVector2(25, 45), {}, {});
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

double TimeFrames(World& world) {
  const auto begin = ThreadCpuClock::now();
  for (int f = 0; f < kFrames; ++f) {
    ++FrameTime::frame;
    world.Step();
  }
  return std::chrono::duration<double>(ThreadCpuClock::now() - begin).count();
}

class Brain : public MatchBrain {
 public:
  Brain() { _tier = 1; }
};

void BM_ActorStep(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")));
  FrameTime::frame = 0;
  FrameTime::interval = 0.1f;
  FrameTime::interval_ifloat = IntFloat(0.1f);
  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  auto engine = std::make_unique<engine::Engine>(options);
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
  int warm_frames = 0;
  int quiet = 0;
  for (int chunk = 0; chunk < kMaxWarmChunks && quiet < kQuietChunks; ++chunk) {
    const long before = g_allocations.load();
    g_counting = true;
    for (int f = 0; f < kWarmChunk; ++f) {
      ++FrameTime::frame;
      small.Step();
      large.Step();
    }
    g_counting = false;
    warm_frames += kWarmChunk;
    quiet = g_allocations.load() == before ? quiet + 1 : 0;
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
  state.counters["us_60"] = t_small / frames * 1e6;
  state.counters["us_240"] = t_large / frames * 1e6;
  state.counters["ratio"] = t_large / t_small;
  state.counters["warm_frames"] = warm_frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(2 * frames);
  engine::SetLogHandler({});
}

}  // namespace

BENCHMARK(BM_ActorStep)->Unit(benchmark::kMillisecond)->Iterations(5);
