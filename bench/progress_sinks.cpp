// The mission statistics sinks in a whole headless match: the defensive
// scripted player (data/scripts/long_hold.txt) against the computer playing
// the sample behaviour graphs, which holds through sudden death to a draw on
// time at frame 3,130, with the collector installed (the interface's battle
// services and the player data's match view forwarding every fact) against
// the same match with do-nothing sinks, in alternating rounds. Every match
// plays on one kept engine (app/headless/KeptEngine.h), as the host plays
// one match after another: the warm-up matches fill its pools and the
// process-wide ones.
// Reported: "match_frames"; "counted_frames", those timed and counted after
// warm-up (frame 300 to the end); "allocs_after_warmup", the allocations of
// those frames per match with the sinks, leaving out the frames that
// rebuild the navigation mesh and the match's last frame (its end request);
// "allocs_per_warm_frame_none", the same frames of the match without;
// "rebuild_frames" and "allocs_per_rebuild_frame" (the triangulation and
// clipping libraries allocate inside a rebuild); the median rounds
// "ms_sinks" and "ms_none", and their ratio "sinks_to_none".
// Targets: no allocation after warm-up ("allocs_after_warmup" 0), and
// "sinks_to_none" at most 1.05.

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "CountingAllocator.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HostOptions.h"
#include "app/headless/KeptEngine.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/UserMatchPlayerData.h"
#include "match/session/MatchManager.h"
#include "ui/framework/UIMatchServices.h"
#include "userdata/managers/progress/InfoCollecterClient.h"

namespace {

constexpr int kWarmFrames = 300;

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

// What one round measured.
struct RoundFigures {
  double seconds = 0.0;  // frame 300 to the end
  long counted_frames = 0;
  long warm_frames = 0;
  long warm_allocations = 0;
  long rebuild_frames = 0;
  long rebuild_allocations = 0;
  int match_frames = 0;

  void Add(const RoundFigures& o) {
    counted_frames += o.counted_frames;
    warm_frames += o.warm_frames;
    warm_allocations += o.warm_allocations;
    rebuild_frames += o.rebuild_frames;
    rebuild_allocations += o.rebuild_allocations;
    match_frames = o.match_frames;
  }
};

int MeshRevision() { return Field::instance()->nav_mesh_simulator().nav_mesh_revision(); }

void InstallSinks(bool sinks) {
  static UIBattleServices with_sinks;
  static NoFacts without;
  static MatchPlayerData plain_data;
  BattleServices::Install(sinks ? static_cast<BattleServices*>(&with_sinks) : &without);
  if (sinks) {
    UserMatchPlayerData::Install();
  } else {
    MatchPlayerData::Install(&plain_data);
  }
}

// One whole match on the kept engine: the frames after warm-up timed, and
// their allocations counted frame by frame.
RoundFigures Round(KeptEngine& kept, bool sinks) {
  InstallSinks(sinks);
  // The main job's map and seed.
  HostOptions host;
  HeadlessMatchOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.map_id = host.map_id;
  options.seed = host.seed;
  options.views = false;
  options.ai_graphs = true;
  static const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_hold.txt");
  RoundFigures r;
  {
    HeadlessMatch match(kept, options, script);
    while (!match.finished() && match.frame() < kWarmFrames) match.Step();
    g_allocations = 0;
    g_counting = true;
    const auto t0 = std::chrono::steady_clock::now();
    while (!match.finished()) {
      const int revision = MeshRevision();
      const long before = g_allocations.load(std::memory_order_relaxed);
      match.Step();
      const long made = g_allocations.load(std::memory_order_relaxed) - before;
      ++r.counted_frames;
      if (MeshRevision() != revision) {
        ++r.rebuild_frames;
        r.rebuild_allocations += made;
      } else if (!match.match().is_match_over()) {
        ++r.warm_frames;
        r.warm_allocations += made;
      }
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    g_counting = false;
    r.match_frames = match.frame();
  }
  BattleServices::Install(nullptr);
  MatchPlayerData::Install(nullptr);
  return r;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

double PerFrame(long allocations, long frames) {
  return frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

void BM_ProgressSinks(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  KeptEngine kept(PROJECT_DATA_DIR);
  // The first matches fill the kept engine's pools and the process-wide
  // ones. A process-wide pool hands its objects out in the order the last
  // match gave them back, so which mode goes first alternates: any growth
  // left does not always fall to the same mode.
  for (int k = 0; k < 2; ++k) {
    Round(kept, true);
    Round(kept, false);
  }
  std::vector<double> with, without;
  RoundFigures on_sum, off_sum;
  bool sinks_first = true;
  for (auto _ : state) {
    RoundFigures on, off;
    if (sinks_first) {
      on = Round(kept, true);
      off = Round(kept, false);
    } else {
      off = Round(kept, false);
      on = Round(kept, true);
    }
    sinks_first = !sinks_first;
    with.push_back(on.seconds);
    without.push_back(off.seconds);
    on_sum.Add(on);
    off_sum.Add(off);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["match_frames"] = on_sum.match_frames;
  state.counters["counted_frames"] = static_cast<double>(on_sum.counted_frames) / n;
  state.counters["allocs_after_warmup"] = static_cast<double>(on_sum.warm_allocations) / n;
  state.counters["allocs_per_warm_frame_none"] = PerFrame(off_sum.warm_allocations, off_sum.warm_frames);
  state.counters["rebuild_frames"] = static_cast<double>(on_sum.rebuild_frames) / n;
  state.counters["allocs_per_rebuild_frame"] = PerFrame(on_sum.rebuild_allocations, on_sum.rebuild_frames);
  state.counters["ms_sinks"] = Median(with) * 1000.0;
  state.counters["ms_none"] = Median(without) * 1000.0;
  state.counters["sinks_to_none"] = Median(without) > 0.0 ? Median(with) / Median(without) : 0.0;
  // What the collector heard in its last match: the sinks were reached.
  const InfoCollecterClient& facts = InfoCollecterClient::instance();
  state.counters["facts_heard"] = facts._hero_action_info[0].deploy_cnt + facts._hero_action_info[1].deploy_cnt +
                                  facts._hero_action_info[0].attack_cnt + facts._hero_action_info[1].attack_cnt +
                                  facts._killed_units.Sum() + facts._list_opponent.front().deploy_count +
                                  facts.hero_ref_id[0];
  engine::SetLogHandler({});
}

}  // namespace

BENCHMARK(BM_ProgressSinks)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));
