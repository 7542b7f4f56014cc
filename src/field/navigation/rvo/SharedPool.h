#pragma once
// A process-wide pool of T objects for the crowd: agents, neighbour records,
// obstacle edges, tree nodes and build buffers are reused across steps,
// simulators and scenes, so a warm step allocates nothing.
//
// The pool hands out the most recently returned object (or a new one when it
// is empty) and never shrinks. It locks its free stack, since every simulator
// of the process shares it. It does not detect an object returned twice.
// The pool itself is never destroyed: agents and queues still holding pooled
// records may be torn down during static destruction, after a pool would
// otherwise be gone.

#include <mutex>
#include <vector>

namespace RVO {

template <typename T>
class SharedPool {
 public:
  static SharedPool& instance() {
    static SharedPool* const pool = new SharedPool();
    return *pool;
  }

  T* Pop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!free_.empty()) {
        T* object = free_.back();
        free_.pop_back();
        return object;
      }
    }
    return new T();
  }

  void Push(T* object) {
    std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(object);
  }

  // Objects waiting to be handed out again.
  size_t FreeCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return free_.size();
  }

 private:
  SharedPool() = default;

  std::mutex mutex_;
  std::vector<T*> free_;
};

}  // namespace RVO
