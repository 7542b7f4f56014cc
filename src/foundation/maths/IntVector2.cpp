/*
 * Measures and prints cell positions, both by way of floats.
 */
#include "foundation/maths/IntVector2.h"

#include "foundation/util/NumberFormat.h"
#include "foundation/maths/SimMath.h"

int32_t IntVector2::Distance(IntVector2 a, IntVector2 b) {
  // Subtracting as floats avoids integer overflow. From (0,0) to (2,2) the length is about 2.828,
  // giving 3.
  Vector2f d = a.toVector2() - b.toVector2();
  float length = SimMath::Sqrt(d.x * d.x + d.y * d.y);
  return static_cast<int32_t>(intfloat_detail::RoundHalfEven(static_cast<double>(length)));
}

std::string IntVector2::ToString() const {
  std::string out = "(";
  out += NumberFormat::General(static_cast<float>(x));
  out += ',';
  out += NumberFormat::General(static_cast<float>(y));
  out += ')';
  return out;
}
