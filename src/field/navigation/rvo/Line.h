#pragma once
// A half-plane constraint on an agent's next velocity: the allowed velocities
// lie to the left of the directed line through `point` along `direction`.

#include "foundation/rvo/Vector2.h"

namespace RVO {

class Agent;

struct Line {
  // The neighbour an agent constraint was built for (inspection only; no
  // computation reads it); none for obstacle constraints.
  Agent* agent = nullptr;
  Vector2 direction;
  Vector2 point;
};

}  // namespace RVO
