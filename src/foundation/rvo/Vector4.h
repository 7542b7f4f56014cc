#pragma once
// Four fixed-point values: a bound (min x, min y, max x, max y) and the like.

#include "foundation/maths/IntFloat.h"

namespace RVO {

struct Vector4 {
  IntFloat x;
  IntFloat y;
  IntFloat z;
  IntFloat w;

  constexpr Vector4() = default;
  constexpr Vector4(IntFloat x_, IntFloat y_, IntFloat z_, IntFloat w_) : x(x_), y(y_), z(z_), w(w_) {}

  friend constexpr bool operator==(Vector4 a, Vector4 b) = default;
};

}  // namespace RVO
