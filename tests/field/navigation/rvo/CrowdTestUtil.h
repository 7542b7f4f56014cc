#pragma once
// Small builders shared by the crowd tests.

#include <vector>

#include "field/navigation/rvo/Simulator.h"

namespace rvo_test {

inline IntFloat F(double v) { return IntFloat(v); }
inline RVO::Vector2 V(double x, double y) { return RVO::Vector2(IntFloat(x), IntFloat(y)); }

// Step 0.1, neighbour distance 15, 10 neighbours, horizons 10 and 10,
// radius 1 against agents and obstacles, top speed 2.
inline void SetDefaults(RVO::Simulator& sim, int maxNeighbors = 10) {
  sim.setTimeStep(F(0.1));
  sim.setAgentDefaults(F(15), maxNeighbors, F(10), F(10), F(1), F(1), F(2), RVO::Vector2::zero);
}

inline RVO::Agent* Add(RVO::Simulator& sim, RVO::Vector2 position, RVO::Vector2 velocity = RVO::Vector2::zero) {
  RVO::Agent* agent = sim.addAgent(position);
  agent->velocity_ = velocity;
  agent->prefVelocity_ = velocity;
  return agent;
}

// The first half of a step: every agent chooses its new velocity; nobody moves.
inline void Plan(RVO::Simulator& sim) {
  sim.kdTree_->buildAgentTree();
  for (RVO::Agent* agent : sim.agents_) {
    agent->computeNeighbors();
    agent->computeNewVelocity();
  }
}

inline std::vector<IntFloat> NeighborDistances(const RVO::NeighborQueue& queue) {
  std::vector<IntFloat> out;
  for (const RVO::Neighbor& n : queue) out.push_back(n.dist);
  return out;
}

inline std::vector<RVO::Agent*> NeighborAgents(const RVO::NeighborQueue& queue) {
  std::vector<RVO::Agent*> out;
  for (const RVO::Neighbor& n : queue) out.push_back(n.agent);
  return out;
}

}  // namespace rvo_test
