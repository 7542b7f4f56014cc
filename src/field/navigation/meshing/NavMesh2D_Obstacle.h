#pragma once
// The outline of something units walk around: a building, a wall, a tower.

#include <vector>

#include "foundation/rvo/Vector2.h"

class NavMesh2D_Obstacle {
 public:
  int team_type = -1;
  // A team wall blocks open ground and is also walkable wall area of its team.
  bool is_wall = false;
  std::vector<RVO::Vector2> paths;  // closed outline, one corner after another
};
