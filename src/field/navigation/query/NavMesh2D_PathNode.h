#pragma once
// A point of a path search: on a mesh edge while searching, at the start or
// end of a result. Nodes come from one process-wide pool (main thread only)
// and go back when the finder that made them resets.

#include <cstddef>

#include "field/navigation/NavMesh2D_Edge.h"
#include "field/navigation/query/NavMesh2D_PathNodeList.h"
#include "field/navigation/NavMesh2D_Triangle.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

namespace Pathfind {

class NavMesh2D_PathNode {
 public:
  RVO::Vector2 position;
  NavMesh2D_Edge* edge = nullptr;          // null on a path's start and end node
  NavMesh2D_Triangle* triangle = nullptr;  // only on the start and the final node
  IntFloat path_length;      // g: from the start to here
  IntFloat distance_to_end;  // h: straight to the end
  IntFloat cost;             // f = g + h
  NavMesh2D_PathNode* parent = nullptr;
  NavMesh2D_PathNode* child = nullptr;  // set when a result is linked
  // The next node of the finder's allocation list, or of the pool's free list.
  NavMesh2D_PathNode* list_next = nullptr;

  // A pooled node at position on edge, appended to allocate_list.
  static NavMesh2D_PathNode* create(const RVO::Vector2& position, NavMesh2D_Edge* edge,
                                    NavMesh2D_PathNodeList& allocate_list);
  // Returns every node of the list to the pool and empties the list.
  static void PushList(NavMesh2D_PathNodeList& list);
  // Makes the pool hold at least `count` free nodes, so that the next
  // `count` creations allocate nothing.
  static void ReservePool(size_t count);
  static size_t FreeCount();

  // The nodes a search makes on target_edge when it moves from `from`
  // towards `goal`: the crossing point when the straight line crosses a
  // passable edge, an endpoint when `from` is one, else both endpoints
  // (`extra` is then the second).
  static void AdvanceNode(NavMesh2D_Edge* target_edge, const RVO::Vector2& from,
                          const RVO::Vector2& goal, int wall_mask,
                          NavMesh2D_PathNodeList& allocate_list,
                          NavMesh2D_PathNode*& main, NavMesh2D_PathNode*& extra);

  // Straight distance; the search's one floating-point step.
  IntFloat GetDistance(const RVO::Vector2& pos) const;
};

}  // namespace Pathfind
