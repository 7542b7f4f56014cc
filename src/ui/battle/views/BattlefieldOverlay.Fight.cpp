// The fight as it happens: spells' areas, shots and their trails, hit
// flashes, death crosses and the rings of cards just played.

#include <cmath>
#include <string_view>

#include "actors/BaseActor.h"
#include "actors/projectiles/Projectile.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "refdata/actors/RefActor.h"
#include "ui/battle/views/BattlefieldOverlay.h"
#include "ui/battle/views/FieldPen.h"
#include "ui/battle/views/FieldSight.h"

namespace {

// The effect templates a hit and a death spawn (every actor's "hit_effect"
// and "dead_effect" links name one of these families).
constexpr std::string_view kHitEffects = "Effect/hit_";
constexpr std::string_view kDeathEffects = "Effect/dead_";
// Dots along a shot's trail.
constexpr int kTrailDots = 4;

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

Vector2f LocalOf(const engine::GameObject& object) {
  const Vector3f p = object.transform().localPosition();
  return {p.x, p.y};
}

engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

void PaintShot(const FieldPen& pen, const Projectile& shot) {
  const Vector2f at = shot.shown_position();
  const Vector2f from = shot.shown_start();
  const float dx = at.x - from.x, dy = at.y - from.y;
  const float flown = std::sqrt(dx * dx + dy * dy);
  if (flown > 0.0f) {
    // The trail runs back along the flight, never past its start.
    const float length = std::fmin(flown, BattlefieldOverlay::kTrailLength);
    for (int i = 1; i <= kTrailDots; ++i) {
      const float back = length * static_cast<float>(i) / static_cast<float>(kTrailDots);
      const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(kTrailDots + 1);
      const float half = BattlefieldOverlay::kShotHalf * (0.4f + 0.5f * fade);
      pen.Box({at.x - dx / flown * back, at.y - dy / flown * back}, {half, half},
              WithAlpha(BattlefieldOverlay::kShot, 0.8f * fade));
    }
  }
  pen.Box(at, {BattlefieldOverlay::kShotHalf, BattlefieldOverlay::kShotHalf}, BattlefieldOverlay::kShot);
}

void PaintFlash(const FieldPen& pen, Vector2f at) {
  const float r = BattlefieldOverlay::kFlashRadius;
  pen.Line({at.x - r, at.y}, {at.x + r, at.y}, BattlefieldOverlay::kFlash);
  pen.Line({at.x, at.y - r}, {at.x, at.y + r}, BattlefieldOverlay::kFlash);
  pen.Line({at.x - r * 0.7f, at.y - r * 0.7f}, {at.x + r * 0.7f, at.y + r * 0.7f}, BattlefieldOverlay::kFlash);
  pen.Line({at.x - r * 0.7f, at.y + r * 0.7f}, {at.x + r * 0.7f, at.y - r * 0.7f}, BattlefieldOverlay::kFlash);
  pen.Box(at, {r * 0.3f, r * 0.3f}, BattlefieldOverlay::kFlash);
}

void PaintDeath(const FieldPen& pen, Vector2f at) {
  const float r = BattlefieldOverlay::kDeathRadius;
  for (float d : {-0.6f, 0.0f, 0.6f}) {
    pen.Line({at.x - r + d, at.y - r}, {at.x + r + d, at.y + r}, BattlefieldOverlay::kDeath);
    pen.Line({at.x - r + d, at.y + r}, {at.x + r + d, at.y - r}, BattlefieldOverlay::kDeath);
  }
}

}  // namespace

void BattlefieldOverlay::PaintFight(const FieldPen& pen, const Field& field, const FieldSight& sight) const {
  for (const BaseActor* actor : field.actors()) {
    if (!sight.Shows(*actor) || !actor->gameObject()->activeInHierarchy()) continue;
    if (actor->is_spell()) PaintSpellArea(pen, *actor);
    if (actor->is_deploying()) {
      const float r = std::fmax(static_cast<float>(actor->radius), 5.0f) * 2.0f;
      pen.Ring(actor->VisualPosition(), {r, r}, kPlayedRing, 20);
    }
  }
  PaintEffects(pen, field, sight);
}

void BattlefieldOverlay::PaintSpellArea(const FieldPen& pen, const BaseActor& spell) const {
  const RefActor* ref = spell.ref_data();
  const float range = ref != nullptr ? static_cast<float>(ref->hit_effect_range) : 0.0f;
  if (!(range > 0.0f)) return;
  // A range in cells is an ellipse of that many cells' width and height.
  const Vector2f cell = static_cast<Vector2f>(BaseActor::_grid_size);
  const Vector2f radii{range * cell.x, range * cell.y};
  const engine::Color color = TeamColor(spell);
  // Filled where it strikes; a spell that strikes nobody (a sight spell, a
  // buff) shows its ring alone.
  if (ref->range_hit_max > 0) pen.Disc(spell.VisualPosition(), radii, WithAlpha(color, kAreaAlpha));
  pen.Ring(spell.VisualPosition(), radii, color, 32);
}

void BattlefieldOverlay::PaintEffects(const FieldPen& pen, const Field& field, const FieldSight& sight) const {
  const engine::GameObject& root = *field.gameObject();
  for (int i = 0; i < root.childCount(); ++i) {
    const engine::GameObject& child = *root.GetChild(i);
    if (!child.activeSelf()) continue;
    const Vector2f at = LocalOf(child);
    if (!sight.SeesLocal(at)) continue;
    if (const Projectile* shot = child.GetComponent<Projectile>()) {
      PaintShot(pen, *shot);
    } else if (StartsWith(child.name(), kHitEffects)) {
      PaintFlash(pen, at);
    } else if (StartsWith(child.name(), kDeathEffects)) {
      PaintDeath(pen, at);
    }
  }
}
