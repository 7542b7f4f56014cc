#pragma once
// The path finder's open list: search nodes (by index) with their costs in
// numbered slots. The slot order decides ties between equal costs, so it is
// fixed: an addition takes the most recently vacated slot, else the next
// never-used one; a removal vacates its slot; clearing vacates all and
// restarts the numbering. A binary heap of (cost, slot) pairs, each slot
// knowing its place in it, finds the lowest without walking the slots.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pathfind {

class NavMesh2D_PathOpenList {
 public:
  int Count() const { return static_cast<int>(heap_.size()); }
  void Clear();
  // Room for `slots` slots, so that the additions between two clearings
  // grow nothing.
  void Reserve(size_t slots);

  // Puts `node` with `cost` into a slot and returns the slot.
  int Add(int node, int64_t cost);
  // Puts another node with its cost into an occupied slot: what removing the
  // slot's node and adding this one does, as the addition takes the slot the
  // removal has just vacated.
  void Replace(int slot, int node, int64_t cost);
  void Remove(int slot);
  bool Occupied(int slot) const { return slots_[static_cast<size_t>(slot)].node >= 0; }
  int NodeAt(int slot) const { return slots_[static_cast<size_t>(slot)].node; }

  // Of the lowest cost, the lowest slot (what a walk in slot order keeps when
  // only a strictly lower cost replaces the best so far); -1 when empty.
  int Lowest() const { return heap_.empty() ? -1 : heap_.front().slot; }

  // Visits (slot, node, cost) of the occupied slots in slot order. f must not
  // change the list.
  template <class F>
  void ForEach(F&& f) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].node >= 0) f(static_cast<int>(i), slots_[i].node, heap_[slots_[i].place].cost);
    }
  }

 private:
  struct Entry {
    int64_t cost;
    int32_t slot;
  };
  struct Slot {
    int32_t node;   // -1 when vacated
    uint32_t place;  // index in heap_ while occupied
  };
  static bool before(const Entry& a, const Entry& b) {
    return a.cost != b.cost ? a.cost < b.cost : a.slot < b.slot;
  }
  void siftUp(uint32_t i);
  void siftDown(uint32_t i);
  void put(uint32_t i, const Entry& e) {
    heap_[i] = e;
    slots_[static_cast<size_t>(e.slot)].place = i;
  }

  std::vector<Entry> heap_;
  std::vector<Slot> slots_;
  std::vector<int32_t> vacated_;  // most recent last
};

}  // namespace Pathfind
