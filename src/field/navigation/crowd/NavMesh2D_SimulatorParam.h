#pragma once
// Defaults every crowd-avoidance agent of a field starts with. A field
// overwrites them from its cell size before handing them to its simulator.

#include "foundation/maths/IntFloat.h"

namespace Pathfind {

class NavMesh2D_SimulatorParam {
 public:
  IntFloat neighborDist = IntFloat(30);     // others within this distance are considered
  int maxNeighbors = 10;                    // most neighbours considered
  IntFloat timeHorizon = IntFloat(50);      // look-ahead towards other agents
  IntFloat timeHorizonObst = IntFloat(10);  // look-ahead towards obstacles
  IntFloat radius = IntFloat(15);           // each agent then sets its own
  IntFloat radius_for_obstacle = IntFloat(10);
  IntFloat maxSpeed = IntFloat(200);
};

}  // namespace Pathfind
