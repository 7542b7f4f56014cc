/*
 * Uses the fixed offset when one is set, and otherwise asks the C library for local time at that
 * moment, so daylight saving in force then is included.
 */
#include "platform/DeviceTimeZone.h"

#include <ctime>

namespace platform {
namespace {

std::optional<std::chrono::seconds>& Fixed() {
  static std::optional<std::chrono::seconds> offset;
  return offset;
}

}  // namespace

std::chrono::seconds DeviceTimeZone::UtcOffset(Util::DateTime utc) {
  if (Fixed()) return *Fixed();
  std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(utc));
  std::tm local{};
  // A moment the C library cannot convert counts as UTC.
  if (localtime_r(&seconds, &local) == nullptr) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

void DeviceTimeZone::SetFixedOffset(std::optional<std::chrono::seconds> offset) { Fixed() = offset; }

}  // namespace platform
