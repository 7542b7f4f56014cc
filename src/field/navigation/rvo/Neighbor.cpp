/*
 * Takes neighbour records from a shared cache, fills them for either an agent or an obstacle,
 * compares them by distance and hands them back.
 */
#include "field/navigation/rvo/Neighbor.h"

#include "foundation/ObjectCacheStatic.h"

namespace RVO {

namespace {

// Sets each field anew, so that no old link or target from a record's earlier use carries over.
Neighbor* Take(IntFloat dist) {
  Neighbor* node = ObjectCacheStatic<Neighbor>::Pop();
  node->dist = dist;
  node->agent = nullptr;
  node->obstacle = nullptr;
  node->prev = nullptr;
  node->next = nullptr;
  return node;
}

}  // namespace

Neighbor* Neighbor::Create(IntFloat dist, Agent* agent) {
  Neighbor* node = Take(dist);
  node->agent = agent;
  return node;
}

Neighbor* Neighbor::Create(IntFloat dist, Obstacle* obstacle) {
  Neighbor* node = Take(dist);
  node->obstacle = obstacle;
  return node;
}

int Neighbor::Compare(const Neighbor& node) const {
  if (dist < node.dist) return -1;
  if (dist > node.dist) return 1;
  return 0;
}

void Neighbor::Delete() { ObjectCacheStatic<Neighbor>::Push(this); }

}  // namespace RVO
