#pragma once
// One cell of the territory grid: which team's building stands on it and
// how heavily, what kind of building it was, whether it lies in a mine
// field, its terrain layer and slope, and whether units may walk and
// buildings be built there.

#include <cstdint>

#include "foundation/maths/IntVector2.h"
#include "foundation/rvo/Vector2.h"

class DominationCell {
 public:
  IntVector2 pos;
  RVO::Vector2 field_pos;
  // -1: no building on the cell.
  int32_t team_type = -1;
  // 2 for a building cell, 1 for each end cell of a wall, summed over
  // overlapping footprints.
  int32_t weight = 0;
  int32_t dominate_type = 0;
  // Key of the mine whose field covers the cell; 0 for none.
  int32_t mine_field_index = 0;
  bool is_enchaned_mine_field = false;
  int32_t layer = 0;
  int32_t layer2 = 0;
  bool incline = false;
  bool can_step = true;
  bool can_construct = true;

  DominationCell() = default;
  DominationCell(IntVector2 pos_, RVO::Vector2 field_pos_) : pos(pos_), field_pos(field_pos_) {}

  // Occupies the cell for a team; a cell of the other team passes to the
  // new one with the summed weight (logged: placement checks refuse that).
  void Set(int32_t team, int32_t type, int32_t w);
  void Clear(int32_t w);
  bool CanSpawnCharacter(bool air_unit) const { return air_unit || (can_step && weight == 0); }
  // Whether this cell may take a footprint cell of weight w of that type;
  // mi is the mine field the other cells of a mine lie in (-1: not known yet).
  bool CanBuild(int32_t team, int32_t type, int32_t w, int32_t mi) const;
};
