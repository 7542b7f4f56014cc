#pragma once
// An intrusive, ascending, doubly linked queue of nodes that keeps at most
// `max_count` of the smallest ones. Nodes carry their own links and define
// their order; a node the queue does not keep is released through its own
// `Delete`, which returns it to its pool.
//
// The bound is a hard cap: in a full queue a newcomer that would go last is
// released, and one that goes anywhere else (the front included) pushes the
// last node out. So `Count` never exceeds the cap and always equals the
// nodes that can be walked from `Front` along `next`, and "full" always
// means "holds the cap", which is what a caller narrowing its search to the
// end node relies on.

#include <cstdint>
#include <limits>

template <typename T>
class PriorityQueueNode {
 public:
  T* prev = nullptr;
  T* next = nullptr;

  virtual ~PriorityQueueNode() = default;
  // Negative when this node orders before `other`, 0 when equal, positive after.
  virtual int Compare(const T& other) const = 0;
  // Releases the node (back to its pool).
  virtual void Delete() = 0;
};

template <typename T>
class PriorityQueue {
 public:
  int Count() const { return _count; }
  T* Front() const { return _front; }
  T* End() const { return _end; }

  // Set while the queue is empty.
  void SetMaxCount(int max_count) { _max_count = max_count; }

  // The queue owns `item` from here on: it is linked at its place, or
  // released at once when the queue does not keep it.
  void Add(T* item) {
    if (_count == 0) {
      AddToEmpty(item);
      return;
    }
    // From the end towards the front: stop at the first node the item does
    // not order before, so equal items stay in the order they were added.
    T* p = _end;
    while (p != nullptr && item->Compare(*p) < 0) p = p->prev;
    if (p == _end) {
      AppendAtEnd(item);
      return;
    }
    if (p != nullptr) {
      InsertAfter(p, item);
    } else {
      PrependAtFront(item);
    }
    if (IsFull()) {
      DropEnd();
    } else {
      ++_count;
    }
  }

  // Releases every node from the front to the end and empties the queue.
  void Clear() {
    T* node = _front;
    while (node != nullptr) {
      T* following = node->next;
      node->Delete();
      node = following;
    }
    _front = nullptr;
    _end = nullptr;
    _count = 0;
  }

 private:
  bool IsFull() const { return _count >= _max_count; }

  void AddToEmpty(T* item) {
    if (_max_count <= 0) {
      item->Delete();
      return;
    }
    item->prev = nullptr;
    item->next = nullptr;
    _front = item;
    _end = item;
    _count = 1;
  }

  void AppendAtEnd(T* item) {
    if (IsFull()) {
      item->Delete();
      return;
    }
    item->prev = _end;
    item->next = nullptr;
    _end->next = item;
    _end = item;
    ++_count;
  }

  void InsertAfter(T* p, T* item) {
    T* successor = p->next;
    item->prev = p;
    item->next = successor;
    successor->prev = item;
    p->next = item;
  }

  void PrependAtFront(T* item) {
    item->prev = nullptr;
    item->next = _front;
    _front->prev = item;
    _front = item;
  }

  void DropEnd() {
    T* dropped = _end;
    _end = dropped->prev;
    _end->next = nullptr;
    dropped->Delete();
  }

  int _count = 0;
  int _max_count = std::numeric_limits<int32_t>::max();
  T* _front = nullptr;
  T* _end = nullptr;
};
