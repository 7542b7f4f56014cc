#pragma once
// What an agent's avoidance line reads of one neighbour. The search tree
// copies these for every agent in tree order when it is built, so building
// the lines reads one packed record per neighbour instead of the neighbour's
// agent object (which sits anywhere on the heap). Nothing of them changes
// between the build and the last agent's new velocity of a step.

#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

namespace RVO {

struct AgentLineInput {
  Vector2 position;
  Vector2 velocity;
  IntFloat radius;
  int mass = 1;
};

}  // namespace RVO
