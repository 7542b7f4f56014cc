#pragma once
// What the watching side sees of a battle, as its drawing shows it. The
// shown sides are the ones an actor's fog visibility goes by: the player's
// team, and in replays, rookie battles, 3v3-style maps and unfogged matches
// the other team too. The player's own actors always show; any other actor
// shows only while a shown side sees the cell it stands in.
//
// Reads the match fog as it is (never an actor's cached fog answer), so
// asking leaves the match as it was.

#include "foundation/maths/FloatVector.h"

class BaseActor;
class Field;
class MatchFog;
class MatchManager;

class FieldSight {
 public:
  FieldSight(const Field& field, const MatchManager& match);

  // Before the fog's grid is set up everything shows.
  bool fogged() const;
  // Whether a shown side sees cell (x, y) of the fog grid; none outside it.
  bool SeesCell(int x, int y) const;
  bool Shows(const BaseActor& actor) const;
  // A point of the field's own (display) space.
  bool SeesLocal(Vector2f local) const;
  // A point of the world (the field's parent space and above).
  bool SeesWorld(Vector2f world) const;

 private:
  const Field* field_;
  const MatchFog* fog_;
  int first_ = 0;
  int second_ = -1;  // none
};
