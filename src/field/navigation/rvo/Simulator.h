#pragma once
// One crowd of avoidance agents with the static obstacle polygons they must
// not cross, advanced by one fixed time step per call. The step is
// deterministic: its search tree is built from the agents in the order they
// were added (minus removed ones), every agent chooses from the state the
// build copied, on the calling thread, in fixed point, and removals take
// effect at the start of the next step.

#include <memory>
#include <vector>

#include "field/navigation/rvo/Agent.h"
#include "field/navigation/rvo/KdTree.h"
#include "field/navigation/rvo/Obstacle.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/pools/ObjectCache.h"
#include "foundation/rvo/Vector2.h"

namespace RVO {

class Simulator {
 public:
  Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;
  ~Simulator();

  // Drops every agent, obstacle and the search tree and starts afresh.
  // Agents and edges go back to the shared pools, so pointers to them held
  // elsewhere are dead from here on.
  void Clear();

  void setTimeStep(IntFloat timeStep) { timeStep_ = timeStep; }
  IntFloat getTimeStep() const { return timeStep_; }
  IntFloat getGlobalTime() const { return globalTime_; }
  void setGlobalTime(IntFloat globalTime) { globalTime_ = globalTime; }

  void setAgentDefaults(IntFloat neighborDist, int maxNeighbors, IntFloat timeHorizon, IntFloat timeHorizonObst,
                        IntFloat radius, IntFloat radius_for_obstacle, IntFloat maxSpeed, Vector2 velocity);
  // None until the defaults are set. The caller sets layer, mass, radius and
  // preferred velocity itself.
  Agent* addAgent(Vector2 position);
  Agent* addAgent(IntFloat x, IntFloat y);
  // The agent keeps moving until the next step drops it.
  void removeAgent(Agent* agent);

  // One closed polygon (counter-clockwise: inside on the left of every edge);
  // returns the index of its first edge, or -1 for fewer than two vertices.
  int addObstacle(const std::vector<Vector2>& vertices, int layer_mask);
  void ClearObstacles();
  void processObstacles();

  IntFloat doStep();

  int GetNumWorkers() const { return 0; }
  // The step always runs on the calling thread.
  void SetNumWorkers(int) {}

  // The pool of agents shared by all simulators; its take readies every
  // agent it hands out (Agent::Reset).
  static ObjectCache<Agent>& agent_cache();
  static Agent* TakeAgent();
  static void ReturnAgent(Agent* agent);

  std::vector<Agent*> agents_;
  // Every edge of the current set, polygon after polygon, then split pieces.
  std::vector<Obstacle*> obstacles_;
  std::vector<Agent*> del_agents_;
  std::unique_ptr<KdTree> kdTree_;
  IntFloat timeStep_;
  Agent* defaultAgent_ = nullptr;
  IntFloat globalTime_;

 private:
  void releaseAll();
};

}  // namespace RVO
