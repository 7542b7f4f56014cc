#pragma once
// Front end of the registry's pool of T that remembers the pool after its
// first use. Objects are handed out as they were returned, not reset.

#include <atomic>
#include <vector>

#include "foundation/pools/ObjectFactory.h"

template <class T>
class ObjectCacheStatic {
 public:
  static T* Pop() { return Cache()->Pop(); }
  static T* Pop(std::vector<T*>& allocated_list) { return Cache()->Pop(allocated_list); }
  static T* Pop(PooledObjectList& allocated_list) { return Cache()->Pop(allocated_list); }
  static void Push(T* o) { Cache()->Push(o); }

 private:
  // Threads racing on the first use get the same pool from the registry.
  static ObjectCache<T>* Cache() {
    ObjectCache<T>* c = cache.load(std::memory_order_acquire);
    if (c == nullptr) {
      c = ObjectFactory::GetCache<T>();
      cache.store(c, std::memory_order_release);
    }
    return c;
  }

  static inline std::atomic<ObjectCache<T>*> cache{nullptr};
};
