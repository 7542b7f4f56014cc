/*
 * Joins the four components with commas, without spaces or parentheses.
 */
#include "foundation/maths/IntVector4.h"

#include <fmt/format.h>

std::string IntVector4::ToString() const { return fmt::format("{},{},{},{}", x, y, z, w); }
