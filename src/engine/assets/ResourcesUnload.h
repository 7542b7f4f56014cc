#pragma once
// The engine's unloading of assets nothing refers to any more, and the
// collection of managed memory. This build frees assets when their last
// holder lets go, so both only count their runs (tests read the counts); the
// unloading still ends in the frame after it was asked, as a real one would
// take at least that long.

#include <cstdint>

namespace engine {

class AsyncOperation {
 public:
  // Done from the second look on: one frame after the start for a routine
  // that looks once per frame.
  bool isDone() { return looks_++ > 0; }

 private:
  int looks_ = 0;
};

class ResourcesUnload {
 public:
  static AsyncOperation UnloadUnusedAssets() {
    ++unload_count_;
    return AsyncOperation{};
  }
  static void CollectGarbage() { ++collect_count_; }
  static int64_t unload_count() { return unload_count_; }
  static int64_t collect_count() { return collect_count_; }

 private:
  static inline int64_t unload_count_ = 0;
  static inline int64_t collect_count_ = 0;
};

}  // namespace engine
