// The mission statistics sinks in a headless match: the building-heavy
// scripted match against the computer (data/scripts/long_match.txt, its hall
// falls at frame 1,709) with the collector installed (the interface's
// battle services and the player data's match view forwarding every fact)
// against the same match with do-nothing sinks, in alternating rounds.
// Targets: the sinks add no allocation to a warm frame
// ("allocs_added_per_frame", frames 300 to 1,650), and the median round is at
// most 1.05 times the one without ("sinks_to_none").

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "CountingAllocator.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HostOptions.h"
#include "engine/log/Log.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/UserMatchPlayerData.h"
#include "match/session/MatchManager.h"
#include "ui/framework/UIMatchServices.h"
#include "userdata/managers/InfoCollecterClient.h"

namespace {

// The match is over at frame 1,709: the counted frames end before it, so the
// match end's own work stays outside.
constexpr int kWarmFrames = 300;
constexpr int kFrames = 1650;
int last_frame = 0;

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

// Seconds for the frames of one match and the allocations of its warm frames.
std::pair<double, long> Round(bool sinks) {
  static UIBattleServices with_sinks;
  static NoFacts without;
  static MatchPlayerData plain_data;
  BattleServices::Install(sinks ? static_cast<BattleServices*>(&with_sinks) : &without);
  if (sinks) {
    UserMatchPlayerData::Install();
  } else {
    MatchPlayerData::Install(&plain_data);
  }
  // The main job's map and seed with the longer scripted player.
  HostOptions host;
  host.data_folder = PROJECT_DATA_DIR;
  HeadlessMatchOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.map_id = host.map_id;
  options.seed = host.seed;
  options.views = false;
  static const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_match.txt");
  HeadlessMatch match(options, script);
  while (!match.finished() && match.frame() < kWarmFrames) match.Step();
  g_allocations = 0;
  g_counting = true;
  auto t0 = std::chrono::steady_clock::now();
  while (!match.finished() && match.frame() < kFrames) match.Step();
  auto t1 = std::chrono::steady_clock::now();
  g_counting = false;
  last_frame = match.frame();
  BattleServices::Install(nullptr);
  MatchPlayerData::Install(nullptr);
  return {std::chrono::duration<double>(t1 - t0).count(), g_allocations.load()};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_ProgressSinks(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  std::vector<double> with, without;
  long allocs_with = 0, allocs_without = 0;
  // The first matches fill the process-wide pools the later ones reuse. The
  // pools hand their objects out in the order the last match gave them back,
  // so a pooled buffer may still grow in a later match: which mode goes first
  // alternates, so that growth does not always fall to the same mode.
  for (int k = 0; k < 2; ++k) {
    Round(true);
    Round(false);
  }
  bool sinks_first = true;
  for (auto _ : state) {
    std::pair<double, long> on, off;
    if (sinks_first) {
      on = Round(true);
      off = Round(false);
    } else {
      off = Round(false);
      on = Round(true);
    }
    sinks_first = !sinks_first;
    const auto [t_with, a_with] = on;
    const auto [t_without, a_without] = off;
    with.push_back(t_with);
    without.push_back(t_without);
    allocs_with += a_with;
    allocs_without += a_without;
  }
  const double frames = static_cast<double>(state.iterations()) * (kFrames - kWarmFrames);
  state.counters["sinks_to_none"] = Median(without) > 0.0 ? Median(with) / Median(without) : 0.0;
  state.counters["allocs_per_frame_sinks"] = static_cast<double>(allocs_with) / frames;
  state.counters["allocs_per_frame_none"] = static_cast<double>(allocs_without) / frames;
  // What the sinks add to the match's own allocations (the target: 0).
  state.counters["allocs_added_per_frame"] = static_cast<double>(allocs_with - allocs_without) / frames;
  // What the collector heard in its last match: the sinks were reached.
  const InfoCollecterClient& facts = InfoCollecterClient::instance();
  state.counters["facts_heard"] = facts._hero_action_info[0].deploy_cnt + facts._hero_action_info[1].deploy_cnt +
                                  facts._hero_action_info[0].attack_cnt + facts._hero_action_info[1].attack_cnt +
                                  facts._killed_units.Sum() + facts._list_opponent.front().deploy_count +
                                  facts.hero_ref_id[0];
  state.counters["match_frames"] = last_frame;
}

}  // namespace

BENCHMARK(BM_ProgressSinks)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));
