#pragma once
// A* over the navigation mesh whose nodes are points on mesh edges. A search
// runs to its end inside one call of the simulation step, so its result is
// lockstep state: the arithmetic is fixed point, and every order and
// tie-break (the open list's slot order above all) is fixed.
//
// While searching, nodes are plain records in one array, found by edge end
// or by crossing point through the mesh's search graph; only the nodes of the
// result become pooled path nodes, when the search ends.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "field/navigation/NavMesh2D.h"
#include "field/navigation/query/NavMesh2D_PathNode.h"

namespace Pathfind {

class NavMesh2D_PathFinder {
 public:
  enum class SearchState { Init = 0, Searching = 1, Success = 2, Fail = 3 };

  // Nodes that take more steps than this fail the search.
  static constexpr int max_step = 500;
  // A result point closer than this to the point after it is dropped.
  static constexpr IntFloat point_threshold = IntFloat::makeNew(10);

  NavMesh2D_PathFinder() = default;
  ~NavMesh2D_PathFinder();
  NavMesh2D_PathFinder(const NavMesh2D_PathFinder&) = delete;
  NavMesh2D_PathFinder& operator=(const NavMesh2D_PathFinder&) = delete;

  // The start node of the path on success, else null.
  NavMesh2D_PathNode* Search(NavMesh2D& mesh, const RVO::Vector2& start, const RVO::Vector2& end,
                             int wall_mask);
  // Straight from start to end; the mesh is not consulted.
  NavMesh2D_PathNode* SearchForAirUnit(NavMesh2D& mesh, const RVO::Vector2& start,
                                       const RVO::Vector2& end);
  void Reset();

  void PrepareSearch(NavMesh2D& mesh, const RVO::Vector2& start, const RVO::Vector2& end,
                     int wall_mask);
  void SearchStep_Internal();
  NavMesh2D_PathNode* PostProcessSearch();

  NavMesh2D_PathNode* PathStart() const { return path_start; }
  NavMesh2D_PathNode* PathEnd() const { return path_end; }
  SearchState State() const { return state; }
  int Step() const { return step; }
  // Open and closed nodes of this finder's last search; 0 once another
  // finder has searched since (the lists are shared, see below).
  int OpenCount() const;
  int ClosedCount() const;
  // Whether this finder's last search has taken a node on the target
  // triangle (the search goes on after it for a shorter one).
  bool HasEndNode() const;
  const NavMesh2D_PathNodeList& AllocatedList() const { return allocated_list; }
  // Where an agent puts the nodes of a path it makes itself, so that they go
  // back to the pool with this finder's own at its next search.
  NavMesh2D_PathNodeList& AllocatedList() { return allocated_list; }

  // The most nodes one search can make on the mesh: the shared lists are
  // sized to it before a search.
  static size_t NodeBound(const NavMesh2D& mesh);

  // Searches made by all finders; stamps the triangles of a cached set.
  static int pathfind_revision;

 private:
  // The search proper and its scratch, shared by all finders because
  // searches never overlap (a match has a finder per actor); `lists_owner`
  // is the finder whose search it holds.
  struct SearchCore;
  static SearchCore& core();
  static const NavMesh2D_PathFinder* lists_owner;
  void takeLists(const NavMesh2D& mesh);
  bool placeOnMesh(RVO::Vector2& pos, NavMesh2D_Triangle*& tri, const char* message);
  NavMesh2D_PathNode* makeResultNode(int32_t node_index);

  NavMesh2D* nav_mesh = nullptr;
  RVO::Vector2 start_pos, end_pos;
  NavMesh2D_PathNodeList allocated_list;
  NavMesh2D_Triangle* src_triangle = nullptr;
  NavMesh2D_Triangle* target_triangle = nullptr;
  NavMesh2D_PathNode* path_start = nullptr;
  NavMesh2D_PathNode* path_end = nullptr;
  int wall_mask = 0;
  SearchState state = SearchState::Init;
  int step = 0;
  const NavMesh2D::TriangleList* pathfind_cache = nullptr;
};

}  // namespace Pathfind
