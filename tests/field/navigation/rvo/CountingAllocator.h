#pragma once
// Counts the global allocations made on the calling thread, so a test can
// show that a warm crowd step allocates nothing.

#include <cstdint>

namespace rvo_test {

int64_t AllocationCount();

}  // namespace rvo_test
