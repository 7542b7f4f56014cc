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
#include "field/navigation/NavMesh2D_PathNode.h"
#include "field/navigation/NavMesh2D_PathOpenList.h"
#include "field/navigation/NavMesh2D_SearchGraph.h"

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
  // A node of the search: a point on an edge with its lengths (raw values).
  // `point` is the mesh point it sits on (an end of its edge), else -1.
  // `state` is the node's open slot while it is open.
  struct Node {
    int64_t x, y;
    int64_t g;  // path length from the start
    int64_t h;  // straight distance to the end
    int32_t edge;
    int32_t parent;  // node index, or kStart
    int32_t point;
    int32_t state;
  };
  static constexpr int32_t kStart = -1;
  static constexpr int32_t kClosed = -1;
  static constexpr int32_t kOut = -2;  // neither open nor closed
  // A crossing point that a node of this search has held, chained per edge.
  struct CrossingKey {
    int64_t x, y;
    int32_t node;
    int32_t next;
  };
  // The search's scratch, shared by all finders because searches never
  // overlap (a match has a finder per actor); `lists_owner` is the finder
  // whose search it holds.
  struct Scratch {
    std::vector<Node> nodes;
    std::vector<CrossingKey> crossings;
    NavMesh2D_PathOpenList open;
    int closed_count = 0;
    std::vector<int32_t> pruned;  // slots of one pruning, in slot order
    std::vector<int32_t> chain;   // a result's node indices, end first
  };
  static Scratch& scratch();
  static const NavMesh2D_PathFinder* lists_owner;
  void takeLists(const NavMesh2D& mesh);

  bool placeOnMesh(RVO::Vector2& pos, NavMesh2D_Triangle*& tri, const char* message);
  static NavMesh2D_SearchGraph::Link linkTo(const NavMesh2D_Edge& e);
  static bool crossing(const NavMesh2D_SearchGraph::Link& e, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                       int64_t& ix, int64_t& iy);
  // Where the search keeps the node of the key (edge, position): the end's
  // entry or the crossing point's, made on first use. Sets `point` to the
  // end's point, or -1 for a crossing point.
  int32_t* keyHolder(const NavMesh2D_SearchGraph::Link& e, int64_t x, int64_t y, int32_t& point);
  int64_t distanceToEnd(int32_t point, int64_t x, int64_t y);
  // A start node at length g.
  void openNode(const NavMesh2D_SearchGraph::Link& e, int64_t x, int64_t y, int32_t point, int64_t g);
  // The candidate (edge, position) reached from `parent` at length g.
  void tryAdvance(int32_t parent, const NavMesh2D_SearchGraph::Link& e, int64_t x, int64_t y, int32_t point,
                  int64_t g);
  void expand(int32_t node_index);
  int32_t popOpenList();
  NavMesh2D_PathNode* makeResultNode(int32_t node_index);

  NavMesh2D* nav_mesh = nullptr;
  NavMesh2D_SearchGraph* graph = nullptr;
  uint32_t stamp = 0;
  RVO::Vector2 start_pos, end_pos;
  NavMesh2D_PathNodeList allocated_list;
  NavMesh2D_Triangle* src_triangle = nullptr;
  NavMesh2D_Triangle* target_triangle = nullptr;
  int32_t target_edges[3] = {-1, -1, -1};
  NavMesh2D_PathNode* path_start = nullptr;
  NavMesh2D_PathNode* path_end = nullptr;
  // The best end node while searching: its length and the node before it.
  bool has_end = false;
  int64_t end_length = 0;
  int32_t end_parent = kStart;
  // Nodes costlier than the best end node are never added, so the open list
  // needs pruning only when a shorter end node has arrived since the last.
  bool end_unpruned = false;
  int wall_mask = 0;
  SearchState state = SearchState::Init;
  int step = 0;
  const NavMesh2D::TriangleList* pathfind_cache = nullptr;
};

}  // namespace Pathfind
