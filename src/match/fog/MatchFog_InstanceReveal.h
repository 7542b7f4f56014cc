#pragma once
// A timed reveal not tied to an actor's sight (a spell, a skill, a building
// effect); it is dropped at the first rebuild from its end frame on.

#include <cstdint>

#include "foundation/maths/IntVector4.h"

struct MatchFog_InstanceReveal {
  int32_t id = 0;
  bool check_obstacle_visible = false;
  IntVector4 bound;
  int32_t end_frame = 0;
  // -1 for both teams, else the only team that gains the sight.
  int32_t team_type_filter = -1;
};
