#pragma once
// Pooled temporary lists of T (the registry's pool of std::vector<T>). A
// list is handed out empty, with the capacity it reached before.

#include <atomic>
#include <vector>

#include "foundation/pools/ObjectFactory.h"

template <class T>
class ListCache {
 public:
  using List = std::vector<T>;

  static List* Pop() {
    List* l = Cache()->Pop();
    l->clear();  // it may have come back through ObjectFactory, still full
    return l;
  }
  static List* Pop(PooledObjectList& allocated_list) {
    List* l = Pop();
    allocated_list.push_back(PooledObject::Of(l));
    return l;
  }
  static void Push(List* l) {
    if (l == nullptr) return;
    l->clear();
    Cache()->Push(l);
  }

 private:
  static ObjectCache<List>* Cache() {
    ObjectCache<List>* c = cache.load(std::memory_order_acquire);
    if (c == nullptr) {
      c = ObjectFactory::GetCache<List>();
      cache.store(c, std::memory_order_release);
    }
    return c;
  }

  static inline std::atomic<ObjectCache<List>*> cache{nullptr};
};

// Returns a pooled list when it goes out of scope, also when a read throws.
template <class T>
class PooledList {
 public:
  PooledList() : list_(ListCache<T>::Pop()) {}
  ~PooledList() { ListCache<T>::Push(list_); }
  PooledList(const PooledList&) = delete;
  PooledList& operator=(const PooledList&) = delete;
  std::vector<T>& operator*() { return *list_; }
  std::vector<T>* operator->() { return list_; }

 private:
  std::vector<T>* list_;
};
