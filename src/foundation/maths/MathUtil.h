#pragma once
// Curve evaluation for effects on the battle HUD; not part of the simulation.

#include "foundation/maths/FloatVector.h"

namespace MathUtil {

// The cubic Hermite point at t from P with tangent DP to Q with tangent DQ:
// P at t = 0, Q at t = 1, evaluated in Horner form.
constexpr Vector3f BezierInterpolation(float t, Vector3f P, Vector3f DP, Vector3f Q, Vector3f DQ) {
  Vector3f A = 3.0f * (Q - P) - (DQ + 2.0f * DP);
  Vector3f B = (DP + DQ) - 2.0f * (Q - P);
  return P + t * (DP + t * (A + t * B));
}

}  // namespace MathUtil
