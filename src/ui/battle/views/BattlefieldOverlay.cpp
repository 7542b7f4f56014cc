#include "ui/battle/views/BattlefieldOverlay.h"

#include <algorithm>

#include "actors/BaseActor.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/battle/views/FieldPen.h"
#include "ui/battle/views/FieldSight.h"

namespace {

// How many bar heights a bar may climb to clear the bars below it.
constexpr int kMostBarSteps = 8;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

bool BattlefieldOverlay::CellShown(const MatchManager& match, int x, int y) {
  return Field::instance() != nullptr && FieldSight(*Field::instance(), match).SeesCell(x, y);
}

engine::Color BattlefieldOverlay::TeamColor(const BaseActor& actor) {
  return Const::TeamColors[actor.isMyTeam() ? 0 : 1];
}

void BattlefieldOverlay::Paint(engine::PaintTarget& target) const {
  const Field* field = Field::instance();
  const MatchManager* match = MatchManager::instance();
  if (field == nullptr || match == nullptr || !field->gameObject()->activeInHierarchy()) return;
  const FieldSight sight(*field, *match);
  const FieldPen pen(target, *field);
  bars_.clear();
  labels_.clear();
  PaintFight(pen, *field, sight);
  // The others' marks go under the fog, so that none of one shows in an
  // unseen cell even where the actor stands at the edge of sight.
  PaintActors(pen, *field, sight, false);
  PaintFog(target, *field, *match);
  PaintActors(pen, *field, sight, true);
}

void BattlefieldOverlay::PaintFog(engine::PaintTarget& target, const Field& field, const MatchManager& match) const {
  const MatchFog& fog = match.match_fog();
  if (!fog.is_init()) return;
  const FieldSight sight(field, match);
  const FieldPen pen(target, field);
  const Vector2f origin = static_cast<Vector2f>(fog.grid_pos);
  const Vector2f cell = static_cast<Vector2f>(fog.grid_size);
  // A mirrored field shows the simulation's points negated.
  const float sign = field.mirror() ? -1.0f : 1.0f;
  for (int y = 0; y < fog.grid_count_y; ++y) {
    // Runs of fogged cells along a row, one rectangle each.
    for (int x = 0; x < fog.grid_count_x;) {
      if (sight.SeesCell(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < fog.grid_count_x && !sight.SeesCell(x, y)) ++x;
      const Vector2f a = Vector2f{origin.x + cell.x * static_cast<float>(start),
                                  origin.y + cell.y * static_cast<float>(y)} * sign;
      const Vector2f b = Vector2f{origin.x + cell.x * static_cast<float>(x),
                                  origin.y + cell.y * static_cast<float>(y + 1)} * sign;
      pen.Box({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, {std::abs(b.x - a.x) * 0.5f, std::abs(b.y - a.y) * 0.5f},
              kFog);
    }
  }
}

void BattlefieldOverlay::PaintActors(const FieldPen& pen, const Field& field, const FieldSight& sight,
                                     bool mine) const {
  for (const BaseActor* actor : field.actors()) {
    if (actor->isMyTeam() != mine || !sight.Shows(*actor) || !actor->gameObject()->activeInHierarchy()) continue;
    PaintMark(pen, *actor);
    // The battle screen's own bars take the place of the plain ones.
    if (!HudBarsShown()) PaintBar(pen, *actor);
  }
}

bool BattlefieldOverlay::HudBarsShown() {
  const UIActorStatusRoot* root = UIActorStatusRoot::instance();
  return root != nullptr && root->gameObject()->activeInHierarchy();
}

void BattlefieldOverlay::PaintBar(const FieldPen& pen, const BaseActor& actor) const {
  const float hp = static_cast<float>(actor.hp());
  const float hp_max = static_cast<float>(actor.hp_max());
  if (!(hp > 0.0f) || !(hp_max > 0.0f)) return;
  const Vector2f at = pen.ToWorld(actor.status_position());
  engine::Rect back{at.x - kBarWidth * 0.5f, at.y, kBarWidth, kBarHeight};
  // Stacked actors: the later bar climbs over the earlier ones.
  for (int step = 0; step < kMostBarSteps; ++step) {
    const bool covers = std::any_of(bars_.begin(), bars_.end(), [&](const engine::Rect& r) { return Overlap(r, back); });
    if (!covers) break;
    back.y += kBarHeight + 1.0f;
  }
  bars_.push_back(back);
  engine::PaintTarget& target = pen.target();
  target.FillRect(engine::PaintSpace::World, back, kBarBack);
  const float fraction = std::clamp(hp / hp_max, 0.0f, 1.0f);
  target.FillRect(engine::PaintSpace::World, {back.x, back.y, back.width * fraction, back.height}, TeamColor(actor));
}
