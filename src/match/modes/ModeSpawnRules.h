#pragma once
// Where a scripted opponent may place a card: the territory alone decides
// (no fog, unlike the computer player's test), so the opponent's waves land
// alike whatever its side has seen.

#include <cstdint>

#include "foundation/maths/IntVector2.h"
#include "foundation/rvo/Vector2.h"

class DominationData;

namespace ModeSpawnRules {

// The half-width of the cell search.
inline constexpr int32_t snap_to_safe_size = 10;

// Every cell a thing of that territory type (0 a unit) covers at (x, y)
// is on the grid and takes it: a unit where a character may spawn, a
// building where `team` may build (a wall's outer columns weigh 1, a mine
// lies in one mine field).
bool CanSpawn(const DominationData& domination, int32_t team, int32_t type, int32_t x, int32_t y, bool is_air_unit);

// The cell itself when it takes the thing, else the nearest one within the
// search square (the shared search's order and ties); `field_pos` becomes
// its snapped position. False when there is none.
bool SnapToSafeDomination(const DominationData& domination, int32_t team, int32_t type, bool is_air_unit,
                          IntVector2& cell, RVO::Vector2& field_pos);

}  // namespace ModeSpawnRules
