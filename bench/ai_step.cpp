// Cost of the computer player's step against the battlefield step it rides
// on, and its heap use once warm.
//
// An offline match on the sample data (the computer on team 1) with 200
// ground units marching across the field through each other and back.
// Each timed frame steps the field (Field.doStep) and then the computer's
// thinking (MatchBrain_AI.ProcessAI: the field analysis, refreshed every
// fourth frame, the decision and the command step), each timed apart, in
// the same frame, so drift hits both alike. Counters:
//   ratio            AI step time over field step time (target <= 0.2)
//   us_field, us_ai  microseconds per frame
//   allocs_per_frame heap allocations per timed AI step (target 0; no step
//                    writes a log line here)

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "actors/ActorClassTable.h"
#include "actors/ActorData.h"
#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "field/Field.h"
#include "field/FieldData.h"
#include "foundation/FrameTime.h"
#include "match/LocalMatchServer.h"
#include "match/MatchBrain_AI.h"
#include "match/MatchLogService.h"
#include "match/MatchManager.h"
#include "match/TimeScaleControl.h"
#include "refdata/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace {

using RVO::Vector2;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 40;
constexpr int kWarmFrames = 400;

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

BattleCardItem Card(int32_t id) { return BattleCardItem(id, 1, 0); }

MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t team, int32_t hero) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = team;
  m.user_data.name = "member" + std::to_string(member_id);
  m.array_deck = {Card(hero), Card(100), Card(101), Card(102), Card(104), Card(400), Card(401), Card(2), Card(10)};
  m.bot_id = client_id == 0 ? 1 : 0;
  return m;
}

void BM_AIStep(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")));
  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  auto engine = std::make_unique<engine::Engine>(options);
  engine->time().setFixedDeltaTime(0.1f);
  auto* server = engine->CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(1001);
  MatchServerLink::Install(server);
  TimeScaleControl::reset();
  ActorClassTable::Override walkers{ActorClassEntry::Of<Walker>("Character")};

  Field* field = engine->CreateGameObject("Field")->AddComponent<Field>();
  FieldData field_data;
  field_data.Create(Field::kFieldWidth, Field::kFieldHeight);
  field->Setup(field_data);

  MatchManager* match = MatchManager::InitSingleton();
  match->SetMatchType(4);
  match->SetTrainingOption(1, 1002, 1, 0);
  match->PrepareMatch(1, 1, "127.0.0.1", 0);
  TcpMapPacket start(8);
  start.put("array_member", std::vector<MatchStartMember>{Member(0, 1001, 0, 1000), Member(1, 0, 1, 1009)});
  if (!match->StartGame(start)) {
    state.SkipWithError("the match did not start");
    return;
  }
  auto* ai = static_cast<MatchBrain_AI*>(match->opponent());

  RefActor row;
  row.id = 9001;
  row.type = 2;
  row.mass = 1;
  row.radius = IntFloat(0.2);
  row.move_speed = IntFloat(1);
  row.training_cost = 20;
  row.training_count = 1;
  engine::GameObject* tmpl = engine->templates().Create("walker");
  auto* data = tmpl->AddComponent<BenchActorData>();
  data->_actor_class = "Character";
  data->ref = &row;
  tmpl->AddComponent<Walker>();
  const int columns = 20;
  for (int i = 0; i < 200; ++i) {
    const int team = i % 2, k = i / 2;
    const int c = k % columns, r = k / columns;
    const double x = -165.0 + 330.0 * (c + 0.5 * team) / columns;
    const double y = -265.0 + 200.0 * r / 4.0;
    const Vector2 home(IntFloat(x), IntFloat(team == 0 ? y : -y));
    auto* walker = static_cast<Walker*>(field->SpawnActor(data, nullptr, home, IntVector2(), team, 1000 + i));
    walker->home = home;
    walker->goal = Vector2(home.x, -home.y);
  }

  auto frame = [&](double* t_field, double* t_ai) {
    ++FrameTime::frame;
    const auto a = Clock::now();
    field->doStep(FrameTime::frame);
    const auto b = Clock::now();
    ai->ProcessAI();
    const auto c = Clock::now();
    if (t_field != nullptr) *t_field += std::chrono::duration<double>(b - a).count();
    if (t_ai != nullptr) *t_ai += std::chrono::duration<double>(c - b).count();
  };
  for (int f = 0; f < kWarmFrames; ++f) frame(nullptr, nullptr);

  double t_field = 0, t_ai = 0;
  long frames = 0, allocations = 0;
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f) {
      double before_ai = t_ai;
      ++FrameTime::frame;
      const auto a = Clock::now();
      field->doStep(FrameTime::frame);
      const auto b = Clock::now();
      const long before = g_allocations.load();
      g_counting = true;
      ai->ProcessAI();
      g_counting = false;
      allocations += g_allocations.load() - before;
      const auto c = Clock::now();
      t_field += std::chrono::duration<double>(b - a).count();
      t_ai = before_ai + std::chrono::duration<double>(c - b).count();
    }
    frames += kFrames;
  }
  state.counters["us_field"] = t_field / frames * 1e6;
  state.counters["us_ai"] = t_ai / frames * 1e6;
  state.counters["ratio"] = t_ai / t_field;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  match->DestroySingleton();
  MatchServerLink::Install(nullptr);
  engine::SetLogHandler({});
}

}  // namespace

BENCHMARK(BM_AIStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);
