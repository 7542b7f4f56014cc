#pragma once
// The calling thread's CPU time as a std::chrono clock. Ratios of two codes
// timed in one run are what the benchmarks report; on a shared, loaded
// machine wall time also counts the time the thread waited for a core, which
// swamps the difference being measured, while CPU time does not.

#include <chrono>
#include <ctime>

struct ThreadCpuClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadCpuClock>;
  static constexpr bool is_steady = true;

  static time_point now() noexcept {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return time_point(duration(static_cast<rep>(ts.tv_sec) * 1000000000 + ts.tv_nsec));
  }
};
