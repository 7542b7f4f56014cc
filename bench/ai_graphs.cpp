// Cost of one pass over the computer's behaviour graphs against the
// battlefield step of the same frame, and its heap use once warm.
//
// An offline match on the sample data whose computer plays the sample
// graphs (data/AI_Tool/Data, through the development loader), on a field
// of 200 standing soldiers of both teams, with the computer's mana topped
// up and the player's hall healed so that the match goes on. Each frame the
// graph pass (AIManager.ProcessAINode) and Field.doStep are timed apart, in
// the same frame and one run; the brain's own step runs untimed between
// them, so queued tactics are taken and completed as in a match. Counters:
//   ratio              graph pass time over field step time (target <= 0.05)
//   us_field, us_graphs microseconds per frame
//   allocs_per_quiet_pass heap allocations per timed pass that made no
//                      fresh tactic and wrote no log line (target 0)
//   quiet_passes, node_moves: passes counted, nodes entered over them

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "actors/templates/ActorClassTable.h"
#include "actors/templates/ActorData.h"
#include "actors/templates/ActorTemplateLoader.h"
#include "actors/BaseActor.h"
#include "ai/graph/AIDataLoader.h"
#include "ai/graph/AIManager.h"
#include "ai/graph/AINodeLogic.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "field/FieldData.h"
#include "foundation/FrameTime.h"
#include "match/server/LocalMatchServer.h"
#include "ai/brain/AIBrainFactory.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/session/MatchManager.h"
#include "match/session/TimeScaleControl.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace {

using RVO::Vector2;
using Clock = std::chrono::steady_clock;

constexpr int kWarmFrames = 600;
constexpr int kTimedFrames = 1200;
constexpr int kSoldiers = 200;
constexpr const char* kSoldierClass = "GrimReaper";  // no card of these decks spawns it

std::atomic<long> g_log_lines{0};

class SoldierData : public ActorData {
 public:
  const RefActor* ref = nullptr;
};

// Stands where it was put; mended every frame so the field keeps its 200.
class Soldier : public BaseActor {
 public:
  Soldier() { _hp_max = IntFloat(100000); }
  void Mend() { _hp = _hp_max; }

 protected:
  const RefActor* CardRefData(const MatchCard*) const override {
    auto* data = dynamic_cast<SoldierData*>(actor_data());
    return data != nullptr ? data->ref : nullptr;
  }
};

class GraphBenchMatch : public MatchManager {
 public:
  MatchBrain_AI* ai = nullptr;
  std::vector<Soldier*> soldiers;
  bool timing = false;
  double t_field = 0, t_graphs = 0;
  long quiet_passes = 0, quiet_allocations = 0, node_moves = 0;

  static GraphBenchMatch* Install(engine::Engine& engine) {
    auto* m = engine.CreateGameObject("MatchManager")->AddComponent<GraphBenchMatch>();
    SetInstance(m);
    m->Init();
    return m;
  }

  void doStep() override {
    if (ai->mana() < 40.0f) ai->AddMana(IntFloat(40), 0);
    if (BaseActor* hall = player() != nullptr ? player()->town_hall_actor() : nullptr) hall->Heal(IntFloat(1000));
    for (Soldier* s : soldiers) s->Mend();
    FrameTime::frame = frame();
    AIManager& manager = ai->ai_manager();
    const size_t fresh = manager.fresh_tactic_count();
    const long lines = g_log_lines.load();
    const long before = g_allocations.load();
    std::vector<const AINodeLogic::AINodeInfo*> at;
    for (const auto& g : manager.logic_list()) at.push_back(g->current_node());
    g_counting = timing;
    const auto a = Clock::now();
    manager.ProcessAINode();
    const auto b = Clock::now();
    g_counting = false;
    if (timing) {
      t_graphs += std::chrono::duration<double>(b - a).count();
      for (size_t i = 0; i < at.size() && i < manager.logic_list().size(); ++i) {
        node_moves += manager.logic_list()[i]->current_node() != at[i] ? 1 : 0;
      }
      if (g_log_lines.load() == lines && manager.fresh_tactic_count() == fresh) {
        ++quiet_passes;
        quiet_allocations += g_allocations.load() - before;
      }
    }
    ai->ProcessAI();
    MatchManager::doStep();
  }
  void StepField(int32_t f) override {
    const auto a = Clock::now();
    MatchManager::StepField(f);
    if (timing) t_field += std::chrono::duration<double>(Clock::now() - a).count();
  }
};

MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t team, int32_t hero) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = team;
  m.user_data.name = "member" + std::to_string(member_id);
  for (int32_t id : {hero, 100, 101, 102, 104, 400, 401, 2, 10, 407}) m.array_deck.emplace_back(id, 1, 0);
  if (client_id == 0) {
    m.bot_id = 1;
    for (const char* name : {"opening", "economy", "defense", "offense"}) m.ai_config.logic_list.push_back({name, 0, {}});
    for (const char* name : {"config_bold", "config_calm"}) m.ai_config.param_list.push_back({name, 0, {}});
    m.ai_config.start_config_file_index = 2;
  }
  return m;
}

void PlaceSoldiers(engine::Engine& engine, Field& field, GraphBenchMatch& match, RefActor& row) {
  row.id = 9002;
  row.type = 2;
  row.mass = 1;
  row.radius = IntFloat(0.2);
  row.training_count = 1;
  engine::GameObject* tmpl = engine.templates().Create("soldier");
  auto* data = tmpl->AddComponent<SoldierData>();
  data->_actor_class = kSoldierClass;
  data->ref = &row;
  tmpl->AddComponent<Soldier>();
  for (int i = 0; i < kSoldiers; ++i) {
    const int team = i % 2, k = i / 2;
    const Vector2 at(IntFloat(-150.0 + 15.0 * (k % 20)), IntFloat((team == 0 ? -1.0 : 1.0) * (60.0 + 20.0 * (k / 20))));
    auto* s = static_cast<Soldier*>(field.SpawnActor(data, nullptr, at, IntVector2(), team, 200000 + i));
    s->Mend();
    match.soldiers.push_back(s);
  }
}

void BM_GraphPass(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) { g_log_lines.fetch_add(1); });
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")));
  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  auto engine = std::make_unique<engine::Engine>(options);
  engine->time().setFixedDeltaTime(0.1f);
  ActorTemplateLoader::LoadDirectory(PROJECT_DATA_DIR "/templates", engine->templates());
  auto* server = engine->CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(1001);
  MatchServerLink::Install(server);
  TimeScaleControl::reset();
  ActorClassTable::Override soldiers{ActorClassEntry::Of<Soldier>(kSoldierClass)};
  AIDataLoader loader;
  loader.data_path = PROJECT_DATA_DIR;
  loader.ai_data = {"opening", "economy", "defense", "offense"};
  loader.ai_config = {"config_bold", "config_calm"};
  AIDataLoader::Install(&loader);
  InstallAIBrains();

  Field* field = engine->CreateGameObject("Field")->AddComponent<Field>();
  FieldData field_data;
  field_data.Create(Field::kFieldWidth, Field::kFieldHeight);
  field->Setup(field_data);
  GraphBenchMatch* match = GraphBenchMatch::Install(*engine);
  match->SetMatchType(4);
  match->SetTrainingOption(1, 1009, 1, 1);
  match->PrepareMatch(1, 1, "127.0.0.1", 0);
  TcpMapPacket start(8);
  start.put("array_member", std::vector<MatchStartMember>{Member(0, 1001, 0, 1000), Member(1, 0, 1, 1009)});
  if (!match->StartGame(start)) {
    state.SkipWithError("the match did not start");
    return;
  }
  match->setMatchReady();
  match->ai = static_cast<MatchBrain_AI*>(match->opponent());
  if (match->ai->ai_manager().logic_list().empty()) {
    state.SkipWithError("the sample graphs did not load");
    return;
  }
  // The loop steps the graphs and the brain itself.
  match->ai->set_process_ai(false);
  RefActor row;
  PlaceSoldiers(*engine, *field, *match, row);

  auto play_to = [&](int frames) {
    const int end = match->frame() + frames;
    for (long ticks = 0; match->frame() < end && !match->is_match_over() && ticks < 20L * frames; ++ticks) {
      engine->Tick(0.1);
    }
  };
  play_to(kWarmFrames);
  for (auto _ : state) {
    match->timing = true;
    play_to(kTimedFrames);
    match->timing = false;
  }
  if (match->is_match_over()) state.SkipWithError("the match ended before the timed frames were played");
  const double frames = kTimedFrames;
  state.counters["us_field"] = match->t_field / frames * 1e6;
  state.counters["us_graphs"] = match->t_graphs / frames * 1e6;
  state.counters["ratio"] = match->t_graphs / match->t_field;
  state.counters["quiet_passes"] = static_cast<double>(match->quiet_passes);
  state.counters["allocs_per_quiet_pass"] =
      match->quiet_passes > 0 ? static_cast<double>(match->quiet_allocations) / static_cast<double>(match->quiet_passes)
                              : 0.0;
  state.counters["node_moves"] = static_cast<double>(match->node_moves);
  match->DestroySingleton();
  MatchServerLink::Install(nullptr);
  AIDataLoader::Install(nullptr);
  engine::SetLogHandler({});
}

}  // namespace

BENCHMARK(BM_GraphPass)->Unit(benchmark::kMillisecond)->Iterations(1);
