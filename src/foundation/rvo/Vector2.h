#pragma once
// The two-dimensional vector of the simulation: positions, velocities,
// directions and offsets of everything on the battlefield. Components are
// `IntFloat`, so all clients compute the same bits; the only floating point
// is the correctly rounded square root of the length and the conversions to
// the engine's float vectors for display.
//
// It lives in the foundation rather than with the crowd-avoidance code that
// uses it most, because foundation types build on it (`IntVector2` from a
// vector, `PrivateRandom::Direction`) and the foundation includes nothing
// above itself.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/maths/SimMath.h"

namespace RVO {

namespace vector2_detail {
// Square root of a raw value read as q × 0.0001: one multiply, one correctly
// rounded double square root, one more multiply, truncated. A negative q has
// no root and gives 0.
inline int64_t SqrtRaw(int64_t q) {
  double d = static_cast<double>(q) * IntFloat::inv_precision_f;
  return intfloat_detail::TruncToInt64(SimMath::Sqrt(d) * IntFloat::precision_f);
}
// Length of (x, y): both raw squares summed in 64 bits before the single
// division, so it keeps a unit that two separately truncated squares lose.
inline IntFloat LengthOf(IntFloat x, IntFloat y) {
  int64_t s = intfloat_detail::WrapAdd(intfloat_detail::WrapMul(x.value, x.value),
                                       intfloat_detail::WrapMul(y.value, y.value));
  return IntFloat::makeNew(SqrtRaw(s / IntFloat::precision));
}
}  // namespace vector2_detail

struct Vector2 {
  static const Vector2 zero;
  static const Vector2 up;

  IntFloat x;
  IntFloat y;

  constexpr Vector2() = default;
  constexpr Vector2(IntFloat x_, IntFloat y_) : x(x_), y(y_) {}
  constexpr Vector2(int x_, int y_) : x(x_), y(y_) {}
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr explicit Vector2(Vector2f v) : x(v.x), y(v.y) {}

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, IntFloat s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(IntFloat s, Vector2 a) { return {s * a.x, s * a.y}; }
  // Dot product; each product is truncated before the sum.
  friend constexpr IntFloat operator*(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  friend constexpr Vector2 operator/(Vector2 a, IntFloat s) {
    if (s.value == 0) return Vector2();
    return {a.x / s, a.y / s};
  }
  constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  constexpr Vector2& operator*=(IntFloat s) { return *this = *this * s; }
  constexpr Vector2& operator/=(IntFloat s) { return *this = *this / s; }
  friend constexpr bool operator==(Vector2 a, Vector2 b) = default;

  constexpr IntFloat sqrMagnitude() const { return x * x + y * y; }
  IntFloat magnitude() const { return vector2_detail::LengthOf(x, y); }

  constexpr bool Equals(Vector2 other) const { return x == other.x && y == other.y; }
  // 0 for every vector; hashed containers use std::hash<RVO::Vector2> below.
  constexpr int32_t GetHashCode() const { return 0; }
  // "(x,y)" with each component as a float in the general format.
  std::string ToString() const;

  static constexpr IntFloat Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // Both raw squares summed in 64 bits, then divided once.
  static constexpr IntFloat sqrDistance(Vector2 a, Vector2 b) {
    int64_t dx = intfloat_detail::WrapSub(b.x.value, a.x.value);
    int64_t dy = intfloat_detail::WrapSub(b.y.value, a.y.value);
    int64_t s = intfloat_detail::WrapAdd(intfloat_detail::WrapMul(dx, dx), intfloat_detail::WrapMul(dy, dy));
    return IntFloat::makeNew(s / IntFloat::precision);
  }
  // Unsigned angle in degrees; goes through acos, so not for the crowd step.
  static IntFloat Angle(Vector2 from, Vector2 to);
  // `a` moved towards `b` by at most `disp`; `b` exactly once within reach.
  static Vector2 MoveTowards(Vector2 a, Vector2 b, IntFloat disp) {
    Vector2 d = b - a;
    IntFloat len = d.magnitude();
    if (!(disp < len)) return b;
    IntFloat k = disp / len;
    return {a.x + d.x * k, a.y + d.y * k};
  }

  constexpr explicit operator Vector2f() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  constexpr explicit operator Vector3f() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
};

inline constexpr Vector2 Vector2::zero = Vector2();
inline constexpr Vector2 Vector2::up = Vector2(0, 1);

}  // namespace RVO

template <>
struct std::hash<RVO::Vector2> {
  size_t operator()(RVO::Vector2 v) const noexcept {
    return std::hash<int64_t>{}(v.x.value) * 31u + std::hash<int64_t>{}(v.y.value);
  }
};
