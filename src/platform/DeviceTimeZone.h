#pragma once
// The device's time zone: the offset of local time from UTC at a moment.
// The system's zone unless a test (or the host) fixed one.

#include <chrono>
#include <optional>

#include "foundation/util/Util.h"

namespace platform {

class DeviceTimeZone {
 public:
  static std::chrono::seconds UtcOffset(Util::DateTime utc);
  // None: back to the system's zone.
  static void SetFixedOffset(std::optional<std::chrono::seconds> offset);
};

}  // namespace platform
