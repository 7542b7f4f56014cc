// The mission statistics sinks in a headless match: 3,000 frames of two
// computer-played members with the collector installed (the interface's
// battle services and the player data's match view forwarding every fact)
// against the same match with do-nothing sinks, in alternating rounds.
// Targets: no allocation in a warm frame with the sinks
// ("allocs_per_frame_sinks", counted after 1,000 warm-up frames), and the
// median round at most 1.05 times the one without ("sinks_to_none").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "ai/brain/AIBrainFactory.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "match/server/LocalMatchServer.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/UserMatchPlayerData.h"
#include "match/session/MatchManager.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "ui/framework/UIMatchServices.h"
#include "userdata/managers/InfoCollecterClient.h"

namespace {

constexpr int kWarmFrames = 1000;
constexpr int kFrames = 3000;

// The interface's services with the facts dropped: the same calls, no sink.
class NoFacts : public UIBattleServices {
 public:
  void AddInfo_DeployUnit(int, int) override {}
  void AddInfo_Killed_Unit(int, bool) override {}
  void AddInfo_Hero_Deploy(int) override {}
  void AddInfo_Hero_Attack(int) override {}
  void AddInfo_Hero_AttackHero(int) override {}
  void AddInfo_Kill_ChallengeBoss() override {}
  void AddInfo_CampInfo(int) override {}
  void AddInfo_MineInfo(int) override {}
  void AddInfo_Hero_UseSkill(int, const std::vector<int>*) override {}
};

void LoadSample() {
  static bool loaded = false;
  if (loaded) return;
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  auto folder = std::filesystem::path(PROJECT_DATA_DIR) / "refdata";
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(folder)));
  loaded = true;
}

MatchStartMember Member(int32_t member_id, int32_t client_id) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = member_id % 2;
  m.array_deck = {{1000 + (member_id % 2) * 9, 1, 0}, {100, 1, 0}, {101, 1, 0}, {102, 1, 0}, {104, 1, 0},
                  {311, 1, 0}, {302, 1, 0}, {400, 1, 0}, {401, 1, 0}, {407, 1, 0}};
  return m;
}

// Seconds for the frames of one match and the allocations of its warm frames.
std::pair<double, long> Round(bool sinks) {
  static UIBattleServices with_sinks;
  static NoFacts without;
  static MatchPlayerData plain_data;
  BattleServices::Install(sinks ? static_cast<BattleServices*>(&with_sinks) : &without);
  if (sinks) UserMatchPlayerData::Install();
  else MatchPlayerData::Install(&plain_data);
  auto engine = std::make_unique<engine::Engine>();
  engine->time().setFixedDeltaTime(0.1f);
  auto* server = engine->CreateGameObject("server")->AddComponent<LocalMatchServer>(1001);
  MatchServerLink::Install(server);
  InstallAIBrains();
  MatchManager* m = MatchManager::InitSingleton();
  m->SetMatchType(4);
  m->SetTrainingOption(1, 1009, 1, 0);
  TcpMapPacket start(8);
  start.put("array_member", std::vector<MatchStartMember>{Member(0, 1001), Member(1, 0)});
  if (!m->StartGame(start)) std::abort();
  m->setMatchReady();
  for (int i = 0; i < kWarmFrames; ++i) engine->Tick(0.1);
  g_allocations = 0;
  g_counting = true;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = kWarmFrames; i < kFrames; ++i) engine->Tick(0.1);
  auto t1 = std::chrono::steady_clock::now();
  g_counting = false;
  const long allocs = g_allocations.load();
  m->DestroySingleton();
  MatchServerLink::Install(nullptr);
  engine.reset();
  BattleServices::Install(nullptr);
  MatchPlayerData::Install(nullptr);
  return {std::chrono::duration<double>(t1 - t0).count(), allocs};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_ProgressSinks(benchmark::State& state) {
  LoadSample();
  std::vector<double> with, without;
  long allocs_with = 0, allocs_without = 0;
  for (auto _ : state) {
    auto [t_with, a_with] = Round(true);
    auto [t_without, a_without] = Round(false);
    with.push_back(t_with);
    without.push_back(t_without);
    allocs_with += a_with;
    allocs_without += a_without;
  }
  const double frames = static_cast<double>(state.iterations()) * (kFrames - kWarmFrames);
  state.counters["sinks_to_none"] = Median(without) > 0.0 ? Median(with) / Median(without) : 0.0;
  state.counters["allocs_per_frame_sinks"] = static_cast<double>(allocs_with) / frames;
  state.counters["allocs_per_frame_none"] = static_cast<double>(allocs_without) / frames;
  // What the collector heard in its last match: the sinks were reached.
  state.counters["hero_attacks"] = InfoCollecterClient::instance()._hero_action_info[0].attack_cnt +
                                   InfoCollecterClient::instance()._hero_action_info[1].attack_cnt;
}

}  // namespace

BENCHMARK(BM_ProgressSinks)->Unit(benchmark::kMillisecond)->Iterations(5);
