#pragma once
// The nearest neighbours of an agent, ascending by distance, at most
// `SetMaxCount` of them.
//
// Ordering and ties are those of the foundation's PriorityQueue (a newcomer
// goes after every node it does not order before, so equal distances keep
// the order in which the search tree reported them), but the bound here is a
// hard cap: a newcomer that would go last in a full queue is released, and
// one that goes anywhere else pushes the last node out, so `Count` never
// exceeds the bound and always equals the nodes that can be walked. The
// agent's search narrows its range to the last node exactly when the queue is
// full, which only works if "full" keeps meaning "holds the bound".

#include <cstdint>
#include <limits>

#include "field/navigation/rvo/Neighbor.h"

namespace RVO {

class NeighborQueue {
 public:
  NeighborQueue() = default;
  NeighborQueue(const NeighborQueue&) = delete;
  NeighborQueue& operator=(const NeighborQueue&) = delete;
  ~NeighborQueue() { Clear(); }

  int Count() const { return count_; }
  Neighbor* Front() const { return front_; }
  Neighbor* End() const { return end_; }

  // Set while the queue is empty.
  void SetMaxCount(int max_count) { max_count_ = max_count; }

  // The queue owns `item` from here on: linked at its place or released.
  void Add(Neighbor* item) {
    if (count_ == 0) {
      AddToEmpty(item);
      return;
    }
    Neighbor* p = end_;
    while (p != nullptr && item->Compare(*p) < 0) p = p->prev;
    if (p == end_) {
      AppendAtEnd(item);
      return;
    }
    Neighbor* successor = p == nullptr ? front_ : p->next;
    item->prev = p;
    item->next = successor;
    successor->prev = item;
    if (p == nullptr) {
      front_ = item;
    } else {
      p->next = item;
    }
    if (count_ >= max_count_) {
      DropEnd();
    } else {
      ++count_;
    }
  }

  // Releases every node from the front to the end.
  void Clear() {
    Neighbor* node = front_;
    while (node != nullptr) {
      Neighbor* following = node->next;
      node->Delete();
      node = following;
    }
    front_ = nullptr;
    end_ = nullptr;
    count_ = 0;
  }

 private:
  void AddToEmpty(Neighbor* item) {
    if (max_count_ <= 0) {
      item->Delete();
      return;
    }
    item->prev = nullptr;
    item->next = nullptr;
    front_ = item;
    end_ = item;
    count_ = 1;
  }

  void AppendAtEnd(Neighbor* item) {
    if (count_ >= max_count_) {
      item->Delete();
      return;
    }
    item->prev = end_;
    item->next = nullptr;
    end_->next = item;
    end_ = item;
    ++count_;
  }

  void DropEnd() {
    Neighbor* dropped = end_;
    end_ = dropped->prev;
    end_->next = nullptr;
    dropped->Delete();
  }

  int count_ = 0;
  int max_count_ = std::numeric_limits<int32_t>::max();
  Neighbor* front_ = nullptr;
  Neighbor* end_ = nullptr;
};

}  // namespace RVO
