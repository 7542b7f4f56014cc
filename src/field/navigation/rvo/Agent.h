#pragma once
// One moving body of a crowd. Each step it gathers its nearest agents and
// obstacle edges, turns each into a half-plane constraint on its next
// velocity (reciprocal velocity obstacles cut off at a time horizon, each
// side taking half of the avoidance) and picks the velocity nearest its
// preferred one that meets them all and the speed limit.
//
// Everything is fixed point, so all clients compute the same positions; the
// only floating-point step is the square root of RVOMath. Mass decides who
// gives way: an agent builds constraints only against neighbours at least as
// heavy as itself.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "field/navigation/rvo/AgentLineInput.h"
#include "field/navigation/rvo/Line.h"
#include "field/navigation/rvo/NeighborQueue.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

namespace RVO {

class Obstacle;
class Simulator;

class Agent final {
 public:
  // What the step reads and writes of every agent, packed at the front so
  // that the tree build, the velocity choice and the move each touch one or
  // two cache lines of an agent instead of five (a crowd of thousands does
  // not stay in the cache between those passes). The first line holds what
  // the build reads and what the owner sets and reads back around a step
  // (the preferred velocity in, the position out), so those passes over the
  // crowd touch one line of each agent.
  alignas(64) Vector2 position_;
  Vector2 velocity_;
  Vector2 prefVelocity_;
  IntFloat radius_;
  int mass_ = 1;
  bool disable_agent_collision = false;
  Vector2 newVelocity_;
  IntFloat maxSpeed_;
  IntFloat neighborDist_;
  IntFloat radius_for_obstacle_;
  IntFloat timeHorizon_;
  IntFloat timeHorizonObst_;
  int maxNeighbors_ = 0;
  // This agent's index in the owner's list at the last build of its search
  // tree, if it was there (a hint: KdTree::listIndexOf checks it).
  int tree_slot_ = -1;
  // The range (raw, squared) its next neighbour walk tries first, from its
  // last one; 0: no walk yet, -1: none (KdTree::computeAgentNeighbors). It
  // decides how long the walk takes, never what it finds.
  int64_t neighbor_guess_ = 0;
  Simulator* owner_ = nullptr;
  int layer_mask = 3;
  int agent_id = 0;

  NeighborQueue agentNeighbors_;
  ObstacleNeighborQueue obstacleNeighbors_;
  // Obstacle lines first, then agent lines.
  std::vector<Line> orcaLines_;

  Agent() = default;
  Agent(const Agent&) = delete;
  Agent& operator=(const Agent&) = delete;

  // Agents made on the heap lie side by side in blocks of their own, not
  // among the other objects of their actors: a crowd step walks every
  // agent, and a large crowd then reads a few hundred kilobytes instead of
  // lines spread over the whole heap. Where an agent lies decides nothing.
  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;

  // Readies a pooled agent for a new life (see the definition for what it keeps).
  void Reset();

  // Room for every neighbour and line a step can produce with this many
  // obstacle edges (each is a neighbour and a line at most) and the agent's
  // neighbour bound, so no step grows them. Kept through Reset.
  void ReserveFor(size_t obstacle_edges);

  // The agent lines of the last velocity choice: the tail of orcaLines_
  // after the obstacle lines (a view, not a copy).
  std::span<const Line> agentLines() const {
    return std::span<const Line>(orcaLines_).subspan(static_cast<size_t>(numObstLines_));
  }

  void computeNeighbors();
  void insertObstacleNeighbor(Obstacle* obstacle, IntFloat rangeSq);
  void computeNewVelocity();
  void update();

  static bool linearProgram1(const std::vector<Line>& lines, int lineNo, IntFloat radius, Vector2 optVelocity,
                             bool directionOpt, Vector2& result);
  static int linearProgram2(const std::vector<Line>& lines, IntFloat radius, Vector2 optVelocity, bool directionOpt,
                            Vector2& result);
  static void linearProgram3(const std::vector<Line>& lines, int numObstLines, int beginLine, IntFloat radius,
                             Vector2& result);

  // True when v lies on the forbidden (right) side of l.
  static bool CheckConstraint(const Line& l, Vector2 v);
  // True when the obstacle vertex at relativePosition is already behind
  // orca_line, padded by check_radius; both scalars are raw values.
  static bool CheckAlreadyCovered(int64_t invTimeHorizonObst, int64_t check_radius, Vector2 relativePosition,
                                  const Line& orca_line);
  // Leg directions of an agent's velocity obstacle; every argument but rp is
  // a raw value, and each component is one 64-bit product sum divided once.
  static Vector2 projectOnLegLeft(Vector2 rp, int64_t leg, int64_t combinedRadius, int64_t distSq);
  static Vector2 projectOnLegRight(Vector2 rp, int64_t leg, int64_t combinedRadius, int64_t distSq);

  // Scratch lines of linearProgram3, shared by every agent of every
  // simulator: two steps may never run at the same time.
  static std::vector<Line> projLines;

 private:
  // How many of orcaLines_ are obstacle lines.
  int numObstLines_ = 0;

  void addObstacleLine(const Obstacle* obstacle1, IntFloat invTimeHorizonObst);
  void addAgentLine(Agent* other, const AgentLineInput& in, IntFloat invTimeHorizon, IntFloat invTimeStep);
};

}  // namespace RVO
