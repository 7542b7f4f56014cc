// A rebuild when a building is placed or falls refills the mesh and the
// builder's scratch in place: after one rebuild of the largest obstacle set,
// rebuilds of other sets allocate nothing in our code (the clipping and
// triangulation libraries still allocate inside), and a reused builder gives
// the same mesh as a fresh one. The nearest-triangle lists of empty cells,
// filled lazily by the first queries after a rebuild, fill without
// allocating and hold what a fresh mesh's lists hold, though their room
// moves between cells from one rebuild to the next.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "field/navigation/NavMeshFixture.h"
#include "field/navigation/rvo/CountingAllocator.h"

namespace {

struct Scenario {
  const char* name;
  uint32_t seed;
  int buildings;  // out of kSlots
  int walls;      // of those, the first ones are team walls, alternating teams
};

constexpr int kColumns = 6, kRows = 10, kSlots = kColumns * kRows;

// Buildings on a lattice of 60 x 56 slots of a 360 x 560 field, each slot
// taken or not by the seed, sizes 10 … 29 so some merge with a neighbour
// after the margin and some stand alone.
void Place(NavMeshFixture& f, const Scenario& s) {
  f.obstacles.clear();
  uint32_t state = s.seed;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  std::vector<int> slots;
  for (int i = 0; i < kSlots; ++i) slots.push_back(i);
  for (int i = kSlots - 1; i > 0; --i) std::swap(slots[static_cast<size_t>(i)], slots[next() % (i + 1)]);
  for (int k = 0; k < s.buildings; ++k) {
    const int slot = slots[static_cast<size_t>(k)];
    const int x = 8 + (slot % kColumns) * 58 + static_cast<int>(next() % 12);
    const int y = 8 + (slot / kColumns) * 55 + static_cast<int>(next() % 12);
    const int w = 10 + static_cast<int>(next() % 20), h = 10 + static_cast<int>(next() % 20);
    const bool wall = k < s.walls;
    f.Add(x, y, x + w, y + h, wall ? k % 2 : -1, wall);
  }
}

// Everything a query or search reads of the mesh, as numbers.
std::vector<int64_t> Signature(const NavMesh2D& mesh) {
  std::vector<int64_t> out;
  for (const NavMesh2D_Point* p : mesh.points) {
    out.insert(out.end(), {p->index, p->position.x.value, p->position.y.value});
    for (const NavMesh2D_Edge* e : p->edges) out.push_back(e->index);
    for (const NavMesh2D_Triangle* t : p->triangles) out.push_back(t->index);
  }
  for (const NavMesh2D_Edge* e : mesh.edges) {
    out.insert(out.end(), {e->index, e->wall_mask, e->points[0]->index, e->points[1]->index});
    for (const NavMesh2D_Triangle* t : e->triangles) out.push_back(t->index);
    for (const NavMesh2D_Edge* o : e->edges) out.push_back(o->index);
  }
  for (const NavMesh2D_Triangle* t : mesh.triangles) {
    out.insert(out.end(), {t->index, t->wall_mask, t->section_id, t->Cache_A.value, t->Cache_S1.value});
    for (int i = 0; i < 3; ++i) out.insert(out.end(), {t->points[i]->index, t->edges[i]->index});
  }
  out.push_back(mesh.max_edge_links);
  for (const NavMesh2D::TriangleList& cell : mesh.grid_triangles) {
    out.push_back(-1);
    for (const NavMesh2D_Triangle* t : cell) out.push_back(t->index);
  }
  for (bool b : mesh.need_build_masks) out.push_back(b);
  return out;
}

// Asks every empty cell for its nearest safe position (which fills its
// nearest-triangle list) and returns the lists' triangles; adds what the
// queries allocate in our code to `own`.
std::vector<int64_t> QueryEmptyCells(NavMesh2D& mesh, int64_t& own) {
  std::vector<int64_t> out;
  for (int y = 0; y < mesh.grid_count_y; ++y) {
    for (int x = 0; x < mesh.grid_count_x; ++x) {
      const size_t cell = static_cast<size_t>(x + y * mesh.grid_count_x);
      if (!mesh.grid_triangles[cell].empty()) continue;
      NavMesh2D_Triangle* tri = nullptr;
      RVO::Vector2 closest;
      const RVO::Vector2 middle =
          mesh.makeFieldPoint(x, y) + RVO::Vector2(mesh.grid_size_x, mesh.grid_size_y) * IntFloat::half;
      {
        rvo_test::SplitAllocationCount count;
        mesh.FindClosestSafePosition(middle, tri, closest);
        own += count.Own();
      }
      out.insert(out.end(), {-1, static_cast<int64_t>(cell), tri != nullptr ? tri->index : -2});
      for (const NavMesh2D_Triangle* t : mesh.grid_nearest_triangles[cell]) out.push_back(t->index);
    }
  }
  return out;
}

TEST(NavMesh2D_RebuildAllocation, ChangingObstacleSetsAllocateOnlyInsideTheLibrariesAndMatchAFreshBuild) {
  // The warm-up: every slot taken, a third of them team walls, so no later
  // set has more polygons, points or cells in use.
  const Scenario largest{"largest", 7, kSlots, 20};
  const Scenario scenarios[] = {
      {"one building placed", 7, kSlots - 1, 20},
      {"half the field", 11, 30, 6},
      {"few, no walls", 23, 5, 0},
      {"bare field", 1, 0, 0},
      {"walls of both teams only", 5, 14, 14},
      {"other layout", 99, 45, 3},
      {"the largest again", 7, kSlots, 20},
  };
  NavMeshFixture reused(360, 560, 14);
  Place(reused, largest);
  reused.Build();
  ASSERT_TRUE(reused.mesh.isValid());
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    Place(reused, s);
    int64_t own = 0, library = 0;
    {
      rvo_test::SplitAllocationCount count;
      reused.Build();
      own = count.Own();
      library = count.Library();
    }
    EXPECT_EQ(own, 0);
    std::printf("[ rebuild  ] %-26s %3zu obstacles: %5lld library allocations, %lld own\n", s.name,
                reused.obstacles.size(), static_cast<long long>(library), static_cast<long long>(own));

    NavMeshFixture fresh(360, 560, 14);
    Place(fresh, s);
    fresh.Build();
    EXPECT_TRUE(Signature(reused.mesh) == Signature(fresh.mesh));

    int64_t queried = 0, ignored = 0;
    const std::vector<int64_t> reused_lists = QueryEmptyCells(reused.mesh, queried);
    EXPECT_EQ(queried, 0) << "nearest-triangle lists";
    EXPECT_TRUE(reused_lists == QueryEmptyCells(fresh.mesh, ignored));
  }
}

}  // namespace
