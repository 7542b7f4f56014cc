#pragma once
// Draws shapes in the field's own (display) space on a painter's target:
// lines, ellipse rings and filled ellipses (a field's ranges are ellipses,
// one cell wide by one cell high per unit of range), boxes and text.
// Points go through the field's transform to the world, so a scaled or
// moved field draws in place.

#include <string_view>

#include "engine/Color.h"
#include "engine/rendering/OverlayPainter.h"
#include "foundation/maths/FloatVector.h"

class Field;

class FieldPen {
 public:
  FieldPen(engine::PaintTarget& target, const Field& field) : target_(&target), field_(&field) {}

  engine::PaintTarget& target() const { return *target_; }
  Vector2f ToWorld(Vector2f local) const;
  void Line(Vector2f from, Vector2f to, engine::Color color) const;
  // A closed outline of `sides` corners round the centre, radii (rx, ry),
  // starting at angle `turn` (radians).
  void Ring(Vector2f centre, Vector2f radii, engine::Color color, int sides = 24, float turn = 0.0f) const;
  // A filled ellipse, as rows of rectangles.
  void Disc(Vector2f centre, Vector2f radii, engine::Color color) const;
  // A filled box of half sizes `half` round the centre.
  void Box(Vector2f centre, Vector2f half, engine::Color color) const;
  // Text starting at `at` (its first baseline), `size` in screen pixels.
  void Text(Vector2f at, std::string_view text, int size, engine::Color color) const;

 private:
  engine::PaintTarget* target_;
  const Field* field_;
};
