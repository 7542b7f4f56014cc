#pragma once
// What one actor reveals: the cell box of its sight (with or without the
// line-of-sight test) and the boxes where its team may place buildings and
// deploy units. A zero box reveals nothing.

#include "foundation/maths/IntVector4.h"

struct MatchFog_Reveal {
  bool check_obstacle_visible = true;
  IntVector4 bound;
  IntVector4 bound_for_build;
  IntVector4 bound_for_unit;
};
