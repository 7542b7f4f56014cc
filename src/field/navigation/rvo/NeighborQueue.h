#pragma once
// The nearest neighbours of an agent, ascending by distance, at most
// `SetMaxCount` of them.
//
// A newcomer goes after every record it does not order before, so equal
// distances keep the order in which the search tree reported them. The bound
// is a hard cap: a newcomer that would go last in a full queue is dropped,
// and one that goes anywhere else pushes the last record out, so `Count`
// never exceeds the bound. The agent's search narrows its range to the last
// record exactly when the queue is full, which only works if "full" keeps
// meaning "holds the bound".
//
// The records sit in one array whose room is reserved up front (the bound,
// or for obstacles the size of the obstacle set), so a step allocates
// nothing however the crowd changes.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "field/navigation/rvo/Neighbor.h"

namespace RVO {

class NeighborQueue {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  const Neighbor& operator[](int i) const { return items_[static_cast<size_t>(i)]; }
  // The farthest record; the queue must not be empty.
  const Neighbor& Back() const { return items_.back(); }
  std::vector<Neighbor>::const_iterator begin() const { return items_.begin(); }
  std::vector<Neighbor>::const_iterator end() const { return items_.end(); }

  // Set while the queue is empty; reserves room for the bound.
  void SetMaxCount(int max_count) {
    max_count_ = max_count;
    if (max_count > 0 && max_count < kReserveLimit) Reserve(static_cast<size_t>(max_count));
  }
  int MaxCount() const { return max_count_; }
  size_t Capacity() const { return items_.capacity(); }
  // Room for n records without growing (kept through Clear).
  void Reserve(size_t n) {
    if (items_.capacity() < n) items_.reserve(n);
  }

  void Add(const Neighbor& item) {
    // The records are ascending, so the newcomer's place (after every record
    // it does not order before) is the number of records not above it.
    // Counted over all of them, without the early exit whose branch the
    // neighbour search cannot predict.
    const size_t size = items_.size();
    const Neighbor* records = items_.data();
    size_t p = 0;
    for (size_t i = 0; i < size; ++i) p += records[i].dist <= item.dist ? 1 : 0;
    const bool full = Count() >= max_count_;
    if (p == items_.size()) {
      if (!full) items_.push_back(item);
      return;
    }
    if (!full) items_.push_back(items_.back());
    // Shift the farther records up by one; a full queue loses its last.
    for (size_t i = items_.size() - 1; i > p; --i) items_[i] = items_[i - 1];
    items_[p] = item;
  }

  void Clear() { items_.clear(); }

 private:
  // Bounds beyond this (an "unlimited" queue) reserve nothing by themselves.
  static constexpr int kReserveLimit = 1 << 16;

  int max_count_ = std::numeric_limits<int32_t>::max();
  std::vector<Neighbor> items_;
};

}  // namespace RVO
