// Navigation mesh rebuild and path queries on a 1v1 battlefield.
//
// BM_MeshRebuild times a rebuild after one building-sized obstacle is added to
// a field of about 20 obstacles, and in the same iterations the clipping and
// triangulation calls alone on the same inputs. Counter `own_work_ratio` is
// (rebuild - library calls) / library calls: our own work on top of the
// libraries, which should stay at most 1.
//
// BM_PathQueries and BM_PathVsDetour: path queries across that field (see
// below).

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "ThreadCpuClock.h"
#include "field/navigation/NavMesh2D.h"
#include "field/navigation/meshing/NavMesh2D_AsyncJob_Builder.h"
#include "field/navigation/query/NavMesh2D_PathFinder.h"
#include "field/navigation/meshing/Triangulator.h"

#ifdef HAVE_DETOUR
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>
#endif

namespace {

// CPU time of the thread: see ThreadCpuClock.h.
using Clock = ThreadCpuClock;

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

// Cross-field pairs (start in the bottom band, end in the top band).
Query crossFieldPair(Lcg& rng) {
  RVO::Vector2 start(10 + rng.next(kWidth - 20), 10 + rng.next(120));
  RVO::Vector2 end(10 + rng.next(kWidth - 20), kHeight - 130 + rng.next(120));
  return {start, end};
}

// Both ends anywhere on the field.
Query uniformPair(Lcg& rng) {
  return {RVO::Vector2(5 + rng.next(kWidth - 10), 5 + rng.next(kHeight - 10)),
          RVO::Vector2(5 + rng.next(kWidth - 10), 5 + rng.next(kHeight - 10))};
}

// The first `count` pairs that the finder completes within its step cap,
// so the time is that of finding paths, not of hitting the cap; `share` is
// the part of the pairs tried that were kept.
std::vector<Query> reachablePairs(NavMesh2D& mesh, Query (*make)(Lcg&), uint32_t seed, int count, double& share) {
  Lcg rng{seed};
  Pathfind::NavMesh2D_PathFinder finder;
  std::vector<Query> out;
  int tried = 0;
  while (static_cast<int>(out.size()) < count && tried < 100 * count) {
    Query q = make(rng);
    ++tried;
    finder.Search(mesh, q.start, q.end, 0);
    if (finder.State() == Pathfind::NavMesh2D_PathFinder::SearchState::Success) out.push_back(q);
  }
  share = static_cast<double>(out.size()) / tried;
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

// The same queries with each search stopped when it takes its first node on
// the target triangle, as Detour stops at the goal; `steps` gets the nodes
// taken. What is left of the gap to Detour without the rule that goes on for
// a shorter path (the rule's two nodes per edge end stay).
Clock::duration runToFirstEnd(Field& field, const std::vector<Query>& qs, Pathfind::NavMesh2D_PathFinder& finder,
                              int& steps) {
  auto t0 = Clock::now();
  for (const Query& q : qs) {
    finder.PrepareSearch(field.mesh, q.start, q.end, 0);
    while (finder.State() == Pathfind::NavMesh2D_PathFinder::SearchState::Searching && !finder.HasEndNode()) {
      finder.SearchStep_Internal();
    }
    steps += finder.Step();
  }
  return Clock::now() - t0;
}

// BM_PathQueries: 100 reachable cross-field pairs on the 1v1 field and 100
// on one with four times the obstacles; `dense_field_ratio` is the second
// time over the first (at most 4), beside the share of tried pairs that
// were reachable within the step cap on each field.
void BM_PathQueries(benchmark::State& state) {
  Field base(20), dense(80);
  base.build();
  dense.build();
  double base_share = 0, dense_share = 0;
  std::vector<Query> base_qs = reachablePairs(base.mesh, crossFieldPair, 99, 100, base_share);
  std::vector<Query> dense_qs = reachablePairs(dense.mesh, crossFieldPair, 99, 100, dense_share);
  Pathfind::NavMesh2D_PathFinder finder;
  Clock::duration base_time{}, dense_time{};
  int base_found = 0, dense_found = 0;
  for (auto _ : state) {
    base_time += runQueries(base, base_qs, finder, base_found);
    dense_time += runQueries(dense, dense_qs, finder, dense_found);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["base_100_us"] = 1e6 * std::chrono::duration<double>(base_time).count() / n;
  state.counters["dense_100_us"] = 1e6 * std::chrono::duration<double>(dense_time).count() / n;
  state.counters["dense_field_ratio"] =
      std::chrono::duration<double>(dense_time).count() / std::chrono::duration<double>(base_time).count();
  state.counters["base_reachable_share"] = base_share;
  state.counters["dense_reachable_share"] = dense_share;
}
BENCHMARK(BM_PathQueries)->Unit(benchmark::kMillisecond);

#ifdef HAVE_DETOUR

// The same triangles as a Detour navigation mesh: one polygon per triangle,
// x and y of the field on Detour's x and z, one unit per cell (our vertices
// are whole units), neighbours from our edges. A query is what a path search
// is for us: findNearestPoly for both ends, findPath, findStraightPath.
class DetourField {
 public:
  explicit DetourField(const NavMesh2D& mesh) {
    std::vector<unsigned short> verts;
    for (const NavMesh2D_Point* p : mesh.points) {
      verts.push_back(static_cast<unsigned short>(static_cast<int>(p->position.x)));
      verts.push_back(0);
      verts.push_back(static_cast<unsigned short>(static_cast<int>(p->position.y)));
    }
    std::vector<unsigned short> polys;
    for (const NavMesh2D_Triangle* t : mesh.triangles) {
      // Detour walks polygon corners clockwise seen from above (+y): in our
      // x/y plane that is anticlockwise, as in a right-handed x/z view.
      std::array<int, 3> order{0, 1, 2};
      const RVO::Vector2 a = t->points[0]->position, b = t->points[1]->position, c = t->points[2]->position;
      const double cross = static_cast<double>((b - a).x) * static_cast<double>((c - a).y) -
                           static_cast<double>((b - a).y) * static_cast<double>((c - a).x);
      if (cross < 0) order = {0, 2, 1};
      for (int k : order) polys.push_back(static_cast<unsigned short>(t->points[k]->index));
      for (int j = 0; j < 3; ++j) {
        const NavMesh2D_Point* p = t->points[order[j]];
        const NavMesh2D_Point* q = t->points[order[(j + 1) % 3]];
        unsigned short neighbour = 0xffff;  // border
        for (const NavMesh2D_Edge* e : t->edges) {
          if (!((e->points[0] == p && e->points[1] == q) || (e->points[0] == q && e->points[1] == p))) continue;
          for (const NavMesh2D_Triangle* other : e->triangles) {
            if (other != t) neighbour = static_cast<unsigned short>(other->index);
          }
        }
        polys.push_back(neighbour);
      }
    }
    std::vector<unsigned short> flags(mesh.triangles.size(), 1);
    std::vector<unsigned char> areas(mesh.triangles.size(), 0);
    dtNavMeshCreateParams params{};
    params.verts = verts.data();
    params.vertCount = static_cast<int>(mesh.points.size());
    params.polys = polys.data();
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = static_cast<int>(mesh.triangles.size());
    params.nvp = 3;
    params.bmin[0] = 0;
    params.bmin[1] = -1;
    params.bmin[2] = 0;
    params.bmax[0] = kWidth;
    params.bmax[1] = 1;
    params.bmax[2] = kHeight;
    params.walkableHeight = 2;
    params.walkableRadius = 0.5f;
    params.walkableClimb = 1;
    params.cs = 1;
    params.ch = 1;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    ok_ = dtCreateNavMeshData(&params, &data, &size);
    if (!ok_) return;
    nav_ = dtAllocNavMesh();
    ok_ = dtStatusSucceed(nav_->init(data, size, DT_TILE_FREE_DATA));
    query_ = dtAllocNavMeshQuery();
    ok_ = ok_ && dtStatusSucceed(query_->init(nav_, 4096));
  }
  ~DetourField() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(nav_);
  }
  bool ok() const { return ok_; }
  // Nodes the last findPath took from its pool: one per polygon reached.
  int last_nodes() const { return last_nodes_; }
  // Of those, the ones findPath took from its open list: it closes a node as
  // it takes it, the goal included.
  int last_closed() const { return last_closed_; }

  // Number of straight-path corners, 0 when no path was found.
  int Find(const Query& q) {
    const float start[3] = {static_cast<float>(q.start.x), 0, static_cast<float>(q.start.y)};
    const float end[3] = {static_cast<float>(q.end.x), 0, static_cast<float>(q.end.y)};
    const float extents[3] = {10, 2, 10};
    dtPolyRef start_ref = 0, end_ref = 0;
    float start_near[3], end_near[3];
    query_->findNearestPoly(start, extents, &filter_, &start_ref, start_near);
    query_->findNearestPoly(end, extents, &filter_, &end_ref, end_near);
    if (start_ref == 0 || end_ref == 0) return 0;
    int count = 0;
    query_->findPath(start_ref, end_ref, start_near, end_near, &filter_, path_, &count, kMaxPath);
    const dtNodePool* pool = query_->getNodePool();
    last_nodes_ = pool->getNodeCount();
    last_closed_ = 0;
    for (int i = 1; i <= last_nodes_; ++i) {
      last_closed_ += (pool->getNodeAtIdx(static_cast<unsigned>(i))->flags & DT_NODE_CLOSED) != 0;
    }
    if (count == 0) return 0;
    int corners = 0;
    query_->findStraightPath(start_near, end_near, path_, count, straight_, nullptr, nullptr, &corners,
                             kMaxPath);
    return corners;
  }

 private:
  static constexpr int kMaxPath = 512;
  bool ok_ = false;
  int last_nodes_ = 0;
  int last_closed_ = 0;
  dtNavMesh* nav_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter filter_;
  dtPolyRef path_[kMaxPath];
  float straight_[3 * kMaxPath];
};

// BM_PathVsDetour: our search against Detour on the same triangles of the
// 1v1 field and the same pairs, alternating within each iteration:
// `vs_detour` on the cross-field pairs of BM_PathQueries, `vs_detour_uniform`
// on pairs with both ends anywhere (target at most 2.0).
// Per expanded node: our search goes on past the first goal node and keeps
// two nodes per edge end, where Detour stops at the goal with one node per
// polygon, so the searches expand different numbers of nodes. A node counts
// once it is taken from the open list, on both sides, the goal's take
// included: our steps, and Detour's pool nodes left closed (Detour closes a
// node as it takes it; a node opened and never taken stays open). Counted
// once per pair set (the searches are deterministic): `nodes_ours_uniform`
// and `nodes_detour_closed_uniform` per query, and
// `per_node_vs_detour_uniform`, the time per node over Detour's (target at
// most 1.0); `per_node_vs_detour` on the cross-field pairs. Beside them,
// `nodes_detour_uniform`, every node Detour opened, taken or not, and
// `per_opened_node_vs_detour_uniform`, Detour's time spread over those
// instead. The `first_end`
// counters are for our uniform searches stopped at their first goal node
// (see runToFirstEnd): nodes per query, time over Detour's per query and per
// node.
void BM_PathVsDetour(benchmark::State& state) {
  Field base(20);
  base.build();
  DetourField detour(base.mesh);
  if (!detour.ok()) {
    state.SkipWithError("Detour mesh not built");
    return;
  }
  double cross_share = 0, uniform_share = 0;
  const std::vector<Query> sets[2] = {reachablePairs(base.mesh, crossFieldPair, 99, 100, cross_share),
                                      reachablePairs(base.mesh, uniformPair, 5, 100, uniform_share)};
  Pathfind::NavMesh2D_PathFinder finder;
  double our_nodes[2] = {}, detour_nodes[2] = {}, detour_closed[2] = {};
  for (int k = 0; k < 2; ++k) {
    for (const Query& q : sets[k]) {
      finder.Search(base.mesh, q.start, q.end, 0);
      our_nodes[k] += finder.Step();
      detour.Find(q);
      detour_nodes[k] += detour.last_nodes();
      detour_closed[k] += detour.last_closed();
    }
  }
  int first_end_nodes = 0;
  runToFirstEnd(base, sets[1], finder, first_end_nodes);
  Clock::duration ours[2]{}, theirs[2]{}, first_end{};
  int found = 0, detour_found = 0, first_end_steps = 0;
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      ours[k] += runQueries(base, sets[k], finder, found);
      auto t0 = Clock::now();
      for (const Query& q : sets[k]) detour_found += detour.Find(q) > 0;
      theirs[k] += Clock::now() - t0;
    }
    first_end += runToFirstEnd(base, sets[1], finder, first_end_steps);
  }
  auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_100_us"] = 1e6 * seconds(ours[0]) / n;
  state.counters["detour_100_us"] = 1e6 * seconds(theirs[0]) / n;
  state.counters["vs_detour"] = seconds(ours[0]) / seconds(theirs[0]);
  state.counters["vs_detour_uniform"] = seconds(ours[1]) / seconds(theirs[1]);
  state.counters["detour_found_share"] = detour_found / n / 200.0;
  const double queries = static_cast<double>(sets[1].size());
  state.counters["nodes_ours_uniform"] = our_nodes[1] / queries;
  state.counters["nodes_detour_uniform"] = detour_nodes[1] / queries;
  state.counters["nodes_detour_closed_uniform"] = detour_closed[1] / queries;
  auto per_node = [&](int k, const double* detour_count) {
    return (seconds(ours[k]) / our_nodes[k]) / (seconds(theirs[k]) / detour_count[k]);
  };
  state.counters["per_node_vs_detour"] = per_node(0, detour_closed);
  state.counters["per_node_vs_detour_uniform"] = per_node(1, detour_closed);
  state.counters["per_opened_node_vs_detour_uniform"] = per_node(1, detour_nodes);
  state.counters["nodes_ours_first_end_uniform"] = first_end_nodes / queries;
  state.counters["vs_detour_first_end_uniform"] = seconds(first_end) / seconds(theirs[1]);
  state.counters["per_node_vs_detour_first_end_uniform"] =
      (seconds(first_end) / first_end_nodes) / (seconds(theirs[1]) / detour_closed[1]);
}
BENCHMARK(BM_PathVsDetour)->Unit(benchmark::kMillisecond);

#endif  // HAVE_DETOUR

}  // namespace
