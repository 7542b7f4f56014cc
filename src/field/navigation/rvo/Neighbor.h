#pragma once
// A neighbour record of one agent for one step: another agent or an obstacle
// edge, with the squared distance that orders it. Records are plain values
// held in their agent's queue, so gathering neighbours takes nothing from a
// pool and allocates nothing.

#include "foundation/IntFloat.h"

namespace RVO {

class Agent;
class Obstacle;

struct Neighbor {
  IntFloat dist;
  Agent* agent = nullptr;
  Obstacle* obstacle = nullptr;
  // The agent's index in the owner's list at the search tree's build, where
  // its line inputs are copied (KdTree::lineInputs_); -1 when it was not
  // reported by the tree.
  int slot = -1;

  static Neighbor Create(IntFloat dist, Agent* agent, int slot = -1) { return Neighbor{dist, agent, nullptr, slot}; }
  static Neighbor Create(IntFloat dist, Obstacle* obstacle) { return Neighbor{dist, nullptr, obstacle, -1}; }

  // -1, 0 or 1 as this distance is below, equal to or above the other's.
  int Compare(const Neighbor& node) const {
    if (dist < node.dist) return -1;
    if (dist > node.dist) return 1;
    return 0;
  }
};

}  // namespace RVO
