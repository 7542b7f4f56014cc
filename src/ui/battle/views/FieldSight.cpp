/*
 * Answers whether a point, cell or actor is visible by asking the match's fog for one or two
 * teams. The constructor picks those teams once, so a later change in the match's flags needs a
 * new object. SeesWorld hands over to SeesLocal, which like Shows lets everything through before
 * the fog is set up and otherwise ends in SeesCell; SeesCell itself makes no such check.
 */
#include "ui/battle/views/FieldSight.h"

#include <cmath>

#include "actors/BaseActor.h"
#include "engine/scene/Transform.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"

FieldSight::FieldSight(const Field& field, const MatchManager& match) : field_(&field), fog_(&match.match_fog()) {
  first_ = match.player() != nullptr ? match.player()->team_type() : 0;
  const bool both =
      match.is_replay() || match.is_rookie_battle() || match.is_3v3_map_style() || !match.render_fog();
  second_ = both ? MatchManager::getOpponentTeamType(first_) : -1;
}

bool FieldSight::fogged() const { return fog_->is_init(); }

bool FieldSight::SeesCell(int x, int y) const {
  // The test on second_ keeps its "none" value of -1 from being passed as a team.
  return fog_->IsRevealed(first_, x, y) || (second_ >= 0 && fog_->IsRevealed(second_, x, y));
}

bool FieldSight::Shows(const BaseActor& actor) const {
  if (actor.isMyTeam() || !fogged()) return true;
  const IntVector2 c = fog_->makeGridPos(actor.Position());
  return SeesCell(c.x, c.y);
}

bool FieldSight::SeesLocal(Vector2f local) const {
  if (!fogged()) return true;
  // A mirrored field shows the simulation's points negated.
  const float sign = field_->mirror() ? -1.0f : 1.0f;
  const Vector2f origin = static_cast<Vector2f>(fog_->grid_pos);
  const Vector2f cell = static_cast<Vector2f>(fog_->grid_size);
  if (!(cell.x > 0.0f) || !(cell.y > 0.0f)) return false;
  // Floor, not a plain cast, which rounds towards zero: with origin -10 and cell 2, a point at -11
  // gives -0.5, and must become cell -1 rather than 0.
  const float x = std::floor((local.x * sign - origin.x) / cell.x);
  const float y = std::floor((local.y * sign - origin.y) / cell.y);
  // Far outside the grid (or not a number) is outside it all the same.
  if (!(std::abs(x) < 1e6f) || !(std::abs(y) < 1e6f)) return false;
  // The bound above keeps these casts defined, as a NaN or a huge float has no int value.
  return SeesCell(static_cast<int>(x), static_cast<int>(y));
}

bool FieldSight::SeesWorld(Vector2f world) const {
  const Vector3f local = field_->transform().InverseTransformPoint({world.x, world.y, 0.0f});
  return SeesLocal({local.x, local.y});
}
