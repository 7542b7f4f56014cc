#pragma once
// Where a block of text sits in its rectangle: a vertical edge or the
// middle, then a horizontal one. Lines are aligned one by one.

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 left, 1 centre, 2 right.
constexpr int HorizontalOf(TextAnchor a) { return static_cast<int>(a) % 3; }
// 0 upper, 1 middle, 2 lower.
constexpr int VerticalOf(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace engine
