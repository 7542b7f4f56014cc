#pragma once
// An axis-aligned rectangle of floats: its lower-left corner and its size.

#include "foundation/maths/FloatVector.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2f min() const { return {x, y}; }
  Vector2f size() const { return {width, height}; }

  // Lower edges in, upper edges out, so two rectangles that share an edge
  // never both contain a point on it.
  bool Contains(Vector2f p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
