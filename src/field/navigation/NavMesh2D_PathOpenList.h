#pragma once
// The path finder's open list: search nodes (by index) with their costs in
// numbered slots. The slot order decides ties between equal costs, so it is
// fixed: an addition takes the most recently vacated slot, else the next
// never-used one; a removal vacates its slot; clearing vacates all and
// restarts the numbering. A binary heap of (cost, slot) keys, each slot
// knowing its place in it, finds the lowest without walking the slots; a key
// is one 128-bit number, so comparing two is one comparison.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pathfind {

class NavMesh2D_PathOpenList {
 public:
  int Count() const { return static_cast<int>(heap_.size()); }
  void Clear() {
    heap_.clear();
    slots_.clear();
    vacated_.clear();
  }
  // Room for `slots` slots, so that the additions between two clearings
  // grow nothing.
  void Reserve(size_t slots) {
    if (slots_.capacity() < slots) {
      slots_.reserve(slots);
      heap_.reserve(slots);
      vacated_.reserve(slots);
    }
  }

  // Puts `node` with `cost` into a slot and returns the slot.
  [[gnu::always_inline]] int Add(int node, int64_t cost) {
    int32_t slot = 0;
    if (!vacated_.empty()) {
      slot = vacated_.back();
      vacated_.pop_back();
      slots_[static_cast<size_t>(slot)].node = node;
    } else {
      slot = static_cast<int32_t>(slots_.size());
      slots_.push_back(Slot{node, 0});
    }
    const auto i = static_cast<uint32_t>(heap_.size());
    heap_.push_back(keyOf(cost, slot));
    siftUp(i);
    return slot;
  }
  // Puts another node with its cost into an occupied slot: what removing the
  // slot's node and adding this one does, as the addition takes the slot the
  // removal has just vacated.
  [[gnu::always_inline]] void Replace(int slot, int node, int64_t cost) {
    Slot& s = slots_[static_cast<size_t>(slot)];
    s.node = node;
    const uint32_t i = s.place;
    const Key old = heap_[i];
    heap_[i] = keyOf(cost, slot);
    if (heap_[i] < old) {
      siftUp(i);
    } else {
      siftDown(i);
    }
  }
  void Remove(int slot) {
    Slot& s = slots_[static_cast<size_t>(slot)];
    const uint32_t i = s.place;
    s.node = -1;
    vacated_.push_back(slot);
    const Key last = heap_.back();
    heap_.pop_back();
    if (i == heap_.size()) return;  // it was the last entry
    heap_[i] = last;
    slots_[slotOf(last)].place = i;
    siftUp(i);
    siftDown(slots_[slotOf(last)].place);
  }
  // Remove(Lowest()), without the general removal's sift up: the last key
  // goes down from the top. The list is not empty.
  void RemoveLowest() {
    const auto slot = static_cast<int32_t>(slotOf(heap_.front()));
    slots_[static_cast<size_t>(slot)].node = -1;
    vacated_.push_back(slot);
    const Key last = heap_.back();
    heap_.pop_back();
    if (heap_.empty()) return;
    siftDown(0, last);
  }
  // Removes every entry costlier than `limit`, vacating their slots in slot
  // order (as removing them one by one in that order does), and appends their
  // nodes to `removed` in that order. The rest are heaped again in one pass:
  // a pruning after a short path is found drops most of the list.
  void RemoveCostlier(int64_t limit, std::vector<int32_t>& removed) {
    const Key bound = keyOf(limit, -1);  // above every key of cost limit
    for (size_t i = 0; i < slots_.size(); ++i) {
      Slot& s = slots_[i];
      if (s.node < 0 || !(bound < heap_[s.place])) continue;
      removed.push_back(s.node);
      s.node = -1;
      vacated_.push_back(static_cast<int32_t>(i));
    }
    size_t kept = 0;
    for (const Key k : heap_) {
      if (!(bound < k)) heap_[kept++] = k;
    }
    heap_.resize(kept);
    for (size_t i = 0; i < kept; ++i) slots_[slotOf(heap_[i])].place = static_cast<uint32_t>(i);
    for (size_t i = kept / 2; i-- > 0;) siftDown(static_cast<uint32_t>(i));
  }
  bool Occupied(int slot) const { return slots_[static_cast<size_t>(slot)].node >= 0; }
  int NodeAt(int slot) const { return slots_[static_cast<size_t>(slot)].node; }

  // Of the lowest cost, the lowest slot (what a walk in slot order keeps when
  // only a strictly lower cost replaces the best so far); -1 when empty.
  int Lowest() const { return heap_.empty() ? -1 : static_cast<int>(slotOf(heap_.front())); }

  // Visits (slot, node, cost) of the occupied slots in slot order. f must not
  // change the list.
  template <class F>
  void ForEach(F&& f) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].node >= 0) f(static_cast<int>(i), slots_[i].node, costOf(heap_[slots_[i].place]));
    }
  }

 private:
  __extension__ typedef unsigned __int128 Key;
  struct Slot {
    int32_t node;    // -1 when vacated
    uint32_t place;  // index in heap_ while occupied
  };
  static constexpr uint64_t kSign = uint64_t{1} << 63;
  // The cost with its sign bit flipped orders as unsigned as the signed cost
  // does; the slot below it breaks ties.
  static Key keyOf(int64_t cost, int32_t slot) {
    return (static_cast<Key>(static_cast<uint64_t>(cost) ^ kSign) << 64) | static_cast<uint32_t>(slot);
  }
  static size_t slotOf(Key k) { return static_cast<uint32_t>(k); }
  static int64_t costOf(Key k) { return static_cast<int64_t>(static_cast<uint64_t>(k >> 64) ^ kSign); }

  void siftUp(uint32_t i) {
    const Key e = heap_[i];
    while (i > 0) {
      const uint32_t parent = (i - 1) / 2;
      if (!(e < heap_[parent])) break;
      heap_[i] = heap_[parent];
      slots_[slotOf(heap_[i])].place = i;
      i = parent;
    }
    heap_[i] = e;
    slots_[slotOf(e)].place = i;
  }
  void siftDown(uint32_t i) { siftDown(i, heap_[i]); }
  // Places e at i or below, as if it were at i.
  void siftDown(uint32_t i, const Key e) {
    const auto n = static_cast<uint32_t>(heap_.size());
    for (;;) {
      uint32_t best = 2 * i + 1;
      if (best >= n) break;
      if (best + 1 < n && heap_[best + 1] < heap_[best]) ++best;
      if (!(heap_[best] < e)) break;
      heap_[i] = heap_[best];
      slots_[slotOf(heap_[i])].place = i;
      i = best;
    }
    heap_[i] = e;
    slots_[slotOf(e)].place = i;
  }

  std::vector<Key> heap_;
  std::vector<Slot> slots_;
  std::vector<int32_t> vacated_;  // most recent last
};

}  // namespace Pathfind
