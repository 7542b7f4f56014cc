// The actors' marks: an outline per kind, sized by the actor's radius, in
// its team's colour, with a short label from its name.

#include <algorithm>
#include <cmath>

#include "actors/BaseActor.h"
#include "engine/rendering/Camera.h"
#include "refdata/actors/RefActor.h"
#include "ui/battle/views/ActorMark.h"
#include "ui/battle/views/BattlefieldOverlay.h"
#include "ui/battle/views/FieldPen.h"

namespace {

constexpr float kPi = 3.14159265f;
// Field units: a mark never shrinks below this, so a small unit stays seen.
constexpr float kLeastRadius = 5.0f;
constexpr float kUnitGrowth = 1.3f;
// How far the letters' black edge reaches, field units.
constexpr float kShadow = 0.8f;

void Outline(const FieldPen& pen, MarkKind kind, Vector2f at, float r, engine::Color color) {
  switch (kind) {
    case MarkKind::Ground:
      pen.Ring(at, {r, r}, color, 16);
      break;
    case MarkKind::Flier:
      // A diamond with a second, smaller one inside: wings over the ground.
      pen.Ring(at, {r * 1.2f, r * 1.2f}, color, 4, kPi * 0.5f);
      pen.Ring(at, {r * 0.6f, r * 0.6f}, color, 4, kPi * 0.5f);
      break;
    case MarkKind::Hero:
      // A five-pointed star in a ring.
      pen.Ring(at, {r * 1.25f, r * 1.25f}, color, 20);
      for (int i = 0; i < 5; ++i) {
        const auto point = [&](int k) {
          const float a = kPi * 0.5f + 2.0f * kPi * static_cast<float>(k) / 5.0f;
          return Vector2f{at.x + r * std::cos(a), at.y + r * std::sin(a)};
        };
        pen.Line(point(i), point(i + 2), color);
      }
      break;
    case MarkKind::Building:
      pen.Ring(at, {r * 1.41f, r * 1.41f}, color, 4, kPi * 0.25f);
      break;
    case MarkKind::Tower:
      // A square with a roof.
      pen.Ring(at, {r * 1.41f, r * 1.41f}, color, 4, kPi * 0.25f);
      pen.Line({at.x - r, at.y + r}, {at.x, at.y + r * 1.8f}, color);
      pen.Line({at.x, at.y + r * 1.8f}, {at.x + r, at.y + r}, color);
      break;
    case MarkKind::SpellArea:
      break;
  }
}

}  // namespace

void BattlefieldOverlay::PaintMark(const FieldPen& pen, const BaseActor& actor) const {
  const MarkKind kind = MarkKindOf(actor);
  // A spell shows as its area (PaintFight).
  if (kind == MarkKind::SpellArea) return;
  const Vector2f at = actor.VisualPosition();
  // Units' outlines stand a little outside their boxes, which are about
  // their radius across.
  const float grow = actor.is_building() ? 1.0f : kUnitGrowth;
  const float r = std::max(kLeastRadius, static_cast<float>(actor.radius)) * grow;
  const engine::Color color = TeamColor(actor);
  Outline(pen, kind, at, r, color);
  if (const RefActor* ref = actor.ref_data()) {
    const MarkLabel label(ref->name);
    const Vector2f place{at.x - r, at.y - r - 1.0f};
    // Actors standing together show the first one's label only: labels
    // piled on one another read as none.
    if (!RoomForLabel(pen.ToWorld(place), label.text().size())) return;
    // Black round the letters: readable over the actor's own box.
    for (const Vector2f d : {Vector2f{-kShadow, 0.0f}, Vector2f{kShadow, 0.0f}, Vector2f{0.0f, -kShadow},
                             Vector2f{0.0f, kShadow}}) {
      pen.Text({place.x + d.x, place.y + d.y}, label.text(), kLabelSize, {0.0f, 0.0f, 0.0f, 1.0f});
    }
    pen.Text(place, label.text(), kLabelSize, color);
  }
}

// The screen box a label's letters may take, from its first baseline: no
// letter of the font is wider than its size, none reaches further below the
// baseline than a third of it.
bool BattlefieldOverlay::RoomForLabel(Vector2f world, size_t letters) const {
  Vector2f at = world;
  if (const engine::Camera* camera = engine::Camera::main(engine())) {
    const Vector3f s = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    at = {s.x, s.y};
  }
  constexpr float size = static_cast<float>(kLabelSize);
  const engine::Rect box{at.x, at.y - size / 3.0f, size * static_cast<float>(letters), size * 4.0f / 3.0f};
  const auto meets = [&box](const engine::Rect& o) {
    return box.x < o.xMax() && o.x < box.xMax() && box.y < o.yMax() && o.y < box.yMax();
  };
  if (std::any_of(labels_.begin(), labels_.end(), meets)) return false;
  labels_.push_back(box);
  return true;
}
