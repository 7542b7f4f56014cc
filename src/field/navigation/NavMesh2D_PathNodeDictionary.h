#pragma once
// The open and closed lists of the path finder: nodes keyed by node equality
// (same edge, same position), walked in slot order. The slot order decides
// ties between equal costs, so it is fixed: an addition takes the most
// recently vacated slot, else the next never-used one; a removal vacates its
// slot; clearing vacates all and restarts the numbering.

#include <vector>

#include "field/navigation/NavMesh2D_PathNode.h"

namespace Pathfind {

class NavMesh2D_PathNodeDictionary {
 public:
  int Count() const { return count_; }
  void Clear();
  // The node equal to key, or null.
  NavMesh2D_PathNode* Find(const NavMesh2D_PathNode& key) const;
  // Adds a node that lies on an edge; an equal node already present is
  // replaced in its own slot.
  void Add(NavMesh2D_PathNode* node);
  // Removes the node equal to key; false when there is none.
  bool Remove(const NavMesh2D_PathNode& key);

  // Visits the nodes in slot order. f must not change the dictionary.
  template <class F>
  void ForEach(F&& f) const {
    for (NavMesh2D_PathNode* node : slots_) {
      if (node != nullptr) f(node);
    }
  }

 private:
  static bool equal(const NavMesh2D_PathNode& a, const NavMesh2D_PathNode& b) {
    return a.edge->index == b.edge->index && a.position == b.position;
  }
  int findSlot(const NavMesh2D_PathNode& key) const;
  int& headOf(int edge_index);

  std::vector<NavMesh2D_PathNode*> slots_;  // null = vacated
  std::vector<int> next_;                   // per slot: next slot of the same edge
  std::vector<int> vacated_;                // most recent last
  std::vector<int> edge_head_;              // per edge index: first slot, -1 for none
  int count_ = 0;
};

}  // namespace Pathfind
