#include "foundation/rvo/Vector2.h"

#include "foundation/util/NumberFormat.h"
#include "foundation/rvo/RVOMath.h"

namespace RVO {

IntFloat Vector2::Angle(Vector2 from, Vector2 to) {
  // Both constants come from the float literals of the original formula;
  // 1e-15 is below the fixed-point resolution and so is 0.
  constexpr IntFloat threshold = IntFloat(1e-15f);
  constexpr IntFloat rad2deg = IntFloat(57.29578f);
  IntFloat denominator = RVOMath::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < threshold) return IntFloat::zero;
  IntFloat c = RVOMath::clamp(Dot(from, to) / denominator, IntFloat::minus_one, IntFloat::one);
  IntFloat angle = IntFloat(SimMath::Acos(static_cast<double>(c)));
  return angle * rad2deg;
}

std::string Vector2::ToString() const {
  std::string out = "(";
  out += NumberFormat::General(static_cast<float>(x));
  out += ',';
  out += NumberFormat::General(static_cast<float>(y));
  out += ')';
  return out;
}

}  // namespace RVO
