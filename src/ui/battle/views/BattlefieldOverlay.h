#pragma once
// What the battle shows over its actors when drawn: a health bar at each
// living actor's status point (hp / hp_max in its team's colour), and the
// fog: opaque black over every cell that no shown side sees (FieldSight.h),
// so nothing drawn below it shows through. An actor in a cell no shown side
// sees gets no bar.
//
// Reads the match, field and fog as they are (nothing that caches, such as
// an actor's own fog answer), so drawing leaves the match as it was.

#include "engine/Color.h"
#include "engine/rendering/OverlayPainter.h"

class Field;
class MatchManager;

class BattlefieldOverlay : public engine::OverlayPainter {
 public:
  static constexpr engine::Color kFog{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color kBarBack{0.0f, 0.0f, 0.0f, 0.7f};
  // World units.
  static constexpr float kBarWidth = 20.0f;
  static constexpr float kBarHeight = 3.0f;

  void Paint(engine::PaintTarget& target) const override;

  // Whether a shown side sees the cell (x, y) of the fog grid.
  static bool CellShown(const MatchManager& match, int x, int y);

 private:
  void PaintFog(engine::PaintTarget& target, const Field& field, const MatchManager& match) const;
  void PaintBars(engine::PaintTarget& target, const Field& field, const MatchManager& match) const;
};
