#pragma once
// The path finder's open list: search nodes (by index) with their costs in
// numbered slots. The slot order decides ties between equal costs, so it is
// fixed: an addition takes the most recently vacated slot, else the next
// never-used one; a removal vacates its slot; clearing vacates all and
// restarts the numbering. A heap of (cost, slot) keys, each slot knowing its
// place in it, finds the lowest without walking the slots; a key is one
// number, cost above slot, so comparing two is one comparison, and no two
// keys are equal: the heap's shape never decides which entry is lowest.
//
// A key is 128 bits wide unless the list is told that every cost is below
// kNarrowCostLimit, when 64 bits hold it: half the heap's bytes and a single
// comparison, for the searches of any mesh of ordinary size.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pathfind {

class NavMesh2D_PathOpenList {
 public:
  static constexpr int kSlotBits = 24;
  // With narrow keys: costs in [0, kNarrowCostLimit), slots below kNarrowSlotLimit.
  static constexpr int64_t kNarrowCostLimit = int64_t{1} << (64 - kSlotBits);
  static constexpr size_t kNarrowSlotLimit = size_t{1} << kSlotBits;

  int Count() const { return static_cast<int>(narrow_ ? narrow_heap_.live() : wide_heap_.live()); }
  void Clear() {
    narrow_heap_.clear();
    wide_heap_.clear();
    slots_.clear();
    vacated_.clear();
  }
  // On an empty list: whether every cost added or given as a limit until the
  // next choice is in [0, kNarrowCostLimit), with fewer than kNarrowSlotLimit
  // slots in use. Wide keys hold any cost.
  void UseNarrowKeys(bool narrow) { narrow_ = narrow; }
  // Room for `slots` slots, so that the additions between two clearings
  // grow nothing.
  void Reserve(size_t slots) {
    if (slots_.capacity() < slots) {
      slots_.reserve(slots);
      vacated_.reserve(slots);
    }
    narrow_heap_.reserve(slots);
    wide_heap_.reserve(slots);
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
    if (narrow_) {
      narrow_heap_.add(cost, slot, slots_);
    } else {
      wide_heap_.add(cost, slot, slots_);
    }
    return slot;
  }
  // Puts another node with its cost into an occupied slot: what removing the
  // slot's node and adding this one does, as the addition takes the slot the
  // removal has just vacated.
  [[gnu::always_inline]] void Replace(int slot, int node, int64_t cost) {
    settle();
    Slot& s = slots_[static_cast<size_t>(slot)];
    s.node = node;
    if (narrow_) {
      narrow_heap_.replace(s.place, cost, slot, slots_);
    } else {
      wide_heap_.replace(s.place, cost, slot, slots_);
    }
  }
  void Remove(int slot) {
    settle();
    Slot& s = slots_[static_cast<size_t>(slot)];
    s.node = -1;
    vacated_.push_back(slot);
    if (narrow_) {
      narrow_heap_.remove(s.place, slots_);
    } else {
      wide_heap_.remove(s.place, slots_);
    }
  }
  // Remove(Lowest()), without the general removal's sift up. The heap's top
  // is left as a hole that the next addition fills, going down from the top
  // itself: a take followed by an addition costs one pass down the heap, not
  // a pass down for the last key and one up for the new. Any other use of the
  // heap first moves the last key down into the hole. The list is not empty.
  void RemoveLowest() {
    const int32_t slot = Lowest();
    slots_[static_cast<size_t>(slot)].node = -1;
    vacated_.push_back(slot);
    if (narrow_) {
      narrow_heap_.hole = true;
    } else {
      wide_heap_.hole = true;
    }
  }
  // Removes every entry costlier than `limit`, vacating their slots in slot
  // order (as removing them one by one in that order does), and appends their
  // nodes to `removed` in that order. The rest are heaped again in one pass:
  // a pruning after a short path is found drops most of the list.
  void RemoveCostlier(int64_t limit, std::vector<int32_t>& removed) {
    settle();
    if (narrow_) {
      narrow_heap_.removeCostlier(limit, slots_, vacated_, removed);
    } else {
      wide_heap_.removeCostlier(limit, slots_, vacated_, removed);
    }
  }
  bool Occupied(int slot) const { return slots_[static_cast<size_t>(slot)].node >= 0; }
  int NodeAt(int slot) const { return slots_[static_cast<size_t>(slot)].node; }

