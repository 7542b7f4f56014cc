/*
 * Defines float vectors of two, three and four components whose operators return a new value and
 * leave their operands unchanged. The types share no base or conversion, so mixing sizes in one
 * expression does not compile.
 */
#pragma once
// Single-precision vectors of the engine: what positions, directions and
// colours look like outside the fixed-point simulation (display, input,
// effects). Plain structs with component-wise arithmetic and exact equality.

struct Vector2f {
  // Missing trailing values in braces also take these defaults: Vector2f{3.0f} is (3, 0).
  float x = 0.0f;
  float y = 0.0f;

  friend constexpr Vector2f operator+(Vector2f a, Vector2f b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2f operator-(Vector2f a, Vector2f b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2f operator-(Vector2f a) { return {-a.x, -a.y}; }
  friend constexpr Vector2f operator*(Vector2f a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2f operator*(float s, Vector2f a) { return {s * a.x, s * a.y}; }
  // Divides each component by s itself, since multiplying by 1 / s could round differently. With
  // IEEE floats a zero s gives infinity or NaN: (1, 0) / 0 is (infinity, NaN).
  friend constexpr Vector2f operator/(Vector2f a, float s) { return {a.x / s, a.y / s}; }
  // Follows float ==: 0.0f equals -0.0f, and a vector with a NaN component is unequal even to
  // itself.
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
  // The operators return their results in braces, which fill members in declaration order, so
  // reordering these would silently swap components.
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
