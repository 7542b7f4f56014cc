#pragma once
// The nearest cell round a wanted one where a card may stand: the search the
// computer player and the scripted opponents of the modes share. Its order
// decides ties, and every client, and every replay, must pick the same cell,
// so it is fixed: offsets dx from -radius to radius, for each dy from radius
// down to -radius, keeping the first cell of the smallest squared distance.

#include <cstdint>

#include "foundation/maths/IntVector2.h"
#include "foundation/rvo/Vector2.h"
#include "match/territory/DominationData.h"

// Tries every offset (dx, dy) round `cell`, (0, 0) aside; an accepted cell
// strictly nearer (dx² + dy²) than the best so far replaces it, so among
// equally near cells the first found stays. False when `accept` takes none.
template <class Accept>
bool FindNearestSpawnCell(IntVector2 cell, int32_t radius, Accept&& accept, IntVector2& found) {
  int32_t best = -1;
  for (int32_t dx = -radius; dx <= radius; ++dx) {
    for (int32_t dy = radius; dy >= -radius; --dy) {
      if (dx == 0 && dy == 0) continue;
      const int32_t d = dx * dx + dy * dy;
      // Only a strictly nearer cell is tested at all: the test is the cost.
      if (best >= 0 && d >= best) continue;
      if (!accept(cell.x + dx, cell.y + dy)) continue;
      best = d;
      found = IntVector2(cell.x + dx, cell.y + dy);
    }
  }
  return best >= 0;
}

// The wanted cell itself when it is inside the field and free, else the
// nearest free one. `can_spawn(type, x, y)` tests a cell; `snap(type, cell)`
// gives the field position of a thing of that type anchored there. A
// building's position is snapped even when the wanted cell is taken as it
// is; a unit's is left.
template <class CanSpawn, class Snap>
bool SnapToSafeCell(const DominationData& domination, int32_t size, int32_t type, IntVector2& cell,
                    RVO::Vector2& field_pos, CanSpawn&& can_spawn, Snap&& snap) {
  if (type != 0) field_pos = snap(type, cell);
  if (domination.IsInside(cell.x, cell.y) && can_spawn(type, cell.x, cell.y)) return true;
  IntVector2 found;
  if (!FindNearestSpawnCell(cell, size, [&](int32_t x, int32_t y) { return can_spawn(type, x, y); }, found)) {
    return false;
  }
  cell = found;
  field_pos = snap(type, cell);
  return true;
}
