#pragma once
// Position searches the mine and camp tactics share.

#include <vector>

#include "foundation/maths/IntVector2.h"

class MatchBrain_AI;

namespace AITacticSearch {

// The position of greatest y that `accept` takes, the first of equals.
// Only a y above 0 counts, so a position on the field's first row is never
// chosen. False when none qualifies.
template <class Accept>
bool GreatestY(const std::vector<IntVector2>& positions, IntVector2& found, Accept accept) {
  int32_t best_y = 0;
  bool any = false;
  for (IntVector2 p : positions) {
    if (p.y <= best_y || !accept(p)) continue;
    best_y = p.y;
    found = p;
    any = true;
  }
  return any;
}

// An armed enemy (attack power above 0) stands within 15 cells of the
// actors' grid (BaseActor::InCircle) of the territory cell's centre: an
// opponent or a neutral, pickable, air or ground.
bool ArmedEnemyNear(MatchBrain_AI& owner, IntVector2 cell);

}  // namespace AITacticSearch
