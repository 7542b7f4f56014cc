#pragma once
// Scalar and vector helpers of crowd avoidance and the rest of the
// simulation, on `IntFloat` and `RVO::Vector2`. Pure integer arithmetic
// except where noted: the square roots, `pow` and `Atan2` step through double
// and round back to four decimals, and `RandomRange` is not lockstep-safe.

#include "foundation/maths/IntFloat.h"
#include "foundation/maths/SimMath.h"
#include "foundation/rvo/Vector2.h"

namespace RVO {

struct RVOMath {
  static const IntFloat RVO_EPSILON;
  static const IntFloat RVO_EPSILON_NEGATIVE;

  static constexpr IntFloat min(IntFloat a, IntFloat b) { return a < b ? a : b; }
  static constexpr IntFloat max(IntFloat a, IntFloat b) { return a > b ? a : b; }
  // `begin` is tested first, so it wins when the bounds are reversed.
  static constexpr IntFloat clamp(IntFloat a, IntFloat begin, IntFloat end) {
    if (a < begin) return begin;
    if (a > end) return end;
    return a;
  }
  // The most negative raw value has no positive counterpart and stays itself.
  static constexpr IntFloat fabs(IntFloat a) { return a.value < 0 ? -a : a; }
  static constexpr IntFloat sqr(IntFloat a) { return a * a; }
  // Negative input has no root and gives 0.
  static IntFloat sqrt(IntFloat a) { return IntFloat::makeNew(vector2_detail::SqrtRaw(a.value)); }
  static constexpr IntFloat absSq(Vector2 v) { return v.x * v.x + v.y * v.y; }
  static IntFloat abs(Vector2 v) { return v.magnitude(); }
  static Vector2 normalize(Vector2 v) {
    IntFloat m = abs(v);
    if (m.value == 0) return Vector2::zero;
    return {v.x / m, v.y / m};
  }
  // v scaled to `length`: each component times the length in 64 bits, divided
  // once by the current length. A zero vector stays zero.
  static Vector2 new_length(Vector2 v, IntFloat length) {
    IntFloat m = abs(v);
    if (m.value == 0) return Vector2::zero;
    auto scale = [&](IntFloat c) {
      return IntFloat::makeNew(intfloat_detail::WrapDiv(intfloat_detail::WrapMul(c.value, length.value), m.value));
    };
    return {scale(v.x), scale(v.y)};
  }
  static constexpr IntFloat det(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
  // Positive when c lies to the left of the directed line from a to b.
  static constexpr IntFloat leftOf(Vector2 a, Vector2 b, Vector2 c) {
    return (a.x - c.x) * (b.y - a.y) - (a.y - c.y) * (b.x - a.x);
  }
  static constexpr IntFloat distSqPointLineSegment(Vector2 a, Vector2 b, Vector2 c) {
    Vector2 d = b - a;
    Vector2 e = c - a;
    IntFloat r = (d.x * e.x + d.y * e.y) / (d.x * d.x + d.y * d.y);
    if (r < IntFloat::zero) return absSq(c - a);
    if (r > IntFloat::one) return absSq(c - b);
    return absSq(Vector2(e.x - d.x * r, e.y - d.y * r));
  }
  // No clamping of t.
  static constexpr IntFloat Lerp(IntFloat a, IntFloat b, IntFloat t) { return a + (b - a) * t; }
  static constexpr IntFloat MoveTowards(IntFloat a, IntFloat b, IntFloat disp) {
    if (a < b) {
      IntFloat r = a + disp;
      return r > b ? b : r;
    }
    IntFloat r = a - disp;
    return r < b ? b : r;
  }
  // Through the platform's double pow, rounded back to four decimals.
  static IntFloat pow(IntFloat a, IntFloat b) {
    return IntFloat(SimMath::Pow(static_cast<double>(a), static_cast<double>(b)));
  }
  // Radians; the raw values go in unscaled since the factor 10000 cancels.
  static IntFloat Atan2(IntFloat a, IntFloat b) {
    double r = SimMath::Atan2(static_cast<double>(a.value), static_cast<double>(b.value));
    return IntFloat(static_cast<float>(r));
  }
  // Draws from the engine's shared, unseeded source: differs between clients,
  // so never for anything the lockstep simulation computes.
  static IntFloat RandomRange(IntFloat a, IntFloat b);
};

inline constexpr IntFloat RVOMath::RVO_EPSILON = IntFloat(0.001f);
inline constexpr IntFloat RVOMath::RVO_EPSILON_NEGATIVE = IntFloat(-0.001f);

}  // namespace RVO
