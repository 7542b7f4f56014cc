#pragma once
// Pooled growable arrays (the registry's pool of ObjectArray<T>), handed out
// with count 0 and the capacity they reached before.

#include <atomic>

#include "foundation/containers/ObjectArray.h"
#include "foundation/pools/ObjectFactory.h"

template <class T>
class ObjectArrayCache {
 public:
  static ObjectArray<T>* Pop() {
    ObjectArray<T>* a = Cache()->Pop();
    a->Clear();
    return a;
  }
  static ObjectArray<T>* Pop(PooledObjectList& allocated_list) {
    ObjectArray<T>* a = Pop();
    allocated_list.push_back(PooledObject::Of(a));
    return a;
  }
  static void Push(ObjectArray<T>* a) { Cache()->Push(a); }

 private:
  static ObjectCache<ObjectArray<T>>* Cache() {
    ObjectCache<ObjectArray<T>>* c = cache.load(std::memory_order_acquire);
    if (c == nullptr) {
      c = ObjectFactory::GetCache<ObjectArray<T>>();
      cache.store(c, std::memory_order_release);
    }
    return c;
  }

  static inline std::atomic<ObjectCache<ObjectArray<T>>*> cache{nullptr};
};
