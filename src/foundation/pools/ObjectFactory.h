#pragma once
// The registry of pools by exact run-time type. A pool is made on first
// demand and lives until the process ends. The registry's lock covers only
// the lookup (and the making of a pool); it is released before the pool's
// own lock is taken, so the two are never held together.
//
// Objects taken here are not reset: each pooled class has a creation
// operation that takes one and sets every field.

#include <memory>
#include <typeindex>
#include <vector>

#include "foundation/pools/ObjectCache.h"
#include "foundation/pools/PooledObject.h"

class ObjectFactory {
 public:
  template <class T>
  static ObjectCache<T>* GetCache() {
    return static_cast<ObjectCache<T>*>(FindOrAdd(typeid(T), [] {
      return std::unique_ptr<ObjectCacheBase>(new ObjectCache<T>());
    }));
  }

  template <class T>
  static T* Pop() {
    return static_cast<T*>(GetCache<T>()->pop_object());
  }
  template <class T>
  static T* Pop(std::vector<T*>& allocated_list) {
    T* o = Pop<T>();
    allocated_list.push_back(o);
    return o;
  }
  template <class T>
  static T* Pop(PooledObjectList& allocated_list) {
    T* o = Pop<T>();
    allocated_list.push_back(PooledObject::Of(o));
    return o;
  }

  // To the pool of the object's exact run-time type. An object whose type
  // has no pool yet is not kept but deleted (the registry stays as it is).
  template <class T>
  static void Push(T* o) {
    if (o != nullptr) Push(PooledObject::Of(o));
  }
  static void Push(const PooledObject& o);

  // Each object to the pool of its own type, then empties the list.
  static void PushList(PooledObjectList& objects);

  // All to the pool of T, then empties the list; with no pool for T the
  // list is left as it was.
  template <class T>
  static void PushList(std::vector<T*>& objects) {
    ObjectCacheBase* cache = Find(typeid(T));
    if (cache == nullptr) return;
    for (T* o : objects) {
      if (o != nullptr) cache->push_object(o);
    }
    objects.clear();
  }

 private:
  static ObjectCacheBase* Find(std::type_index type);
  static ObjectCacheBase* FindOrAdd(std::type_index type, std::unique_ptr<ObjectCacheBase> (*make)());
};
