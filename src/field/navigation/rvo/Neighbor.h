#pragma once
// The neighbour records of one agent for one step: another agent or an
// obstacle edge, with the squared distance that orders it. Records are plain
// values held in their agent's queues, so gathering neighbours takes nothing
// from a pool and allocates nothing. The two kinds are apart so that each
// record holds only what its kind needs: the queues are sorted by moving
// records, and every agent's records are read once more to build its lines.

#include "foundation/maths/IntFloat.h"

namespace RVO {

class Agent;
class Obstacle;

struct Neighbor {
  IntFloat dist;
  Agent* agent = nullptr;
  // The agent's index in the owner's list at the search tree's build, where
  // its line inputs are copied (KdTree::lineInputs_); -1 when it was not
  // reported by the tree.
  int slot = -1;

  static Neighbor Create(IntFloat dist, Agent* agent, int slot = -1) { return Neighbor{dist, agent, slot}; }
};

struct ObstacleNeighbor {
  IntFloat dist;
  Obstacle* obstacle = nullptr;

  static ObstacleNeighbor Create(IntFloat dist, Obstacle* obstacle) { return ObstacleNeighbor{dist, obstacle}; }
};

}  // namespace RVO
