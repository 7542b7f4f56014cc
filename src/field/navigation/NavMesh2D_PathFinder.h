#pragma once
// A* over the navigation mesh whose nodes are points on mesh edges. A search
// runs to its end inside one call of the simulation step, so its result is
// lockstep state: the arithmetic is fixed point, and every order and
// tie-break (the open list's slot order above all) is fixed.

#include <cstddef>
#include <vector>

#include "field/navigation/NavMesh2D.h"
#include "field/navigation/NavMesh2D_PathNode.h"
#include "field/navigation/NavMesh2D_PathNodeDictionary.h"

namespace Pathfind {

class NavMesh2D_PathFinder {
 public:
  enum class SearchState { Init = 0, Searching = 1, Success = 2, Fail = 3 };

  // Nodes that take more steps than this fail the search.
  static constexpr int max_step = 500;
  // A result point closer than this to the point after it is dropped.
  static constexpr IntFloat point_threshold = IntFloat::makeNew(10);

  struct EqualityComparer {
    static bool Equals(const NavMesh2D_PathNode& a, const NavMesh2D_PathNode& b) {
      return a.edge->index == b.edge->index && a.position == b.position;
    }
    static int GetHashCode(const NavMesh2D_PathNode& node) { return node.edge->index; }
  };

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
  NavMesh2D_PathNode* PopOpenList();
  void TryAdvanceNode(NavMesh2D_PathNode* node, NavMesh2D_PathNode* new_node);
  NavMesh2D_PathNode* FindOpenList(const NavMesh2D_PathNode& node) const { return open_list.Find(node); }
  NavMesh2D_PathNode* FindClosedList(const NavMesh2D_PathNode& node) const {
    return closed_list.Find(node);
  }
  NavMesh2D_PathNode* PostProcessSearch();

  NavMesh2D_PathNode* PathStart() const { return path_start; }
  NavMesh2D_PathNode* PathEnd() const { return path_end; }
  SearchState State() const { return state; }
  int Step() const { return step; }
  // The open and closed lists of this finder's last search; empty once
  // another finder has searched since (the lists are shared, see below).
  const NavMesh2D_PathNodeDictionary& OpenList() const;
  const NavMesh2D_PathNodeDictionary& ClosedList() const;
  const NavMesh2D_PathNodeList& AllocatedList() const { return allocated_list; }
  // Where an agent puts the nodes of a path it makes itself, so that they go
  // back to the pool with this finder's own at its next search.
  NavMesh2D_PathNodeList& AllocatedList() { return allocated_list; }

  // The most nodes one search can make on the mesh (and an agent's two
  // fallback nodes): the pool and the lists are sized to it before a search.
  static size_t NodeBound(const NavMesh2D& mesh);

  // Searches made by all finders; stamps the triangles of a cached set.
  static int pathfind_revision;

 private:
  bool placeOnMesh(RVO::Vector2& pos, NavMesh2D_Triangle*& tri, const char* message);
  void openStartNode(NavMesh2D_PathNode* node);
  // The node's distance to end_pos and from `from` to `to`: the same values
  // as GetDistance, shared between nodes on the same mesh points.
  IntFloat distanceToEnd(const NavMesh2D_PathNode* node) const;
  static IntFloat stepDistance(const NavMesh2D_PathNode* from, const NavMesh2D_PathNode* to);

  NavMesh2D* nav_mesh = nullptr;
  RVO::Vector2 start_pos, end_pos;
  // Searches never overlap, so all finders share one open and one closed
  // list, sized once to the search's bound instead of once per finder (a
  // match has a finder per actor). `lists_owner` is the finder whose search
  // they hold.
  static NavMesh2D_PathNodeDictionary& sharedOpenList();
  static NavMesh2D_PathNodeDictionary& sharedClosedList();
  static const NavMesh2D_PathFinder* lists_owner;
  void takeLists(const NavMesh2D& mesh);

  NavMesh2D_PathNodeDictionary& open_list = sharedOpenList();
  NavMesh2D_PathNodeDictionary& closed_list = sharedClosedList();
  NavMesh2D_PathNodeList allocated_list;
  NavMesh2D_Triangle* src_triangle = nullptr;
  NavMesh2D_Triangle* target_triangle = nullptr;
  NavMesh2D_PathNode* path_start = nullptr;
  NavMesh2D_PathNode* path_end = nullptr;
  int wall_mask = 0;
  SearchState state = SearchState::Init;
  int step = 0;
  const NavMesh2D::TriangleList* pathfind_cache = nullptr;
  // The end node whose cost the open list was last pruned against. Nodes
  // costlier than the best end node are never added, so until a shorter end
  // node replaces it there is nothing to prune.
  const NavMesh2D_PathNode* pruned_against = nullptr;

  // Scratch of PopOpenList, shared because searches never overlap.
  static std::vector<NavMesh2D_PathNode*> del_list;
};

}  // namespace Pathfind
