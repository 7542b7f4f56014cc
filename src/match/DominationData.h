#pragma once
// The territory grid of a match: cell counts, cell size and the origin of
// cell (0, 0). The placement rules fill it in later; until then the grid
// only knows its shape.

#include <cstdint>

#include "foundation/IntFloat.h"
#include "foundation/IntVector2.h"
#include "foundation/rvo/Vector2.h"

class DominationData {
 public:
  IntFloat size_x;
  IntFloat size_y;
  int32_t count_x = 0;
  int32_t count_y = 0;
  int32_t revision = 0;
  // Corner of cell (0, 0): the battlefield is centred on the origin.
  IntFloat field_begin_x;
  IntFloat field_begin_y;

  // Sets the counts, the cell size (field size / counts) and the origin.
  void Setup(int32_t count_x_, int32_t count_y_, RVO::Vector2 field_size);

  bool IsInside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < count_x && y < count_y; }
  IntVector2 MakeCellPos(RVO::Vector2 field_pos) const;
  // The terrain layer of the cell at a field position, 0 outside the grid.
  // The cells and their layers come with the placement rules; until then
  // every cell is on layer 0.
  int32_t getFieldLayer(RVO::Vector2 pos) const {
    (void)pos;
    return 0;
  }
  // The corner of cell (x, y).
  RVO::Vector2 MakeCellPos(int32_t x, int32_t y) const;
};
