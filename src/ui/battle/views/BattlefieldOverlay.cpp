#include "ui/battle/views/BattlefieldOverlay.h"

#include <algorithm>

#include "actors/BaseActor.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"

namespace {

// The teams whose sight the local screen shows.
struct ShownTeams {
  int first = 0;
  int second = -1;  // none
};

ShownTeams ShownOf(const MatchManager& match) {
  const int team = match.player() != nullptr ? match.player()->team_type() : 0;
  const bool both =
      match.is_replay() || match.is_rookie_battle() || match.is_3v3_map_style() || !match.render_fog();
  return {team, both ? MatchManager::getOpponentTeamType(team) : -1};
}

bool Sees(const MatchFog& fog, ShownTeams shown, int x, int y) {
  return fog.IsRevealed(shown.first, x, y) || (shown.second >= 0 && fog.IsRevealed(shown.second, x, y));
}

// A point of the field's own (display) space in the world.
Vector2f ToWorld(const Field& field, Vector2f local) {
  const Vector3f w = field.transform().TransformPoint({local.x, local.y, 0.0f});
  return {w.x, w.y};
}

}  // namespace

bool BattlefieldOverlay::CellShown(const MatchManager& match, int x, int y) {
  return Sees(match.match_fog(), ShownOf(match), x, y);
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
  const ShownTeams shown = ShownOf(match);
  const Vector2f origin = static_cast<Vector2f>(fog.grid_pos);
  const Vector2f cell = static_cast<Vector2f>(fog.grid_size);
  // A mirrored field shows the simulation's points negated.
  const float sign = field.mirror() ? -1.0f : 1.0f;
  for (int y = 0; y < fog.grid_count_y; ++y) {
    // Runs of fogged cells along a row, one rectangle each.
    for (int x = 0; x < fog.grid_count_x;) {
      if (Sees(fog, shown, x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < fog.grid_count_x && !Sees(fog, shown, x, y)) ++x;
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
  const MatchFog& fog = match.match_fog();
  const ShownTeams shown = ShownOf(match);
  for (const BaseActor* actor : field.actors()) {
    const float hp = static_cast<float>(actor->hp());
    const float hp_max = static_cast<float>(actor->hp_max());
    if (!(hp > 0.0f) || !(hp_max > 0.0f)) continue;
    const bool mine = actor->isMyTeam();
    if (!mine && fog.is_init()) {
      const IntVector2 c = fog.makeGridPos(actor->Position());
      if (!Sees(fog, shown, c.x, c.y)) continue;
    }
    const Vector2f at = ToWorld(field, actor->status_position());
    const engine::Rect back{at.x - kBarWidth * 0.5f, at.y, kBarWidth, kBarHeight};
    target.FillRect(engine::PaintSpace::World, back, kBarBack);
    const float fraction = std::clamp(hp / hp_max, 0.0f, 1.0f);
    target.FillRect(engine::PaintSpace::World, {back.x, back.y, back.width * fraction, back.height},
                    Const::TeamColors[mine ? 0 : 1]);
  }
}
