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

}  // namespace ChallengeTimes
