// Cost of the fog rebuild as the armies grow, and its heap use.
//
// Both teams' masks on the 37 x 45 grid of a large map, rebuilt from the
// actors' sight boxes with the line-of-sight test, over a map with a few
// sight obstacles and a raised terrain band. One fog holds 25 actors per
// team, the other 100, spread over their halves with sight ranges of 3 to
// 6 cells. The sight-line memo of the map is warmed by earlier rebuilds.
//
// Each iteration rebuilds the 25 fog kRebuilds times, then the 100 fog
// (alternating, so drift hits both alike). Counters:
//   ratio              time per rebuild with 100 over that with 25 (target <= 4.5)
//   us_25, us_100      microseconds per rebuild
//   allocs_per_rebuild heap allocations per timed rebuild, both fogs (target 0)

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "actors/BaseActor.h"
#include "foundation/FrameTime.h"
#include "match/DominationData.h"
#include "match/MatchFog.h"
#include "refdata/RefMatchMap.h"

#include "CountingAllocator.h"

namespace {

using RVO::Vector2;

constexpr int kRebuilds = 200;

// An actor that only stands and sees: its box comes from the fog it is in.
class Seer : public BaseActor {
 public:
  Seer(const MatchFog* fog, Vector2 pos, int sight) : fog_(fog), sight_(sight) { target_pos = pos; }
  void UpdateFogRevealData(MatchFog_Reveal& data) const override {
    data.bound = fog_->makeBound(Position(), IntFloat(sight_));
    data.check_obstacle_visible = true;
  }

 private:
  const MatchFog* fog_;
  int sight_;
};

class ArmyFog : public MatchFog {
 public:
  std::vector<BaseActor*> teams[2];

 protected:
  const std::vector<BaseActor*>* TeamActors(int32_t team) const override {
    return team == 0 || team == 1 ? &teams[team] : nullptr;
  }
};

std::shared_ptr<RefMatchObstacle> Block(int x0, int y0, int x1, int y1, bool see, int layer) {
  auto o = std::make_shared<RefMatchObstacle>();
  o->map_id = 300, o->begin_x = x0, o->begin_y = y0, o->end_x = x1, o->end_y = y1;
  o->can_see = see, o->can_step = true, o->can_construct = true, o->layer = layer;
  return o;
}

struct Army {
  ArmyFog fog;
  std::vector<std::unique_ptr<Seer>> seers;

  Army(const DominationData& grid, int per_team) {
    fog.Init(grid, 0);
    for (int team = 0; team < 2; ++team) {
      for (int i = 0; i < per_team; ++i) {
        // Spread over the team's half in a fixed pattern.
        const int x = (i * 7 + team * 3) % 37;
        const int y = team == 0 ? 2 + (i * 5) % 20 : 42 - (i * 5) % 20;
        const Vector2 pos = grid.GetCell(x, y)->field_pos;
        seers.push_back(std::make_unique<Seer>(&fog, pos, 3 + i % 4));
        fog.teams[team].push_back(seers.back().get());
      }
    }
  }
};

double TimeRebuilds(ArmyFog& fog) {
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < kRebuilds; ++i) fog.buildFogData();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_FogRebuild(benchmark::State& state) {
  FrameTime::frame = 0;
  RefMatchMap map;
  map.id = 300;
  map.obstacles = {Block(10, 12, 14, 13, false, 0), Block(22, 30, 24, 33, false, 0), Block(0, 20, 36, 24, true, 1)};
  DominationData grid;
  grid.Setup(37, 45, Vector2(IntFloat(543.6), IntFloat(561)), &map);
  Army small(grid, 25);
  Army large(grid, 100);
  // Warm: the memo holds every sight line both armies ask for.
  small.fog.buildFogData();
  large.fog.buildFogData();

  double t_small = 0, t_large = 0;
  long rebuilds = 0;
  const long allocations_before = g_allocations.load();
  for (auto _ : state) {
    g_counting = true;
    t_small += TimeRebuilds(small.fog);
    t_large += TimeRebuilds(large.fog);
    g_counting = false;
    rebuilds += kRebuilds;
  }
  const long allocations = g_allocations.load() - allocations_before;
  state.counters["us_25"] = t_small / rebuilds * 1e6;
  state.counters["us_100"] = t_large / rebuilds * 1e6;
  state.counters["ratio"] = t_large / t_small;
  state.counters["allocs_per_rebuild"] = static_cast<double>(allocations) / static_cast<double>(2 * rebuilds);
}

}  // namespace

BENCHMARK(BM_FogRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);
