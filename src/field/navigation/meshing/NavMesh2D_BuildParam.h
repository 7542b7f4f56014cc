#pragma once
// What a field tells the mesh builder about its grid and margins.

#include "foundation/rvo/Vector2.h"

class NavMesh2D_BuildParam {
 public:
  int field_corner_offset = 1;  // half width of the strips along the field's edges
  int obstacle_offset = 10;     // margin every obstacle and strip is grown by
  RVO::Vector2 field_begin;     // lower left corner of the grid
  RVO::Vector2 grid_size;       // one cell
  int grid_count_x = 0;
  int grid_count_y = 0;
};
