#pragma once
// Single-precision vectors of the engine: what positions, directions and
// colours look like outside the fixed-point simulation (display, input,
// effects). Plain structs with component-wise arithmetic and exact equality.

#include <cstdint>
#include <limits>

namespace floatvector_detail {
// A float truncated toward zero to an int, as grid cells are made from float
// points; NaN gives 0 and values beyond the int range saturate, so no point
// off the grid reaches the undefined float-to-int conversion.
constexpr int32_t TruncToInt32(float v) {
  if (v != v) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
}  // namespace floatvector_detail

struct Vector2f {
  float x = 0.0f;
  float y = 0.0f;

  friend constexpr Vector2f operator+(Vector2f a, Vector2f b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2f operator-(Vector2f a, Vector2f b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2f operator-(Vector2f a) { return {-a.x, -a.y}; }
  friend constexpr Vector2f operator*(Vector2f a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2f operator*(float s, Vector2f a) { return {s * a.x, s * a.y}; }
  friend constexpr Vector2f operator/(Vector2f a, float s) { return {a.x / s, a.y / s}; }
  friend constexpr bool operator==(Vector2f a, Vector2f b) = default;
};

struct Vector3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend constexpr Vector3f operator+(Vector3f a, Vector3f b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3f operator-(Vector3f a, Vector3f b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3f operator-(Vector3f a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3f operator*(Vector3f a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3f operator*(float s, Vector3f a) { return {s * a.x, s * a.y, s * a.z}; }
  friend constexpr Vector3f operator/(Vector3f a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  friend constexpr bool operator==(Vector3f a, Vector3f b) = default;
};

struct Vector4f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  friend constexpr Vector4f operator+(Vector4f a, Vector4f b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4f operator-(Vector4f a, Vector4f b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4f operator-(Vector4f a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4f operator*(Vector4f a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
  friend constexpr Vector4f operator*(float s, Vector4f a) { return {s * a.x, s * a.y, s * a.z, s * a.w}; }
  friend constexpr Vector4f operator/(Vector4f a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
  friend constexpr bool operator==(Vector4f a, Vector4f b) = default;
};
