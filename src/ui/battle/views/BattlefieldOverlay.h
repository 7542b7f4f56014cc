#pragma once
// What the battle shows over its actors when drawn, bottom to top:
//   - the fight: each spell's area as a ring of its real range while it
//     acts, filled translucent when it strikes, each shot as a large dot with a short trail, a
//     flash where a hit lands, a cross where an actor died, and a ring round
//     each actor whose card was just played (while it deploys);
//   - the other sides' actors: an outline per kind (MarkKind) in their
//     team's colour, sized by the actor's radius, a short label from its
//     name (left out where it would run into a label painted before it), and a health bar at its status point (hp / hp_max);
//   - the fog: opaque black over every cell that no shown side sees
//     (FieldSight.h), so nothing drawn below it shows through;
//   - the player's own actors, marked as above.
// An actor or effect in a cell no shown side sees gets none of it. Bars of
// stacked actors are moved up until they cover no bar drawn before them.
//
// Reads the match, field and fog as they are (nothing that caches, such as
// an actor's own fog answer), so drawing leaves the match as it was. Once
// warm it allocates nothing.

#include <vector>

#include "engine/Color.h"
#include "engine/rendering/OverlayPainter.h"
#include "engine/ui/Rect.h"

class BaseActor;
class Field;
class FieldPen;
class FieldSight;
class MatchManager;

class BattlefieldOverlay : public engine::OverlayPainter {
 public:
  static constexpr engine::Color kFog{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color kBarBack{0.0f, 0.0f, 0.0f, 0.7f};
  static constexpr engine::Color kShot{1.0f, 0.92f, 0.3f, 1.0f};
  static constexpr engine::Color kFlash{1.0f, 1.0f, 0.85f, 1.0f};
  static constexpr engine::Color kDeath{0.85f, 0.1f, 0.1f, 1.0f};
  static constexpr engine::Color kPlayedRing{1.0f, 1.0f, 1.0f, 0.9f};
  // The alpha of a spell's area.
  static constexpr float kAreaAlpha = 0.28f;
  // World units.
  static constexpr float kBarWidth = 20.0f;
  static constexpr float kBarHeight = 3.0f;
  // Field units.
  static constexpr float kShotHalf = 3.5f;
  static constexpr float kTrailLength = 18.0f;
  static constexpr float kFlashRadius = 9.0f;
  static constexpr float kDeathRadius = 7.0f;
  // Screen pixels.
  static constexpr int kLabelSize = 26;

  void Paint(engine::PaintTarget& target) const override;

  // Whether a shown side sees the cell (x, y) of the fog grid.
  static bool CellShown(const MatchManager& match, int x, int y);
  // Bars, outlines and labels: the player's side in the first team colour,
  // the others in the second.
  static engine::Color TeamColor(const BaseActor& actor);

 private:
  void PaintFog(engine::PaintTarget& target, const Field& field, const MatchManager& match) const;
  // The actors of one side (the player's or the others'): marks and bars.
  void PaintActors(const FieldPen& pen, const Field& field, const FieldSight& sight, bool mine) const;
  void PaintMark(const FieldPen& pen, const BaseActor& actor) const;
  // Whether a label of `letters` at `world` meets none painted this frame;
  // if so, its place is kept.
  bool RoomForLabel(Vector2f world, size_t letters) const;
  void PaintBar(const FieldPen& pen, const BaseActor& actor) const;
  static bool HudBarsShown();
  void PaintFight(const FieldPen& pen, const Field& field, const FieldSight& sight) const;
  void PaintSpellArea(const FieldPen& pen, const BaseActor& spell) const;
  void PaintEffects(const FieldPen& pen, const Field& field, const FieldSight& sight) const;

  // The bars placed this frame, in the world (kept for their room).
  mutable std::vector<engine::Rect> bars_;
  // The labels placed this frame, on the screen.
  mutable std::vector<engine::Rect> labels_;
};
