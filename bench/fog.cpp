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
//
// The fog view's build (BM_FogViewBuild) on the large map's view grid with
// that 25-actor fog, against the polygon union, the band offsets and
// differences and the triangulations alone on the same polygons, in the
// same run. Counters:
//   ratio              build time over the library calls' time (target <= 2)
//   allocs_build, allocs_libraries  heap allocations per warm build and per
//                      pass of the library calls (the build adds none of its own)
//
// The territory build (BM_TerritoryBuild) of 60 circles against its polygon
// union, cut and offset alone. Counters: ratio (target <= 2), allocs_build,
// allocs_libraries as above.
//
// Polling frames (BM_ViewPolling): engine frames of the fog view and the four
// territory areas, polling a match whose fog and territory revisions do not
// change, against frames of the same engine scene without the views.
// Counters: allocs_per_frame_views, allocs_per_frame_bare (targets equal).

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "actors/BaseActor.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "ui/battle/territory/DominationRenderer.h"
#include "ui/battle/territory/DominationRendererData.h"
#include "ui/battle/territory/FieldDomination.h"
#include "ui/battle/fog/FogRenderer.h"
#include "ui/battle/fog/FogRendererData.h"
#include "ui/battle/fog/FogSystem.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "field/navigation/meshing/Triangulator.h"
#include "foundation/FrameTime.h"
#include "match/territory/DominationData.h"
#include "match/fog/MatchFog.h"
#include "refdata/match/RefMatchMap.h"

#include "CountingAllocator.h"

