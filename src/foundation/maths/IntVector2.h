#pragma once
// The integer position of a battlefield cell: input events, the territory
// grid, fog data and the AI's cell choices address cells with it.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

struct IntVector2 {
  static const IntVector2 zero;

  int32_t x = 0;
  int32_t y = 0;

  constexpr IntVector2() = default;
  constexpr IntVector2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  // Truncates toward zero: (2.9, -2.9) is the cell (2, -2).
  constexpr explicit IntVector2(Vector2f v)
      : x(floatvector_detail::TruncToInt32(v.x)), y(floatvector_detail::TruncToInt32(v.y)) {}
  // Rounds half to even, as `IntFloat`'s int conversion does: (2.5, 3.5) is (2, 4).
  constexpr explicit IntVector2(RVO::Vector2 v) : x(static_cast<int>(v.x)), y(static_cast<int>(v.y)) {}

  // Component-wise with 32-bit wrap-around.
  friend constexpr IntVector2 operator+(IntVector2 a, IntVector2 b) {
    return {static_cast<int32_t>(static_cast<uint32_t>(a.x) + static_cast<uint32_t>(b.x)),
            static_cast<int32_t>(static_cast<uint32_t>(a.y) + static_cast<uint32_t>(b.y))};
  }
  friend constexpr IntVector2 operator-(IntVector2 a, IntVector2 b) {
    return {static_cast<int32_t>(static_cast<uint32_t>(a.x) - static_cast<uint32_t>(b.x)),
            static_cast<int32_t>(static_cast<uint32_t>(a.y) - static_cast<uint32_t>(b.y))};
  }
  friend constexpr bool operator==(IntVector2 a, IntVector2 b) = default;
  constexpr bool Equals(IntVector2 other) const { return *this == other; }

  constexpr explicit operator Vector2f() const { return toVector2(); }
  constexpr Vector2f toVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  // Euclidean distance in single precision, rounded to the nearest int
  // (ties to even).
  static int32_t Distance(IntVector2 a, IntVector2 b);

  // "(x,y)", e.g. "(3,-4)".
  std::string ToString() const;
};

inline constexpr IntVector2 IntVector2::zero = IntVector2();

template <>
struct std::hash<IntVector2> {
  size_t operator()(IntVector2 v) const noexcept {
    return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) |
                                 static_cast<uint32_t>(v.y));
  }
};
