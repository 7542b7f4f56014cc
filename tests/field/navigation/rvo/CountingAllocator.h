#pragma once
// Counts the global allocations made on the calling thread, so a test can
// show that a warm crowd step allocates nothing.

#include <cstdint>

namespace rvo_test {

int64_t AllocationCount();

// Allocations of the calling thread split by who asked for them, counted
// while a SplitAllocationCount lives: this program's own code, or a shared
// library it calls (frames of the C++ runtime are skipped, so a string or
// container the program grows counts as its own even when the runtime's
// out-of-line code allocates for it). One at a time per thread.
class SplitAllocationCount {
 public:
  SplitAllocationCount();
  ~SplitAllocationCount();
  SplitAllocationCount(const SplitAllocationCount&) = delete;
  SplitAllocationCount& operator=(const SplitAllocationCount&) = delete;

  int64_t Own() const;
  int64_t Library() const;
};

}  // namespace rvo_test