namespace {

using RVO::Vector2;

constexpr int kRebuilds = 200;

// An actor that only stands and sees: its box comes from the fog it is in.
class Seer : public BaseActor {
 public:
  Seer(const MatchFog* fog, Vector2 pos, int sight) : fog_(fog), sight_(sight) { SetSimPosition(pos); }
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

// The large map with a few sight obstacles and a raised band.
struct LargeMap {
  LargeMap() {
    FrameTime::frame = 0;
    map.id = 300;
    map.obstacles = {Block(10, 12, 14, 13, false, 0), Block(22, 30, 24, 33, false, 0),
                     Block(0, 20, 36, 24, true, 1)};
    grid.Setup(37, 45, Vector2(IntFloat(543.6), IntFloat(561)), &map);
  }
  RefMatchMap map;
  DominationData grid;
};

void BM_FogRebuild(benchmark::State& state) {
  LargeMap large_map;
  const DominationData& grid = large_map.grid;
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


// The view grid of a large map on a phone screen: 7 cells left and right,
// 4 below and above.
constexpr int kViewLeft = 7, kViewBottom = 4;
constexpr int kViewBuilds = 50;

// The library calls of a fog mesh build on the same polygons: the union of
// the hidden column runs, then (after the build's own smoothing, untimed)
// the fog triangulation and for each hole its band (offset, difference,
// triangulation).
class FogLibraryCalls {
 public:
  template <class Timed>
  void Run(const FogRendererData& job, Timed&& timed) {
    timed([&] { Union(job); });
    for (ClipperLib::PolyNode* top : tree_.Childs) {
      if (top->ChildCount() == 0) FogRendererData::SmoothPolygon(top->Contour, scratch_);
      for (ClipperLib::PolyNode* hole : top->Childs) {
        if (hole->IsHole()) FogRendererData::SmoothPolygon(hole->Contour, scratch_);
      }
    }
    timed([&] { TriangulateAndBand(); });
  }
  void Union(const FogRendererData& job) {
    clipper_.Clear();
    const int cx = job.count_x(), cy = job.count_y();
    const float gx = 543.6f / 37.0f * 100.0f, gy = 561.0f / 45.0f * 100.0f;
    auto corner = [gx, gy](int c, int r) {
      return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(gx * static_cast<float>(c)),
                                  static_cast<ClipperLib::cInt>(gy * static_cast<float>(r)));
    };
    for (int x = 0; x < cx; ++x) {
      int s = -1;
      for (int y = 0; y <= cy; ++y) {
        const bool fog = y < cy && (x == 0 || y == 0 || x == cx - 1 || y == cy - 1 || job.fog_value(x, y) == 15);
        if (fog && s < 0) s = y;
        if (!fog && s >= 0) {
          clipper_.AddPath({corner(x, s), corner(x, y), corner(x + 1, y), corner(x + 1, s)}, ClipperLib::ptSubject,
                           true);
          s = -1;
        }
      }
    }
    tree_.Clear();
    clipper_.Execute(ClipperLib::ctUnion, tree_, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  }
  void TriangulateAndBand() {
    corners_.clear();
    Triangulate(tree_);
    for (const ClipperLib::PolyNode* top : tree_.Childs) {
      for (const ClipperLib::PolyNode* hole : top->Childs) {
        offset_.Clear();
        offset_paths_.clear();
        offset_.AddPath(hole->Contour, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        offset_.Execute(offset_paths_, -1500.0);
        clipper_.Clear();
        clipper_.AddPath(hole->Contour, ClipperLib::ptSubject, true);
        clipper_.AddPaths(offset_paths_, ClipperLib::ptClip, true);
        band_.Clear();
        clipper_.Execute(ClipperLib::ctDifference, band_, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        Triangulate(band_);
      }
    }
  }
  size_t corners() const { return corners_.size(); }

 private:
  void Triangulate(const ClipperLib::PolyTree& tree) {
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node != nullptr; node = node->GetNext()) {
      if (node->IsHole()) continue;
      holes_.clear();
      for (const ClipperLib::PolyNode* child : node->Childs) holes_.push_back(&child->Contour);
      triangulator_.Triangulate(node->Contour, holes_, corners_);
    }
  }

  ClipperLib::Clipper clipper_;
  ClipperLib::ClipperOffset offset_{2.0, 0.25};
  ClipperLib::Paths offset_paths_;
  ClipperLib::PolyTree tree_, band_;
  std::vector<Vector2f> scratch_;
  std::vector<const ClipperLib::Path*> holes_;
  std::vector<TriangulatorPoint> corners_;
  Triangulator triangulator_;
};

template <class F>
double Seconds(F&& f, long& allocations) {
  const long before = g_allocations.load();
  g_counting = true;
  const auto begin = std::chrono::steady_clock::now();
  f();
  const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  g_counting = false;
  allocations += g_allocations.load() - before;
  return t;
}

void BM_FogViewBuild(benchmark::State& state) {
  LargeMap large_map;
  Army army(large_map.grid, 25);
  army.fog.buildFogData();
  std::vector<engine::UIVertex> verts;
  std::vector<int> indices;
  FogRendererData job;  // no job service: a build runs on this thread
  job.Init(kViewLeft, kViewBottom, 37 + 2 * kViewLeft, 45 + 2 * kViewBottom, army.fog, [](bool) {});
  job.setBuffer(&verts, &indices);
  FogLibraryCalls libraries;
  job.Start();  // warm: buffers, memo and pools hold what a build needs
  libraries.Run(job, [](auto&& f) { f(); });

  double t_build = 0, t_libraries = 0;
  long a_build = 0, a_libraries = 0, passes = 0;
  for (auto _ : state) {
    for (int i = 0; i < kViewBuilds; ++i) {
      t_build += Seconds([&] { job.Start(); }, a_build);
      libraries.Run(job, [&](auto&& f) { t_libraries += Seconds(f, a_libraries); });
    }
    passes += kViewBuilds;
  }
  benchmark::DoNotOptimize(libraries.corners());
  state.counters["ratio"] = t_build / t_libraries;
  state.counters["us_build"] = t_build / static_cast<double>(passes) * 1e6;
  state.counters["allocs_build"] = static_cast<double>(a_build) / static_cast<double>(passes);
  state.counters["allocs_libraries"] = static_cast<double>(a_libraries) / static_cast<double>(passes);
  state.counters["vertices"] = static_cast<double>(verts.size());
}

// 60 circles of 40 to 110 units over a field of 543.6 x 561 around its centre.
std::vector<CircleData> Circles() {
  std::vector<CircleData> circles;
  for (int i = 0; i < 60; ++i) {
    circles.push_back({{static_cast<float>((i * 37) % 500 - 250), static_cast<float>((i * 53) % 520 - 260)},
                       40.0f + static_cast<float>((i * 11) % 70)});
  }
  return circles;
}

// The territory build's library calls on the same circles.
class TerritoryLibraryCalls {
 public:
  void Run(const std::vector<CircleData>& circles, const ClipperLib::Path& rect) {
    clipper_.Clear();
    for (const CircleData& c : circles) {
      path_.clear();
      for (int k = 0; k <= 50; ++k) {
        const float angle = static_cast<float>(k) * 3.14159265f * 2.0f / 50.0f;
        path_.push_back({static_cast<ClipperLib::cInt>(c.radius * std::sin(angle) + c.position.x),
                         static_cast<ClipperLib::cInt>(c.radius * std::cos(angle) + c.position.y)});
      }
      clipper_.AddPath(path_, ClipperLib::ptSubject, true);
    }
    union_.clear();
    clipper_.Execute(ClipperLib::ctUnion, union_, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    clipper_.Clear();
    clipper_.AddPaths(union_, ClipperLib::ptSubject, true);
    clipper_.AddPath(rect, ClipperLib::ptClip, true);
    clipped_.clear();
    clipper_.Execute(ClipperLib::ctIntersection, clipped_, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    offset_.Clear();
    offset_.AddPaths(clipped_, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    final_.clear();
    offset_.Execute(final_, 5.0);
  }
  size_t paths() const { return final_.size(); }

 private:
  ClipperLib::Clipper clipper_;
  ClipperLib::ClipperOffset offset_{2.0, 0.25};
  ClipperLib::Path path_;
  ClipperLib::Paths union_, clipped_, final_;
};

void BM_TerritoryBuild(benchmark::State& state) {
  const std::vector<CircleData> circles = Circles();
  const std::array<Vector3f, 4> corners{Vector3f{-271.8f, -280.5f, 0}, Vector3f{-271.8f, 280.5f, 0},
                                        Vector3f{271.8f, 280.5f, 0}, Vector3f{271.8f, -280.5f, 0}};
  ClipperLib::Path rect;
  for (const Vector3f& c : corners) rect.push_back({static_cast<ClipperLib::cInt>(c.x), static_cast<ClipperLib::cInt>(c.y)});
  DominationRendererData job;
  job.Init({}, 0, [] {});
  job.set_field_corners(corners);
  TerritoryLibraryCalls libraries;
  job.BuildFrom(circles);
  libraries.Run(circles, rect);

  double t_build = 0, t_libraries = 0;
  long a_build = 0, a_libraries = 0, passes = 0;
  for (auto _ : state) {
    for (int i = 0; i < kViewBuilds; ++i) {
      t_build += Seconds([&] { job.BuildFrom(circles); }, a_build);
      t_libraries += Seconds([&] { libraries.Run(circles, rect); }, a_libraries);
    }
    passes += kViewBuilds;
  }
  benchmark::DoNotOptimize(libraries.paths());
  state.counters["ratio"] = t_build / t_libraries;
  state.counters["us_build"] = t_build / static_cast<double>(passes) * 1e6;
  state.counters["allocs_build"] = static_cast<double>(a_build) / static_cast<double>(passes);
  state.counters["allocs_libraries"] = static_cast<double>(a_libraries) / static_cast<double>(passes);
}

// A match that only holds a territory grid, a fog and a local player.
class PollMatch : public MatchManager {
 public:
  PollMatch() {
    _instance = this;
    _match_type = 4;
    brain.Reset(0);
    _player = &brain;
    domination().Setup(25, 45, Vector2(IntFloat(362.4), IntFloat(561)));
    match_fog().Init(domination(), 0);
    match_fog().buildFogData();
  }
  ~PollMatch() override {
    _player = nullptr;
    if (_instance == this) _instance = nullptr;
  }
  MatchBrain brain;
};

long FrameAllocations(engine::Engine& e, int frames) {
  const long before = g_allocations.load();
  g_counting = true;
  for (int i = 0; i < frames; ++i) e.Tick(0.1);
  g_counting = false;
  return g_allocations.load() - before;
}

void BM_ViewPolling(benchmark::State& state) {
  constexpr int kFrames = 600;
  PollMatch match;
  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  engine::Engine with_views(options);
  engine::GameObject* fog_object = with_views.CreateGameObject("Fog");
  auto* fog = fog_object->AddComponent<FogSystem>();
  fog->fog_renderer = fog_object->AddComponent<FogRenderer>();
  auto* territory = with_views.CreateGameObject("Territory")->AddComponent<FieldDomination>();
  for (int type = 0; type < FieldDomination::kRenderTypes; ++type) {
    auto* r = with_views.CreateGameObject("area", territory->gameObject())->AddComponent<DominationRenderer>();
    r->render_type = type;
    territory->renderers[static_cast<size_t>(type)] = r;
  }
  fog->Init();
  territory->Reset();
  fog->OnMatchFogUpdated();  // the builds of the match start, run at once
  territory->OnMatchFogUpdated();
  engine::ManualClock bare_clock;
  engine::EngineOptions bare_options;
  bare_options.clock = &bare_clock;
  engine::Engine bare(bare_options);
  bare.CreateGameObject("Fog");
  engine::GameObject* bare_territory = bare.CreateGameObject("Territory");
  for (int type = 0; type < FieldDomination::kRenderTypes; ++type) bare.CreateGameObject("area", bare_territory);
  FrameAllocations(with_views, 30);  // warm: fades settle, first polls build
  FrameAllocations(bare, 30);

  long a_views = 0, a_bare = 0, frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) fog->OnMatchFogUpdated();  // no new revision
    a_views += FrameAllocations(with_views, kFrames);
    a_bare += FrameAllocations(bare, kFrames);
    frames += kFrames;
  }
  state.counters["allocs_per_frame_views"] = static_cast<double>(a_views) / static_cast<double>(frames);
  state.counters["allocs_per_frame_bare"] = static_cast<double>(a_bare) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(BM_FogRebuild)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));
BENCHMARK(BM_FogViewBuild)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));
BENCHMARK(BM_TerritoryBuild)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));
BENCHMARK(BM_ViewPolling)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));
