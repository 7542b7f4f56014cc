/*
 * Formats a fixed-point number by way of its rounded float value.
 */
#include "foundation/maths/IntFloat.h"

#include "foundation/util/NumberFormat.h"

std::string IntFloat::ToString(std::string_view format) const {
  return NumberFormat::Format(static_cast<float>(*this), format);
}
