/*
 * Converts between a millisecond count and a due instant, both measured against the current UTC
 * time.
 */
#include "userdata/sync/DueTime.h"

#include <stdexcept>

namespace DueTime {

namespace {
using namespace std::chrono;
constexpr Util::DateTime kFirst{time_point_cast<Util::Ticks>(sys_days{year{1} / January / 1})};
// One tick before year 10000 begins.
constexpr Util::DateTime kLast{time_point_cast<Util::Ticks>(sys_days{year{10000} / January / 1}) - Util::Ticks{1}};
}  // namespace

Util::DateTime FromNow(int64_t ms) {
  try {
    return Util::FutureFromNow(ms);
  } catch (const std::out_of_range&) {
    // The sign of ms tells which end of the range was passed.
    return ms > 0 ? kLast : kFirst;
  }
}

Util::Ticks Remain(Util::DateTime due) { return due - Util::UtcNow(); }

}  // namespace DueTime
