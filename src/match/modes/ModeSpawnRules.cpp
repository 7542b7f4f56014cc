/*
 * Tests whether the territory accepts a unit or building at a cell, and searches for a nearby cell
 * that passes. The test visits the cells the type occupies and needs all of them to accept it; the
 * search applies that same test to its candidates.
 */
#include "match/modes/ModeSpawnRules.h"

#include "match/territory/DominationCell.h"
#include "match/territory/DominationData.h"
#include "match/territory/SafeSpawnSearch.h"
#include "refdata/constants/Const.h"

namespace ModeSpawnRules {

bool CanSpawn(const DominationData& domination, int32_t team, int32_t type, int32_t x, int32_t y, bool is_air_unit) {
  bool ok = true;
  int32_t mine_field = -1;
  DominationData::IterateOccupy(team, type, x, y, [&](int32_t px, int32_t py) {
    // The visit goes on after a failure, so later cells are skipped here to keep them from setting
    // ok back to true.
    if (!ok) return;
    const DominationCell* cell = domination.IsInside(px, py) ? domination.GetCell(px, py) : nullptr;
    if (cell == nullptr) {
      ok = false;
      return;
    }
    if (type == 0) {
      ok = cell->CanSpawnCharacter(is_air_unit);
      return;
    }
    // For a wall at x = 10, columns 8 and 12 weigh 1 and the others 2; other building types weigh
    // 2 throughout.
    const int32_t weight = type == Const::DominationType_Wall && (px - x == 2 || px - x == -2) ? 1 : 2;
    ok = cell->CanBuild(team, type, weight, mine_field);
    // All of a mine lies in the mine field of its first cell.
    if (ok && type == Const::DominationType_Mine && mine_field == -1) mine_field = cell->mine_field_index;
  });
  return ok;
}

bool SnapToSafeDomination(const DominationData& domination, int32_t team, int32_t type, bool is_air_unit,
                          IntVector2& cell, RVO::Vector2& field_pos) {
  return SnapToSafeCell(
      domination, snap_to_safe_size, type, cell, field_pos,
      [&](int32_t t, int32_t x, int32_t y) { return CanSpawn(domination, team, t, x, y, is_air_unit); },
      [&](int32_t t, IntVector2 c) { return domination.MakeCellPosSnap(t, c); });
}

}  // namespace ModeSpawnRules
