#pragma once
// The float that presentation shows for a simulation number, bit for bit
// `static_cast<float>(IntFloat)`, at the cost of one division.
//
// The cast scales the raw value by 0.0001, back by 10000, rounds that to an
// integer and only then divides by 10000. Below 2^40 in magnitude the two
// products stray from the raw value by under 2^-12, so the rounding gives
// the raw value back and the result is the raw value over 10000. The battle
// converts a few numbers of every actor every frame; beyond the bound (no
// position or speed of a field reaches it) the cast itself is taken.

#include <cstdint>

#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

inline float ShownFloat(IntFloat v) {
  constexpr int64_t kExactBelow = int64_t{1} << 40;
  if (v.value < kExactBelow && v.value > -kExactBelow) {
    return static_cast<float>(static_cast<double>(v.value) / IntFloat::precision_f);
  }
  return static_cast<float>(v);
}

inline Vector2f ShownVector(RVO::Vector2 v) { return {ShownFloat(v.x), ShownFloat(v.y)}; }
