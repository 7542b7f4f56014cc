#pragma once
// The open and closed lists of the path finder: nodes keyed by node equality
// (same edge, same position), walked in slot order. The slot order decides
// ties between equal costs, so it is fixed: an addition takes the most
// recently vacated slot, else the next never-used one; a removal vacates its
// slot; clearing vacates all and restarts the numbering.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "field/navigation/NavMesh2D_PathNode.h"

namespace Pathfind {

class NavMesh2D_PathNodeDictionary {
 public:
  // With `track_lowest`, the dictionary also keeps its nodes in a heap by
  // (cost when added, slot), so Lowest() need not walk every slot.
  explicit NavMesh2D_PathNodeDictionary(bool track_lowest = false) : track_lowest_(track_lowest) {}

  int Count() const { return count_; }
  void Clear();
  // Room for `nodes` additions between two clearings on a mesh of
  // `edge_count` edges, so that a search grows nothing.
  void Reserve(size_t nodes, size_t edge_count);
  // The node equal to key, or null.
  NavMesh2D_PathNode* Find(const NavMesh2D_PathNode& key) const;
  // Adds a node that lies on an edge; an equal node already present is
  // replaced in its own slot.
  void Add(NavMesh2D_PathNode* node);
  // Add for a node that has no equal here (the caller has just looked):
  // skips the lookup.
  void AddAbsent(NavMesh2D_PathNode* node);
  // Removes the node equal to key; false when there is none.
  bool Remove(const NavMesh2D_PathNode& key);

  // Visits the nodes in slot order. f must not change the dictionary.
  template <class F>
  void ForEach(F&& f) const {
    for (NavMesh2D_PathNode* node : slots_) {
      if (node != nullptr) f(node);
    }
  }

  // Of the nodes with the lowest cost, the one in the lowest slot: the node a
  // walk in slot order keeps when only a strictly lower cost replaces the
  // best so far. Null when empty. Needs `track_lowest`.
  NavMesh2D_PathNode* Lowest();

  // The same walk with each node's cost as it was when the node was added
  // (a node's cost does not change while it is listed). The costs sit in one
  // array, so the finder's scan of every open node stays in cache.
  template <class F>
  void ForEachWithCost(F&& f) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i] != nullptr) f(slots_[i], IntFloat::makeNew(costs_[i]));
    }
  }

 private:
  struct HeapEntry {
    int64_t cost;
    int slot;
    uint32_t generation;
  };
  // std heaps keep the greatest on top; "greater" here is the lower
  // (cost, slot), so the top is the lowest. A type rather than a function
  // pointer, so the heap operations inline it.
  struct HeapOrder {
    bool operator()(const HeapEntry& a, const HeapEntry& b) const {
      return a.cost != b.cost ? a.cost > b.cost : a.slot > b.slot;
    }
  };
  int findSlot(const NavMesh2D_PathNode& key) const;
  int& headOf(int edge_index);
  void occupy(int slot, NavMesh2D_PathNode* node);

  bool track_lowest_ = false;
  std::vector<HeapEntry> heap_;          // may hold entries of vacated slots
  std::vector<uint32_t> generations_;    // per slot: bumped on every occupation

  std::vector<NavMesh2D_PathNode*> slots_;  // null = vacated
  std::vector<int64_t> costs_;              // per slot: raw cost when added
  std::vector<int> next_;                   // per slot: next slot of the same edge
  // Per slot: the edge index of its node when added. Clearing resets the
  // chains through these, not through the nodes' edges, so a finder that
  // outlives its mesh can still be reset.
  std::vector<int> slot_edges_;
  // Per slot: its node's position. A chain holds the slots of one edge
  // index, so node equality within it is equality of these, read from one
  // packed array rather than from each node.
  std::vector<RVO::Vector2> slot_positions_;
  std::vector<int> vacated_;                // most recent last
  std::vector<int> edge_head_;              // per edge index: first slot, -1 for none
  int count_ = 0;
};

}  // namespace Pathfind
