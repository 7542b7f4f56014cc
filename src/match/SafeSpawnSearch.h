#pragma once
// The nearest cell around a spawn cell that a scripted or computer player
// may use, shared by the computer opponent and the modes' scripted ones.
// The order and the ties are part of the match: every client, and every
// replay, must pick the same cell.

#include <cstdint>

#include "foundation/IntVector2.h"

// Tries every offset (dx, dy) with dx from -radius to radius and, for each,
// dy from radius down to -radius, (0, 0) aside; an accepted cell strictly
// nearer (dx² + dy²) than the best so far replaces it, so among equally
// near cells the first found stays. False when `accept` takes none.
template <class Accept>
bool FindNearestSpawnCell(IntVector2 cell, int32_t radius, Accept&& accept, IntVector2& found) {
  int32_t best = -1;
  for (int32_t dx = -radius; dx <= radius; ++dx) {
    for (int32_t dy = radius; dy >= -radius; --dy) {
      if (dx == 0 && dy == 0) continue;
      const int32_t d = dx * dx + dy * dy;
      if (best >= 0 && d >= best) continue;
      if (!accept(cell.x + dx, cell.y + dy)) continue;
      best = d;
      found = IntVector2(cell.x + dx, cell.y + dy);
    }
  }
  return best >= 0;
}
