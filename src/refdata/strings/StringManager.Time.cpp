// Durations and match clocks in the current language.

#include <cstdlib>
#include <string>

#include "refdata/strings/StringManager.h"

namespace {

// One unit: its interface text with "{0}" the number.
void AppendUnit(std::string& out, const char* code, int64_t value) {
  // Appends to the caller's buffer. When the interface text is missing, Format gets an empty
  // string and the unit vanishes, number included.
  out += StringManager::Format(StringManager::FindUIString(code), {std::to_string(value)});
}

// At least two digits, the sign before them ("D2").
std::string TwoDigits(int64_t value) {
  // The sign is taken off before padding, so -5 gives "-05" and not "-5"; 123 stays "123".
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

StringManager::Duration StringManager::Duration::FromSeconds(int64_t seconds) {
  Duration d;
  // Each part is a truncated total less the larger units: 93784 seconds is 26 whole hours, so 1
  // day and 2 hours, then 3 minutes and 4 seconds. Division truncates toward zero, so the parts of
  // a negative duration are zero or negative.
  d.days = seconds / 86400;
  d.hours = static_cast<int32_t>(seconds / 3600 - d.days * 24);
  d.minutes = static_cast<int32_t>(seconds / 60 - (seconds / 3600) * 60);
  d.seconds = static_cast<int32_t>(seconds % 60);
  return d;
}

std::string StringManager::MakeTimeSpanString(const Duration& duration) {
  // The buffer is shared by both span formatters, so it must be emptied first; the result is
  // returned as a copy.
  sb.clear();
  const int64_t total = duration.TotalSeconds();
  // Shows the largest unit and the next one down if it is not zero. 93784 seconds shows 1 day and
  // 2 hours; 86520 shows 1 day alone, its 2 minutes dropped.
  if (total >= 86400) {
    AppendUnit(sb, "TIME_STRING_DAY", duration.days);
    if (duration.hours >= 1) {
      sb += ' ';
      AppendUnit(sb, "TIME_STRING_HOUR", duration.hours);
    }
  } else if (total >= 3600) {
    AppendUnit(sb, "TIME_STRING_HOUR", duration.hours);
    if (duration.minutes >= 1) {
      sb += ' ';
      AppendUnit(sb, "TIME_STRING_MINUTE", duration.minutes);
    }
  } else if (total >= 60) {
    AppendUnit(sb, "TIME_STRING_MINUTE", duration.minutes);
    if (duration.seconds >= 1) {
      sb += ' ';
      AppendUnit(sb, "TIME_STRING_SECOND", duration.seconds);
    }
  } else {
    // Zero and negative durations end up here and show 0 seconds.
    AppendUnit(sb, "TIME_STRING_SECOND", duration.seconds >= 1 ? duration.seconds : 0);
  }
  return sb;
}

std::string StringManager::MakeTimeSpanString(int32_t seconds) {
  return MakeTimeSpanString(Duration::FromSeconds(seconds));
}

// Shows the largest unit alone, rounded down: 7199 seconds reads as 1 hour.
std::string StringManager::MakeTimeSpanString2(const Duration& duration) {
  sb.clear();
  const int64_t total = duration.TotalSeconds();
  if (total >= 86400) {
    AppendUnit(sb, "TIME_STRING_DAY", duration.days);
  } else if (total >= 3600) {
    AppendUnit(sb, "TIME_STRING_HOUR", duration.hours);
  } else if (total >= 60) {
    AppendUnit(sb, "TIME_STRING_MINUTE", duration.minutes);
  } else {
    AppendUnit(sb, "TIME_STRING_SECOND", duration.seconds >= 1 ? duration.seconds : 0);
  }
  return sb;
}

std::string StringManager::MakeTimeSpanStringEngSecond(int32_t second) {
  // The "s" is fixed in every language; zero and below give an empty string.
  return second > 0 ? std::to_string(second) + "s" : std::string();
}

std::string StringManager::MakeTimeString_MinuteSecond(int32_t seconds) {
  // Minutes are not carried into hours: 3725 seconds gives "62:05".
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string StringManager::MakeTimeString_FromFrame(int32_t frame) {
  // Frame 0 stands for no time and shows a dash.
  if (frame == 0) return "-";
  // The match clock runs at 10 frames a second.
  const int32_t minutes = frame / 600;
  // Frame 1234 is 123 whole seconds, less 2 minutes, so 3; with the last digit as tenths it shows
  // 2:03.4, the tenth in smaller type.
  const int32_t seconds = frame / 10 - minutes * 60;
  return std::to_string(minutes) + ":" + TwoDigits(seconds) + ".<size=12>" + std::to_string(frame % 10) +
         "</size>";
}
