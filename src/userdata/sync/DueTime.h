#pragma once
// Due times of the "_tick" fields: a row carries the milliseconds left until
// something happens, counted from the moment the row is applied. The server
// may send any 64-bit count, so the due time saturates at the first and the
// last representable instant instead of failing the whole table.

#include <chrono>
#include <cstdint>

#include "foundation/util/Util.h"

namespace DueTime {

// Now (UTC) plus `ms`, held inside the years 1 to 9999.
Util::DateTime FromNow(int64_t ms);
// `due` minus now: negative once passed.
Util::Ticks Remain(Util::DateTime due);

}  // namespace DueTime
