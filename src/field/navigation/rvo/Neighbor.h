#pragma once
// A neighbour record of one agent for one step: another agent or an obstacle
// edge, with the squared distance that orders it. Records come from the
// process-wide pool of their type; the queue that drops or clears one returns
// it there through `Delete`.

#include "foundation/IntFloat.h"
#include "foundation/PriorityQueue.h"

namespace RVO {

class Agent;
class Obstacle;

class Neighbor : public PriorityQueueNode<Neighbor> {
 public:
  IntFloat dist;
  Agent* agent = nullptr;
  Obstacle* obstacle = nullptr;

  static Neighbor* Create(IntFloat dist, Agent* agent);
  static Neighbor* Create(IntFloat dist, Obstacle* obstacle);

  int Compare(const Neighbor& node) const override;
  void Delete() override;
};

}  // namespace RVO
