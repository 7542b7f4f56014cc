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

template <typename Record>
class BasicNeighborQueue {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  const Record& operator[](int i) const { return items_[static_cast<size_t>(i)]; }
  // The farthest record; the queue must not be empty.
  const Record& Back() const { return items_.back(); }
  typename std::vector<Record>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<Record>::const_iterator end() const { return items_.end(); }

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

  void Add(const Record& item) {
    // A full queue takes only a newcomer nearer than its last record, which
    // it pushes out; otherwise the newcomer goes at the end. Either way it
    // then moves down past every record farther than itself, so it lands
    // after every record it does not order before.
    size_t i = items_.size();
    if (Count() < max_count_) {
      items_.push_back(item);
    } else if (i == 0 || !(item.dist < items_[i - 1].dist)) {
      return;
    } else {
      --i;
    }
    Record* records = items_.data();
    while (i > 0 && item.dist < records[i - 1].dist) {
      records[i] = records[i - 1];
      --i;
    }
    records[i] = item;
  }

  void Clear() { items_.clear(); }

 private:
  // Bounds beyond this (an "unlimited" queue) reserve nothing by themselves.
  static constexpr int kReserveLimit = 1 << 16;

  int max_count_ = std::numeric_limits<int32_t>::max();
  std::vector<Record> items_;
};

using NeighborQueue = BasicNeighborQueue<Neighbor>;
using ObstacleNeighborQueue = BasicNeighborQueue<ObstacleNeighbor>;

}  // namespace RVO
