#pragma once
// Challenge times count tenths of a second: t shows as minutes t / 600,
// two-digit seconds (t / 10) mod 60 and the tenths t mod 10 in a smaller size.

#include <cstdint>
#include <string>

namespace ChallengeTimes {

// "{0}:{1}<size={3}>.{2}</size>"; "-" for 0.
std::string BestTime(int32_t tenths, int font_size);
// The season's accumulated play time: "-" below 1, else m:ss<size=14>.t</size>.
std::string AccumulateTime(int32_t tenths);

// A number that changes exactly when the time-span text of `seconds` left
// changes (days and hours, hours and minutes, minutes and seconds), so a
// countdown is formatted again only then.
int64_t SpanKey(int64_t seconds);

}  // namespace ChallengeTimes
