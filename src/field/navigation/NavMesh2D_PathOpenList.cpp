/*
 * Stores costs in a binary heap while each slot remembers where its entry sits, so Replace and
 * Remove reach it without a search. Entries that move must keep that place current.
 */
#include "field/navigation/NavMesh2D_PathOpenList.h"

namespace Pathfind {

void NavMesh2D_PathOpenList::Clear() {
  heap_.clear();
  slots_.clear();
  vacated_.clear();
}

void NavMesh2D_PathOpenList::Reserve(size_t slots) {
  if (slots_.capacity() < slots) {
    slots_.reserve(slots);
    heap_.reserve(slots);
    vacated_.reserve(slots);
  }
}

int NavMesh2D_PathOpenList::Add(int node, int64_t cost) {
  int32_t slot = 0;
  if (!vacated_.empty()) {
    slot = vacated_.back();
    vacated_.pop_back();
  } else {
    slot = static_cast<int32_t>(slots_.size());
    slots_.push_back(Slot{-1, 0});
  }
  slots_[static_cast<size_t>(slot)].node = node;
  const auto i = static_cast<uint32_t>(heap_.size());
  heap_.push_back(Entry{cost, slot});
  slots_[static_cast<size_t>(slot)].place = i;
  siftUp(i);
  return slot;
}

void NavMesh2D_PathOpenList::Replace(int slot, int node, int64_t cost) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  s.node = node;
  const uint32_t i = s.place;
  const int64_t old = heap_[i].cost;
  heap_[i].cost = cost;
  // The slot, and so the tie-break, stays the same; an equal cost therefore needs no move.
  if (cost < old) {
    siftUp(i);
  } else if (old < cost) {
    siftDown(i);
  }
}

void NavMesh2D_PathOpenList::Remove(int slot) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  const uint32_t i = s.place;
  s.node = -1;
  vacated_.push_back(slot);
  const Entry last = heap_.back();
  heap_.pop_back();
  // The popped entry was the removed one, so index i now lies past the end.
  if (i == heap_.size()) return;  // it was the last entry
  put(i, last);
  // The last entry may come from another branch and be lower than its new parent. With costs 1,
  // 10, 2, 11, 12, 3, 4, removing the 11 puts 4 under 10, and it must rise.
  siftUp(i);
  siftDown(slots_[static_cast<size_t>(last.slot)].place);
}

void NavMesh2D_PathOpenList::siftUp(uint32_t i) {
  const Entry e = heap_[i];
  while (i > 0) {
    const uint32_t parent = (i - 1) / 2;
    if (!before(e, heap_[parent])) break;
    put(i, heap_[parent]);
    i = parent;
  }
  put(i, e);
}

void NavMesh2D_PathOpenList::siftDown(uint32_t i) {
  const auto n = static_cast<uint32_t>(heap_.size());
  const Entry e = heap_[i];
  for (;;) {
    uint32_t child = 2 * i + 1;
    if (child >= n) break;
    if (child + 1 < n && before(heap_[child + 1], heap_[child])) ++child;
    if (!before(heap_[child], e)) break;
    put(i, heap_[child]);
    i = child;
  }
  put(i, e);
}

}  // namespace Pathfind
