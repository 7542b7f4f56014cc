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
#include "ai/graph/AIDataLoader.h"
#include "ai/graph/AIManager.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/brain/AIBrainFactory.h"
#include "ai/brain/MatchBrain_AI.h"

namespace {

using RVO::Vector2;
using Clock = std::chrono::steady_clock;

constexpr int kWarmFrames = 600;
constexpr int kTimedFrames = 1200;
constexpr int kSoldiers = 200;
constexpr const char* kSoldierClass = "GrimReaper";  // no card of these decks spawns it

std::atomic<long> g_log_lines{0};

// Stands where it was put; mended every frame so the field keeps its 200.
using Soldier = bench::RowedActor<BaseActor, 100000>;

class GraphBenchMatch : public bench::TimedMatch<GraphBenchMatch> {
 public:
  MatchBrain_AI* ai = nullptr;
  std::vector<Soldier*> soldiers;
  double t_graphs = 0;
  long quiet_passes = 0, quiet_allocations = 0, node_moves = 0;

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
};

MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t team, int32_t hero) {
  std::vector<BattleCardItem> deck;
  for (int32_t id : {hero, 100, 101, 102, 104, 400, 401, 2, 10, 407}) deck.emplace_back(id, 1, 0);
  MatchStartMember m = bench::Member(member_id, client_id, team, std::move(deck));
  if (client_id == 0) {
    for (const char* name : {"opening", "economy", "defense", "offense"}) m.ai_config.logic_list.push_back({name, 0, {}});
    for (const char* name : {"config_bold", "config_calm"}) m.ai_config.param_list.push_back({name, 0, {}});
    m.ai_config.start_config_file_index = 2;
  }
  return m;
}

void PlaceSoldiers(engine::Engine& engine, Field& field, GraphBenchMatch& match, RefActor& row) {
  bench::GroundRow(row, 9002);
  row.training_count = 1;
  ActorData* data = bench::MakeTemplate<Soldier>(engine, "soldier", kSoldierClass, row);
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
  bench::BenchEngine engine;
  bench::StartMatchWorld(engine);
  ActorClassTable::Override soldiers{ActorClassEntry::Of<Soldier>(kSoldierClass)};
  AIDataLoader loader;
  loader.data_path = PROJECT_DATA_DIR;
  loader.ai_data = {"opening", "economy", "defense", "offense"};
  loader.ai_config = {"config_bold", "config_calm"};
  AIDataLoader::Install(&loader);
  InstallAIBrains();

  Field* field = bench::MakeField(*engine, false);
  GraphBenchMatch* match = GraphBenchMatch::Install(*engine);
  if (!bench::StartTraining(*match, {Member(0, 1001, 0, 1000), Member(1, 0, 1, 1009)})) {
    state.SkipWithError("the match did not start");
    return;
  }
  match->ai = static_cast<MatchBrain_AI*>(match->opponent());
  if (match->ai->ai_manager().logic_list().empty()) {
    state.SkipWithError("the sample graphs did not load");
    return;
  }
  // The loop steps the graphs and the brain itself.
  match->ai->set_process_ai(false);
  RefActor row;
  PlaceSoldiers(*engine, *field, *match, row);

  match->PlayTimed(state, *engine, kWarmFrames, kTimedFrames);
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

BENCHMARK(BM_GraphPass)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(1));
