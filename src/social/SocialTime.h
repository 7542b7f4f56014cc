#pragma once
// The date-time bounds the guild data answers with, and the key the guild
// message list files rows under: the tick count (100 ns) since 0001-01-01
// 00:00:00 UTC, where our date-times count from 1970.

#include <cstdint>

#include "foundation/util/Util.h"

namespace SocialTime {

// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr int64_t kTicksTo1970 = 621'355'968'000'000'000;

// 0001-01-01 00:00:00 and 9999-12-31 23:59:59.9999999.
inline constexpr Util::DateTime kMinDateTime{Util::Ticks(-kTicksTo1970)};
inline constexpr Util::DateTime kMaxDateTime{Util::Ticks(3'155'378'975'999'999'999 - kTicksTo1970)};

// The message key of a date-time: Unix ms x 10 000 + kTicksTo1970 for a
// whole millisecond.
constexpr int64_t MessageKey(Util::DateTime time) { return time.time_since_epoch().count() + kTicksTo1970; }

}  // namespace SocialTime
