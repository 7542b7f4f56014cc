#pragma once
// The walkable surface of a field: triangles over the field rectangle with
// holes where obstacles stand, and a grid that buckets the triangles so that
// a position's triangle is found by looking at one cell. The builder refills
// the mesh in place; between builds only the lazily built nearest-triangle
// lists and their stamps change, so a mesh belongs to one thread.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "field/navigation/NavMesh2D_Bound.h"
#include "field/navigation/NavMesh2D_Edge.h"
#include "field/navigation/meshing/NavMesh2D_ElementPool.h"
#include "field/navigation/NavMesh2D_Point.h"
#include "field/navigation/NavMesh2D_Triangle.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

namespace Pathfind {
class NavMesh2D_SearchGraph;
class NavMesh2D_Simulator;
}

class NavMesh2D {
 public:
  using TriangleList = std::vector<NavMesh2D_Triangle*>;

  // The eight neighbour steps of the nearest-triangle search, in its order.
  static constexpr int search_offset_x[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  static constexpr int search_offset_y[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  // Colours of the debug export's section runs: blue, green, red, cyan, magenta.
  static constexpr Vector4f section_colors[5] = {
      {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1},
  };

  NavMesh2D();
  ~NavMesh2D();
  NavMesh2D(const NavMesh2D&) = delete;
  NavMesh2D& operator=(const NavMesh2D&) = delete;

  int GridCount_X() const { return grid_count_x; }
  int GridCount_Y() const { return grid_count_y; }
  IntFloat GridSize_X() const { return grid_size_x; }
  IntFloat GridSize_Y() const { return grid_size_y; }
  const NavMesh2D_Bound& Bound() const { return bound; }
  Pathfind::NavMesh2D_Simulator* Owner() const { return owner; }
  void setOwner(Pathfind::NavMesh2D_Simulator* simulator) { owner = simulator; }

  // Empties the element lists and the path cache and takes every element
  // back; the grid stays until the builder replaces it.
  void Reset();
  bool isValid() const { return !points.empty() && !triangles.empty() && !edges.empty(); }

  bool MakeGridPoint(const RVO::Vector2& pos, int& gx, int& gy) const;
  bool MakeSafeGridPoint(const RVO::Vector2& pos, int& gx, int& gy) const;
  RVO::Vector2 makeFieldPoint(int gx, int gy) const;

  NavMesh2D_Triangle* PickTriangle(const RVO::Vector2& pos) const;
  NavMesh2D_Edge* PickNearestEdge(const RVO::Vector2& pos) const;
  // The nearest mesh position to pos (pos itself when it is on a triangle)
  // among the triangles of pos's cell, or of the cells around its block of
  // empty cells. False only when there is no candidate at all.
  bool FindClosestSafePosition(const RVO::Vector2& pos, NavMesh2D_Triangle*& tri,
                               RVO::Vector2& closest);
  void buildNearestTriangles(int x, int y);
  // Called by the builder once the grid is refilled: gives every cell room
  // for its nearest-triangle list and the search its stack, so the lazy
  // lists of a rebuilt mesh fill without allocating.
  void PrepareNearestLists();

  const TriangleList* getPathfindCache(const NavMesh2D_Triangle* tri_start,
                                       const NavMesh2D_Triangle* tri_end) const;
  void savePathfindCache(const NavMesh2D_Triangle* tri_start, const NavMesh2D_Triangle* tri_end,
                         TriangleList cache);

  // Debug display: one vertex per point, per run of triangles of one section
  // their point indices (p2, p1, p0 each) and a colour.
  void BuildMesh(std::vector<Vector2f>& verts, std::vector<std::vector<int>>& tris_list,
                 std::vector<Vector4f>& color_list) const;

  // Fresh elements for the builder, reused from earlier builds.
  NavMesh2D_Point* takePoint() { return point_pool_.Take(); }
  NavMesh2D_Edge* takeEdge() { return edge_pool_.Take(); }
  NavMesh2D_Triangle* takeTriangle() { return triangle_pool_.Take(); }

  int grid_count_x = 0;
  int grid_count_y = 0;
  IntFloat grid_size_x;
  IntFloat grid_size_y;
  NavMesh2D_Bound bound;
  std::vector<NavMesh2D_Point*> points;
  std::vector<NavMesh2D_Edge*> edges;
  std::vector<NavMesh2D_Triangle*> triangles;
  // The most edges any one edge lists beside it: with the search's step cap
  // it bounds how many nodes a path search can make on this mesh.
  int max_edge_links = 0;
  std::vector<TriangleList> grid_triangles;
  std::vector<TriangleList> grid_nearest_triangles;
  std::vector<bool> need_build_masks;
  std::vector<int> search_masks;
  int search_revision = 0;
  Pathfind::NavMesh2D_Simulator* owner = nullptr;
  std::map<uint64_t, TriangleList> pathfind_cache;
  // The edges as the path search reads them; the builder fills it with the
  // mesh, and Reset marks it stale.
  Pathfind::NavMesh2D_SearchGraph& SearchGraph() { return *search_graph_; }

 private:
  struct SearchFrame {
    int x, y, next;
  };
  bool enterSearchCell(int x, int y, TriangleList& list);
  // Every per-cell array holds an entry for each cell of the grid.
  bool hasCellArrays() const;
  int cellCount() const { return grid_count_x * grid_count_y; }

  NavMesh2D_ElementPool<NavMesh2D_Point> point_pool_;
  NavMesh2D_ElementPool<NavMesh2D_Edge> edge_pool_;
  NavMesh2D_ElementPool<NavMesh2D_Triangle> triangle_pool_;
  std::vector<SearchFrame> search_stack_;
  std::unique_ptr<Pathfind::NavMesh2D_SearchGraph> search_graph_;
};
