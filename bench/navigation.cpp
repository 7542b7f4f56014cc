// Navigation mesh rebuild and path queries on a 1v1 battlefield.
//
// BM_MeshRebuild times a rebuild after one building-sized obstacle is added to
// a field of about 20 obstacles, and in the same iterations the clipping and
// triangulation calls alone on the same inputs. Counter `own_work_ratio` is
// (rebuild - library calls) / library calls: our own work on top of the
// libraries, which should stay at most 1.
//
// BM_PathQueries times the same 100 path queries across that field and
// across one with four times the obstacles; counter `dense_field_ratio` is the
// second time over the first, which should stay at most 4.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "field/navigation/NavMesh2D.h"
#include "field/navigation/NavMesh2D_AsyncJob_Builder.h"
#include "field/navigation/NavMesh2D_PathFinder.h"
#include "field/navigation/Triangulator.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 362, kHeight = 561;

// A fixed, seeded scatter so every run measures the same field.
struct Lcg {
  uint32_t s;
  int next(int n) {
    s = s * 1664525u + 1013904223u;
    return static_cast<int>((s >> 8) % static_cast<uint32_t>(n));
  }
};

struct Field {
  explicit Field(int obstacle_count, uint32_t seed = 7) {
    corners = {Vector3f{0, 0, 0}, Vector3f{0, kHeight, 0}, Vector3f{kWidth, kHeight, 0},
               Vector3f{kWidth, 0, 0}};
    param.field_corner_offset = 1;
    param.obstacle_offset = 5;  // a third of the cell width
    param.field_begin = RVO::Vector2(0, 0);
    param.grid_size = RVO::Vector2(IntFloat(14.496), IntFloat(12.4667));
    param.grid_count_x = 25;
    param.grid_count_y = 45;
    Lcg rng{seed};
    for (int i = 0; i < obstacle_count; ++i) {
      int x = 20 + rng.next(kWidth - 70), y = 20 + rng.next(kHeight - 70);
      bool wall = i % 5 == 0;
      add(x, y, x + (wall ? 12 : 29), y + 25, wall ? i % 2 : -1, wall);
    }
  }

  void add(int x0, int y0, int x1, int y1, int team = -1, bool wall = false) {
    auto& o = *obstacles.emplace_back(std::make_unique<NavMesh2D_Obstacle>());
    o.team_type = team;
    o.is_wall = wall;
    o.paths = {RVO::Vector2(x0, y0), RVO::Vector2(x1, y0), RVO::Vector2(x1, y1), RVO::Vector2(x0, y1)};
  }

  void build() {
    views.clear();
    for (auto& o : obstacles) views.push_back(o.get());
    job.Setup(corners, param, views, mesh);
    job.DoAsync();
    job.OnComplete();
  }

  std::array<Vector3f, 4> corners;
  NavMesh2D_BuildParam param;
  std::vector<std::unique_ptr<NavMesh2D_Obstacle>> obstacles;
  std::vector<const NavMesh2D_Obstacle*> views;
  NavMesh2D_AsyncJob_Builder job;
  NavMesh2D mesh;
};

// The library calls of one rebuild, on the same inputs, with nothing of ours
// around them: union and offset of all outlines, difference from the field,
// union and offset of each team's walls, and the triangulation of every
// polygon of the three trees.
struct LibraryCalls {
  ClipperLib::Clipper clipper;
  ClipperLib::ClipperOffset offset{2.0, 0.25};
  Triangulator triangulator;
  std::vector<TriangulatorPoint> corners;

  static ClipperLib::Path pathOf(const NavMesh2D_Obstacle& o) {
    ClipperLib::Path p;
    for (const RVO::Vector2& c : o.paths) p.emplace_back(static_cast<int>(c.x), static_cast<int>(c.y));
    return p;
  }

  void grow(const ClipperLib::Paths& in, ClipperLib::PolyTree* tree, ClipperLib::Paths* out) {
    ClipperLib::Paths united;
    clipper.Clear();
    clipper.AddPaths(in, ClipperLib::ptSubject, true);
    clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    offset.Clear();
    offset.AddPaths(united, ClipperLib::jtSquare, ClipperLib::etClosedPolygon);
    if (tree) offset.Execute(*tree, 5);
    if (out) offset.Execute(*out, 5);
  }

  void triangulate(const ClipperLib::PolyTree& tree) {
    for (const ClipperLib::PolyNode* n = tree.GetFirst(); n; n = n->GetNext()) {
      if (n->IsHole()) continue;
      std::vector<const ClipperLib::Path*> holes;
      for (const ClipperLib::PolyNode* c : n->Childs) holes.push_back(&c->Contour);
      corners.clear();
      triangulator.Triangulate(n->Contour, holes, corners);
    }
  }

