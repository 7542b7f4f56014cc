#include <cmath>
#include <stdexcept>

#include "foundation/util/Util.h"

namespace Util {
namespace {

using namespace std::chrono;

// The first and the last tick of the years 1 to 9999.
constexpr DateTime kMinDateTime{time_point_cast<Ticks>(sys_days{year{1} / January / 1})};
constexpr DateTime kMaxDateTime{time_point_cast<Ticks>(sys_days{year{10000} / January / 1}) -
                                Ticks{1}};

// The largest span in milliseconds that can still land inside the range,
// checked before multiplying so the tick count cannot overflow.
constexpr int64_t kMaxSpanMs = duration_cast<milliseconds>(kMaxDateTime - kMinDateTime).count();

DateTime AddMilliseconds(DateTime base, int64_t ms) {
  if (ms > kMaxSpanMs || ms < -kMaxSpanMs) {
    throw std::out_of_range("date-time outside the years 1 to 9999");
  }
  DateTime result = base + duration_cast<Ticks>(milliseconds{ms});
  if (result < kMinDateTime || result > kMaxDateTime) {
    throw std::out_of_range("date-time outside the years 1 to 9999");
  }
  return result;
}

}  // namespace

DateTime DateTimeFromUnixTimestamp(int64_t ms) { return AddMilliseconds(timestamp_origin, ms); }

int64_t UnixTimestampFromDateTime(DateTime date) {
  // Ticks x 0.0001 in double, floored: so a date just before the origin
  // gives -1, not 0.
  double ms = static_cast<double>((date - timestamp_origin).count()) * 0.0001;
  return static_cast<int64_t>(std::floor(ms));
}

DateTime FutureFromNow(int64_t ms) { return AddMilliseconds(UtcNow(), ms); }

namespace {
UtcClock utc_clock = nullptr;
}  // namespace

DateTime UtcNow() { return utc_clock != nullptr ? utc_clock() : floor<Ticks>(system_clock::now()); }

UtcClock SetUtcClock(UtcClock clock) {
  UtcClock previous = utc_clock;
  utc_clock = clock;
  return previous;
}

}  // namespace Util
