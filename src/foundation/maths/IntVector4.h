#pragma once
// Four integers in the order x, y, z, w; the territory and fog data use it
// as a rectangular bound of cells.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/maths/FloatVector.h"

struct IntVector4 {
  static const IntVector4 zero;

  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int32_t w = 0;

  constexpr IntVector4() = default;
  constexpr IntVector4(int32_t x_, int32_t y_, int32_t z_, int32_t w_) : x(x_), y(y_), z(z_), w(w_) {}
  // Truncates each component toward zero.
  constexpr explicit IntVector4(Vector4f v)
      : x(floatvector_detail::TruncToInt32(v.x)), y(floatvector_detail::TruncToInt32(v.y)),
        z(floatvector_detail::TruncToInt32(v.z)), w(floatvector_detail::TruncToInt32(v.w)) {}

  constexpr bool isZero() const { return x == 0 && y == 0 && z == 0 && w == 0; }

  friend constexpr bool operator==(IntVector4 a, IntVector4 b) = default;
  constexpr bool Equals(IntVector4 other) const { return *this == other; }

  constexpr explicit operator Vector4f() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
  }

  // "x,y,z,w" as decimal integers.
  std::string ToString() const;
};

inline constexpr IntVector4 IntVector4::zero = IntVector4();

template <>
struct std::hash<IntVector4> {
  size_t operator()(IntVector4 v) const noexcept {
    size_t h = 0;
    for (int32_t c : {v.x, v.y, v.z, v.w}) h = h * 31u + std::hash<int32_t>{}(c);
    return h;
  }
};
