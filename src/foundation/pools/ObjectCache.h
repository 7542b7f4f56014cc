#pragma once
// A pool of objects of one type. Objects are handed out as raw pointers: the
// taker owns the object until it returns it, once, and keeps no reference.
// The pool keeps every object returned to it (it never shrinks) and makes a
// new one whenever it is empty; it does not notice an object returned twice.
// Workers use pools too, so each pool locks its own free stack, and only for
// the stack operation: the callbacks run outside the lock.

#include <functional>
#include <mutex>
#include <vector>

#include "foundation/containers/ObjectStack.h"
#include "foundation/pools/PooledObject.h"

// The type-erased face of a pool, for the registry.
class ObjectCacheBase {
 public:
  virtual ~ObjectCacheBase() = default;
  virtual void* pop_object() = 0;
  // o must point to an object of the pool's type.
  virtual void push_object(void* o) = 0;
};

template <class T>
class ObjectCache : public ObjectCacheBase {
 public:
  using Action = std::function<void(T*)>;

  explicit ObjectCache(Action actionPop = {}, Action actionPush = {})
      : actionPop(std::move(actionPop)), actionPush(std::move(actionPush)) {}

  ~ObjectCache() override {
    while (T* o = cache_list.Pop()) delete o;
  }

  ObjectCache(const ObjectCache&) = delete;
  ObjectCache& operator=(const ObjectCache&) = delete;

  T* Pop() {
    T* o;
    {
      std::lock_guard<std::mutex> hold(lock_);
      o = cache_list.Pop();
      if (o == nullptr) {
        o = new T();
        // The free stack has room for every object made: returning them
        // all at once (a match's end) never grows it later.
        cache_list.Reserve(++made_);
      }
    }
    if (actionPop) actionPop(o);
    return o;
  }

  T* Pop(std::vector<T*>& allocated_list) {
    T* o = Pop();
    allocated_list.push_back(o);
    return o;
  }

  T* Pop(PooledObjectList& allocated_list) {
    T* o = Pop();
    allocated_list.push_back(PooledObject::Of(o));
    return o;
  }

  // Returning no object does nothing (the callback is not run on it).
  void Push(T* obj) {
    if (obj == nullptr) return;
    if (actionPush) actionPush(obj);
    std::lock_guard<std::mutex> hold(lock_);
    cache_list.Push(obj);
  }

  void PushList(std::vector<T*>& allocated_list) {
    for (T* o : allocated_list) Push(o);
    allocated_list.clear();
  }

  void PushList(PooledObjectList& allocated_list) {
    for (const PooledObject& o : allocated_list) Push(o.As<T>());
    allocated_list.clear();
  }

  // Every free object, while the pool is locked: f must neither take from
  // nor return to this pool. For making room in idle objects at a moment
  // the taker chooses, so that taking one later allocates nothing.
  template <class F>
  void ForEachFree(F&& f) {
    std::lock_guard<std::mutex> hold(lock_);
    cache_list.ForEach(f);
  }

  void* pop_object() override { return Pop(); }
  void push_object(void* o) override { Push(static_cast<T*>(o)); }

 private:
  std::mutex lock_;
  ObjectStack<T*> cache_list;
  int made_ = 0;
  Action actionPop;
  Action actionPush;
};