  // Of the lowest cost, the lowest slot (what a walk in slot order keeps when
  // only a strictly lower cost replaces the best so far); -1 when empty.
  int Lowest() {
    settle();
    return narrow_ ? narrow_heap_.lowest() : wide_heap_.lowest();
  }

  // Visits (slot, node, cost) of the occupied slots in slot order (a hole's
  // slot is vacated). f must not change the list.
  template <class F>
  void ForEach(F&& f) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].node < 0) continue;
      const uint32_t place = slots_[i].place;
      f(static_cast<int>(i), slots_[i].node,
        narrow_ ? NarrowKey::costOf(narrow_heap_.keys[place]) : WideKey::costOf(wide_heap_.keys[place]));
    }
  }

 private:
  struct Slot {
    int32_t node;    // -1 when vacated
    uint32_t place;  // index in the heap while occupied
  };
  // The cost with its sign bit flipped orders as unsigned as the signed cost
  // does; the slot below it breaks ties.
  struct WideKey {
    __extension__ typedef unsigned __int128 Type;
    static constexpr uint64_t kSign = uint64_t{1} << 63;
    static Type of(int64_t cost, int32_t slot) {
      return (static_cast<Type>(static_cast<uint64_t>(cost) ^ kSign) << 64) | static_cast<uint32_t>(slot);
    }
    static constexpr Type kAbove = ~Type{0};  // above every key: a slot is below 2^32
    static size_t slotOf(Type k) { return static_cast<uint32_t>(k); }
    static int64_t costOf(Type k) { return static_cast<int64_t>(static_cast<uint64_t>(k >> 64) ^ kSign); }
  };
  struct NarrowKey {
    typedef uint64_t Type;
    static constexpr uint64_t kSlotMask = (uint64_t{1} << kSlotBits) - 1;
    static Type of(int64_t cost, int32_t slot) {
      return (static_cast<uint64_t>(cost) << kSlotBits) | static_cast<uint32_t>(slot);
    }
    // Above every key: with fewer than kNarrowSlotLimit slots, a slot is
    // below kSlotMask.
    static constexpr Type kAbove = ~Type{0};
    static size_t slotOf(Type k) { return static_cast<size_t>(k & kSlotMask); }
    static int64_t costOf(Type k) { return static_cast<int64_t>(k >> kSlotBits); }
  };

  // A heap of keys, four children to a node: half the levels of a binary
  // one. The `count` keys are followed by keys above every key, at least
  // kArity of them, so that every node with a child reads four, with no test
  // for how many it has; the array grows only when it has no room for
  // another key, so adding and taking keys does no vector bookkeeping.
  // `slots` are the list's, whose places it keeps.
  template <class K>
  struct Heap {
    static constexpr uint32_t kArity = 4;
    using Key = typename K::Type;
    std::vector<Key> keys;  // count keys, then kAbove to the end (at least kArity)
    uint32_t count = 0;  // with the hole
    bool hole = false;   // keys[0] is taken and not yet filled

    Heap() { clear(); }
    void clear() {
      if (keys.size() < kArity) keys.assign(kArity, K::kAbove);
      std::fill(keys.begin(), keys.begin() + count, K::kAbove);
      count = 0;
      hole = false;
    }
    uint32_t live() const { return count - (hole ? 1u : 0u); }
    void settle(std::vector<Slot>& slots) {
      if (!hole) return;
      hole = false;
      removeTop(slots);
    }
    void reserve(size_t n) {
      if (keys.size() < n + kArity) keys.resize(n + kArity, K::kAbove);
    }
    int lowest() const { return count == 0 ? -1 : static_cast<int>(K::slotOf(keys.front())); }

    [[gnu::always_inline]] void add(int64_t cost, int32_t slot, std::vector<Slot>& slots) {
      if (hole) {
        hole = false;
        siftDown(0, K::of(cost, slot), slots);
        return;
      }
      if (count + kArity >= keys.size()) [[unlikely]] keys.resize(2 * keys.size(), K::kAbove);
      const uint32_t i = count++;
      keys[i] = K::of(cost, slot);
      siftUp(i, slots);
    }
    [[gnu::always_inline]] void replace(uint32_t i, int64_t cost, int32_t slot, std::vector<Slot>& slots) {
      const Key old = keys[i];
      keys[i] = K::of(cost, slot);
      if (keys[i] < old) {
        siftUp(i, slots);
      } else {
        siftDown(i, keys[i], slots);
      }
    }
    // Takes the last key out, leaving the marks behind the rest.
    Key popLast() {
      const Key last = keys[--count];
      keys[count] = K::kAbove;
      return last;
    }
    void remove(uint32_t i, std::vector<Slot>& slots) {
      const Key last = popLast();
      if (i == count) return;  // it was the last entry
      keys[i] = last;
      slots[K::slotOf(last)].place = i;
      siftUp(i, slots);
      siftDown(slots[K::slotOf(last)].place, last, slots);
    }
    void removeTop(std::vector<Slot>& slots) {
      const Key last = popLast();
      if (count > 0) siftDown(0, last, slots);
    }
    void removeCostlier(int64_t limit, std::vector<Slot>& slots, std::vector<int32_t>& vacated,
                        std::vector<int32_t>& removed) {
      for (size_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        if (s.node < 0 || !(K::costOf(keys[s.place]) > limit)) continue;
        removed.push_back(s.node);
        s.node = -1;
        vacated.push_back(static_cast<int32_t>(i));
      }
      uint32_t kept = 0;
      for (uint32_t i = 0; i < count; ++i) {
        if (!(K::costOf(keys[i]) > limit)) keys[kept++] = keys[i];
      }
      for (uint32_t i = kept; i < count; ++i) keys[i] = K::kAbove;
      count = kept;
      for (uint32_t i = 0; i < kept; ++i) slots[K::slotOf(keys[i])].place = i;
      for (uint32_t i = (kept + kArity - 2) / kArity; i-- > 0;) siftDown(i, keys[i], slots);
    }

    void siftUp(uint32_t i, std::vector<Slot>& slots) {
      const Key e = keys[i];
      while (i > 0) {
        const uint32_t parent = (i - 1) / kArity;
        if (!(e < keys[parent])) break;
        keys[i] = keys[parent];
        slots[K::slotOf(keys[i])].place = i;
        i = parent;
      }
      keys[i] = e;
      slots[K::slotOf(e)].place = i;
    }
    // Places e at i or below, as if it were at i. Which child is lower is a
    // coin toss for the processor's predictor, so it is picked by arithmetic,
    // not by a branch.
    void siftDown(uint32_t i, const Key e, std::vector<Slot>& slots) {
      const Key* k = keys.data();
      for (;;) {
        const uint32_t first = kArity * i + 1;
        if (first >= count) break;
        const uint32_t a = first + static_cast<uint32_t>(k[first + 1] < k[first]);
        const uint32_t b = first + 2 + static_cast<uint32_t>(k[first + 3] < k[first + 2]);
        const uint32_t b_lower = 0u - static_cast<uint32_t>(k[b] < k[a]);  // all ones when b is lower
        const uint32_t best = a ^ ((a ^ b) & b_lower);
        const Key low = k[best];
        if (!(low < e)) break;
        keys[i] = low;
        slots[K::slotOf(low)].place = i;
        i = best;
      }
      keys[i] = e;
      slots[K::slotOf(e)].place = i;
    }
  };

  void settle() {
    if (narrow_) {
      narrow_heap_.settle(slots_);
    } else {
      wide_heap_.settle(slots_);
    }
  }

  bool narrow_ = false;
  Heap<NarrowKey> narrow_heap_;
  Heap<WideKey> wide_heap_;
  std::vector<Slot> slots_;
  std::vector<int32_t> vacated_;  // most recent last
};

}  // namespace Pathfind
