#pragma once
// An intrusive, ascending, doubly linked queue of nodes with a cap on its
// count. Nodes carry their own links and define their order; a node the
// queue does not keep is released through its own `Delete`, which returns it
// to its pool.
//
// The cap is tested by equality, not by "at least": once the count has
// passed the cap (by an insertion at the front of a full queue, or by the
// insertion that dropped the end node of a full queue) nothing is rejected
// or dropped until `Clear`, and after a drop `Count` is one above the number
// of linked nodes. Crowd avoidance gathers its neighbour sets through this
// queue, so these rules decide which neighbours an agent sees and must stay
// exactly as they are on every client. Walk the queue through the links
// (`Front`, then `next`), not by `Count`.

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
    } else if (p != nullptr) {
      InsertAfter(p, item);
    } else {
      PrependAtFront(item);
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
  bool IsFull() const { return _count == _max_count; }

  void AddToEmpty(T* item) {
    if (_max_count == 0) {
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
    if (IsFull()) DropEnd();
    ++_count;
  }

  void PrependAtFront(T* item) {
    item->prev = nullptr;
    item->next = _front;
    _front->prev = item;
    _front = item;
    ++_count;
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
