#pragma once
// A benchmark's fixed iteration counts and minimum times, or the least of
// them when BENCH_SMOKE is set in the environment: CI runs every benchmark
// program once that way (bench/CMakeLists.txt), so that a benchmark that no
// longer runs cannot land. Its figures are then not judged.

#include <cstdint>
#include <cstdlib>

namespace bench {

inline bool Smoke() {
  static const bool smoke = std::getenv("BENCH_SMOKE") != nullptr;
  return smoke;
}
inline int64_t Iterations(int64_t n) { return Smoke() ? 1 : n; }
inline double MinTime(double seconds) { return Smoke() ? 0.001 : seconds; }

}  // namespace bench