  void run(const Field& f) {
    ClipperLib::Path field{{0, 0}, {0, kHeight}, {kWidth, kHeight}, {kWidth, 0}};
    ClipperLib::Paths all{{{-1, -1}, {-1, kHeight + 1}, {1, kHeight + 1}, {1, -1}},
                          {{kWidth - 1, -1}, {kWidth - 1, kHeight + 1}, {kWidth + 1, kHeight + 1}, {kWidth + 1, -1}},
                          {{-1, kHeight - 1}, {kWidth + 1, kHeight - 1}, {kWidth + 1, kHeight + 1}, {-1, kHeight + 1}},
                          {{-1, -1}, {kWidth + 1, -1}, {kWidth + 1, 1}, {-1, 1}}};
    ClipperLib::Paths walls[2];
    for (const auto& o : f.obstacles) {
      all.push_back(pathOf(*o));
      if (o->is_wall && (o->team_type == 0 || o->team_type == 1)) walls[o->team_type].push_back(pathOf(*o));
    }
    ClipperLib::Paths grown;
    grow(all, nullptr, &grown);
    ClipperLib::PolyTree free_area, wall_trees[2];
    clipper.Clear();
    clipper.AddPath(field, ClipperLib::ptSubject, true);
    clipper.AddPaths(grown, ClipperLib::ptClip, true);
    clipper.Execute(ClipperLib::ctDifference, free_area, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    triangulate(free_area);
    for (int team = 0; team < 2; ++team) {
      if (walls[team].empty()) continue;
      grow(walls[team], &wall_trees[team], nullptr);
      triangulate(wall_trees[team]);
    }
  }
};

void BM_MeshRebuild(benchmark::State& state) {
  Field field(20);
  field.build();
  field.add(170, 270, 199, 295);  // one more building in mid-field
  LibraryCalls libraries;
  Clock::duration rebuild{}, library{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    field.build();
    auto t1 = Clock::now();
    libraries.run(field);
    auto t2 = Clock::now();
    rebuild += t1 - t0;
    library += t2 - t1;
    benchmark::DoNotOptimize(field.mesh.triangles.size());
  }
  double r = std::chrono::duration<double>(rebuild).count();
  double l = std::chrono::duration<double>(library).count();
  state.counters["triangles"] = static_cast<double>(field.mesh.triangles.size());
  state.counters["rebuild_us"] = 1e6 * r / static_cast<double>(state.iterations());
  state.counters["library_us"] = 1e6 * l / static_cast<double>(state.iterations());
  state.counters["own_work_ratio"] = (r - l) / l;
}
BENCHMARK(BM_MeshRebuild)->Unit(benchmark::kMicrosecond);

struct Query {
  RVO::Vector2 start, end;
};

std::vector<Query> queries() {
  Lcg rng{99};
  std::vector<Query> out;
  for (int i = 0; i < 100; ++i) {
    RVO::Vector2 start(10 + rng.next(kWidth - 20), 10 + rng.next(120));
    RVO::Vector2 end(10 + rng.next(kWidth - 20), kHeight - 130 + rng.next(120));
    out.push_back({start, end});
  }
  return out;
}

Clock::duration runQueries(Field& field, const std::vector<Query>& qs,
                           Pathfind::NavMesh2D_PathFinder& finder, int& found) {
  auto t0 = Clock::now();
  for (const Query& q : qs) {
    finder.Search(field.mesh, q.start, q.end, 0);
    found += finder.State() == Pathfind::NavMesh2D_PathFinder::SearchState::Success;
  }
  return Clock::now() - t0;
}

void BM_PathQueries(benchmark::State& state) {
  Field base(20), dense(80);
  base.build();
  dense.build();
  std::vector<Query> qs = queries();
  Pathfind::NavMesh2D_PathFinder finder;
  Clock::duration base_time{}, dense_time{};
  int base_found = 0, dense_found = 0;
  for (auto _ : state) {
    base_time += runQueries(base, qs, finder, base_found);
    dense_time += runQueries(dense, qs, finder, dense_found);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["base_100_us"] = 1e6 * std::chrono::duration<double>(base_time).count() / n;
  state.counters["dense_100_us"] = 1e6 * std::chrono::duration<double>(dense_time).count() / n;
  state.counters["dense_field_ratio"] =
      std::chrono::duration<double>(dense_time).count() / std::chrono::duration<double>(base_time).count();
  state.counters["base_found"] = base_found / n;
  state.counters["dense_found"] = dense_found / n;
}
BENCHMARK(BM_PathQueries)->Unit(benchmark::kMillisecond);

}  // namespace
