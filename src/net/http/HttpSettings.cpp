/*
 * Holds the one shared settings object and bounds the body cap that jobs copy.
 */
#include "net/http/HttpSettings.h"

#include <algorithm>
#include <limits>

HttpSettings& HttpSettings::current() {
  static HttpSettings settings;
  return settings;
}

engine::WebRequestLimits HttpSettings::ForJob(engine::WebRequestLimits limits) {
  // A cap of 0 or less becomes 1, and one of 4 GiB becomes 2147483647.
  limits.max_body_bytes = std::clamp<int64_t>(limits.max_body_bytes, 1, std::numeric_limits<int32_t>::max());
  return limits;
}
