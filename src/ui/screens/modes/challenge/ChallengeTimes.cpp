/*
 * Turns tenths of a second into rich text, and seconds left into a key for comparing. 754 tenths
 * give 1:15 with a small .4: 754 / 600 = 1, 75 mod 60 = 15, 754 mod 10 = 4.
 */
#include "ui/screens/modes/challenge/ChallengeTimes.h"

#include <cstdio>

namespace ChallengeTimes {
namespace {

std::string TwoDigits(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

std::string BestTime(int32_t tenths, int font_size) {
  if (tenths == 0) return "-";
  return std::to_string(tenths / 600) + ":" + TwoDigits(tenths / 10 % 60) + "<size=" + std::to_string(font_size) +
         ">." + std::to_string(tenths % 10) + "</size>";
}

std::string AccumulateTime(int32_t tenths) {
  if (tenths < 1) return "-";
  return std::to_string(tenths / 600) + ":" + TwoDigits(tenths / 10 % 60) + "<size=14>." + std::to_string(tenths % 10) +
         "</size>";
}

// The offsets keep the three ranges apart: 7199 gives 2,000,000,119, 90000 gives 3,000,000,025.
int64_t SpanKey(int64_t seconds) {
  if (seconds >= 86400) return 3'000'000'000LL + seconds / 3600;
  if (seconds >= 3600) return 2'000'000'000LL + seconds / 60;
  return seconds;
}

}  // namespace ChallengeTimes
