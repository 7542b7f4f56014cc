#pragma once
// The nearest cell round a wanted one where a card may stand: the search the
// computer player and the scripted opponents of the modes share. Its order
// decides ties, and every client must pick the same cell, so it is fixed:
// the wanted cell first, then offsets dx from -size to size, for each dy
// from size down to -size, keeping the first cell of the smallest squared
// distance.

#include <cstdint>
#include <limits>

#include "foundation/IntVector2.h"
#include "foundation/rvo/Vector2.h"
#include "match/DominationData.h"

// `can_spawn(type, x, y)` tests a cell; `snap(type, cell)` gives the field
// position of a thing of that type anchored there. A building's position is
// snapped even when the wanted cell is taken as it is; a unit's is left.
template <class CanSpawn, class Snap>
bool SnapToSafeCell(const DominationData& domination, int32_t size, int32_t type, IntVector2& cell,
                    RVO::Vector2& field_pos, CanSpawn&& can_spawn, Snap&& snap) {
  if (type != 0) field_pos = snap(type, cell);
  if (domination.IsInside(cell.x, cell.y) && can_spawn(type, cell.x, cell.y)) return true;
  float best = std::numeric_limits<float>::max();
  IntVector2 found;
  bool any = false;
  for (int32_t dx = -size; dx <= size; ++dx) {
    for (int32_t dy = size; dy >= -size; --dy) {
      if (dx == 0 && dy == 0) continue;
      const float d = static_cast<float>(dx * dx + dy * dy);
      // Only a strictly nearer cell is tested at all: the test is the cost.
      if (!(d < best)) continue;
      if (!can_spawn(type, cell.x + dx, cell.y + dy)) continue;
      best = d;
      found = IntVector2(cell.x + dx, cell.y + dy);
      any = true;
    }
  }
  if (!any) return false;
  cell = found;
  field_pos = snap(type, cell);
  return true;
}
