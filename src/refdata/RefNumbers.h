#pragma once
// Float-to-int conversions of computed prices and amounts. Table values are
// outside data, so a result beyond the int range saturates and NaN reads as
// 0 instead of being undefined.

#include <cmath>
#include <cstdint>
#include <limits>

namespace RefNumbers {

inline int32_t SaturateToInt32(double truncated) {
  if (std::isnan(truncated)) return 0;
  if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(truncated);
}

// Toward zero.
inline int32_t TruncateToInt32(double value) { return SaturateToInt32(std::trunc(value)); }
// Toward positive infinity.
inline int32_t CeilToInt32(double value) { return SaturateToInt32(std::ceil(value)); }

}  // namespace RefNumbers
