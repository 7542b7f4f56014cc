#include "ui/battle/views/BattlefieldOverlay.h"

#include <algorithm>

#include "actors/BaseActor.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"
#include "ui/battle/views/FieldSight.h"

namespace {

// A point of the field's own (display) space in the world.
Vector2f ToWorld(const Field& field, Vector2f local) {
  const Vector3f w = field.transform().TransformPoint({local.x, local.y, 0.0f});
  return {w.x, w.y};
}

}  // namespace

bool BattlefieldOverlay::CellShown(const MatchManager& match, int x, int y) {
  return Field::instance() != nullptr && FieldSight(*Field::instance(), match).SeesCell(x, y);
}

void BattlefieldOverlay::Paint(engine::PaintTarget& target) const {
  const Field* field = Field::instance();
  const MatchManager* match = MatchManager::instance();
  if (field == nullptr || match == nullptr || !field->gameObject()->activeInHierarchy()) return;
  PaintFog(target, *field, *match);
  PaintBars(target, *field, *match);
}

void BattlefieldOverlay::PaintFog(engine::PaintTarget& target, const Field& field, const MatchManager& match) const {
  const MatchFog& fog = match.match_fog();
  if (!fog.is_init()) return;
  const FieldSight sight(field, match);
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
      const Vector2f a = ToWorld(field, Vector2f{origin.x + cell.x * static_cast<float>(start),
                                                 origin.y + cell.y * static_cast<float>(y)} * sign);
      const Vector2f b = ToWorld(field, Vector2f{origin.x + cell.x * static_cast<float>(x),
                                                 origin.y + cell.y * static_cast<float>(y + 1)} * sign);
      target.FillRect(engine::PaintSpace::World,
                      {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}, kFog);
    }
  }
}

void BattlefieldOverlay::PaintBars(engine::PaintTarget& target, const Field& field, const MatchManager& match) const {
  const FieldSight sight(field, match);
  for (const BaseActor* actor : field.actors()) {
    const float hp = static_cast<float>(actor->hp());
    const float hp_max = static_cast<float>(actor->hp_max());
    if (!(hp > 0.0f) || !(hp_max > 0.0f)) continue;
    if (!sight.Shows(*actor)) continue;
    const bool mine = actor->isMyTeam();
    const Vector2f at = ToWorld(field, actor->status_position());
    const engine::Rect back{at.x - kBarWidth * 0.5f, at.y, kBarWidth, kBarHeight};
    target.FillRect(engine::PaintSpace::World, back, kBarBack);
    const float fraction = std::clamp(hp / hp_max, 0.0f, 1.0f);
    target.FillRect(engine::PaintSpace::World, {back.x, back.y, back.width * fraction, back.height},
                    Const::TeamColors[mine ? 0 : 1]);
  }
}
