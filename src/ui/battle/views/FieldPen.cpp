/*
 * Turns shapes given in field space into world-space calls on the paint target. Ring is built from
 * Line and Disc from Box, so points pass through ToWorld once, in Line, Box or Text. The pen holds
 * bare pointers, so the target and the field must outlive it.
 */
#include "ui/battle/views/FieldPen.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "field/Field.h"

namespace {

constexpr float kPi = 3.14159265f;
// Rows a filled ellipse is drawn in: enough to look round at any zoom.
constexpr int kDiscRows = 16;

}  // namespace

Vector2f FieldPen::ToWorld(Vector2f local) const {
  const Vector3f w = field_->transform().TransformPoint({local.x, local.y, 0.0f});
  return {w.x, w.y};
}

void FieldPen::Line(Vector2f from, Vector2f to, engine::Color color) const {
  target_->Line(engine::PaintSpace::World, ToWorld(from), ToWorld(to), color);
}

void FieldPen::Ring(Vector2f centre, Vector2f radii, engine::Color color, int sides, float turn) const {
  sides = std::max(3, sides);
  const auto corner = [&](int i) {
    const float a = turn + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    return Vector2f{centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)};
  };
  Vector2f last = corner(0);
  // Runs up to `sides` itself: that corner lies a full turn past corner 0, so the last edge closes
  // the outline.
  for (int i = 1; i <= sides; ++i) {
    const Vector2f next = corner(i);
    Line(last, next, color);
    last = next;
  }
}

void FieldPen::Disc(Vector2f centre, Vector2f radii, engine::Color color) const {
  // The negated comparisons also turn away NaN radii, and a zero radii.y never reaches the
  // division below.
  if (!(radii.x > 0.0f) || !(radii.y > 0.0f)) return;
  const float row = 2.0f * radii.y / static_cast<float>(kDiscRows);
  for (int i = 0; i < kDiscRows; ++i) {
    // The row's half width at its middle.
    const float y = -radii.y + row * (static_cast<float>(i) + 0.5f);
    // With radii.y 8 a row is 1 high; row 0 has y = -7.5, so half is about 0.35 of radii.x. The
    // max keeps rounding from handing sqrt a negative.
    const float half = radii.x * std::sqrt(std::max(0.0f, 1.0f - (y * y) / (radii.y * radii.y)));
    Box({centre.x, centre.y + y}, {half, row * 0.5f}, color);
  }
}

void FieldPen::Box(Vector2f centre, Vector2f half, engine::Color color) const {
  const Vector2f a = ToWorld({centre.x - half.x, centre.y - half.y});
  const Vector2f b = ToWorld({centre.x + half.x, centre.y + half.y});
  // A mirroring transform swaps the two corners, so the lower edge and the size are taken afresh
  // in world space.
  target_->FillRect(engine::PaintSpace::World,
                    {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}, color);
}

void FieldPen::Text(Vector2f at, std::string_view text, int size, engine::Color color) const {
  target_->DrawText(engine::PaintSpace::World, ToWorld(at), text, size, color);
}
