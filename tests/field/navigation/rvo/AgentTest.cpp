#include "field/navigation/rvo/Agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "field/navigation/rvo/CrowdTestUtil.h"
#include "field/navigation/rvo/Simulator.h"
#include "foundation/rvo/RVOMath.h"

namespace RVO {
namespace {

using rvo_test::Add;
using rvo_test::F;
using rvo_test::Plan;
using rvo_test::V;

struct PairCase {
  const char* name;
  int mass_a;
  int mass_b;
  bool disable_a;
  bool disable_b;
  size_t lines_a;
  size_t lines_b;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class RvoHeadOnPair : public ::testing::TestWithParam<PairCase> {};

// Two agents walking straight at each other, ten units apart.
TEST_P(RvoHeadOnPair, MassAndCollisionFlagsDecideWhoGivesWay) {
  const PairCase& c = GetParam();
  Simulator sim;
  rvo_test::SetDefaults(sim);
  Agent* a = Add(sim, V(-5, 0), V(1, 0));
  Agent* b = Add(sim, V(5, 0), V(-1, 0));
  a->mass_ = c.mass_a;
  b->mass_ = c.mass_b;
  a->disable_agent_collision = c.disable_a;
  b->disable_agent_collision = c.disable_b;
  Plan(sim);

  ASSERT_EQ(a->orcaLines_.size(), c.lines_a);
  ASSERT_EQ(b->orcaLines_.size(), c.lines_b);
  EXPECT_EQ(a->agentLines().size(), c.lines_a);
  // An agent without a constraint keeps its preferred velocity.
  if (c.lines_a == 0) {
    EXPECT_EQ(a->newVelocity_, a->prefVelocity_);
  }
  if (c.lines_b == 0) {
    EXPECT_EQ(b->newVelocity_, b->prefVelocity_);
  }
  if (c.lines_a == 1) {
    EXPECT_EQ(a->orcaLines_[0].agent, b);
    EXPECT_NE(a->newVelocity_, a->prefVelocity_);
  }
  if (c.lines_a == 1 && c.lines_b == 1) {
    // Equal shares: the two constraints mirror each other exactly.
    EXPECT_EQ(a->orcaLines_[0].point, -b->orcaLines_[0].point);
    EXPECT_EQ(a->orcaLines_[0].direction, -b->orcaLines_[0].direction);
    EXPECT_EQ(a->newVelocity_, -b->newVelocity_);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RvoHeadOnPair,
                         ::testing::Values(PairCase{"EqualMasses", 1, 1, false, false, 1, 1},
                                           PairCase{"HeavierWalksOn", 2, 1, false, false, 0, 1},
                                           PairCase{"LighterGivesWay", 1, 2, false, false, 1, 0},
                                           PairCase{"OwnFlagHidesBoth", 1, 1, true, false, 0, 0},
                                           PairCase{"OtherFlagHidesBoth", 1, 1, false, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RvoAgentTest, OverlappingAgentsSeparateWithinOneTimeStep) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  Agent* a = Add(sim, V(0, 0));
  Agent* b = Add(sim, V(1, 0));
  Plan(sim);
  // w = -(1/0.1) × (1, 0): the cut-off circle has radius 2 × 10, not 2 / 10.
  ASSERT_EQ(a->orcaLines_.size(), 1u);
  EXPECT_EQ(a->orcaLines_[0].point, V(-5, 0));
  EXPECT_EQ(a->orcaLines_[0].direction, V(0, 1));
  ASSERT_EQ(b->orcaLines_.size(), 1u);
  EXPECT_EQ(b->orcaLines_[0].point, V(5, 0));
  // Out of reach at top speed 2: the relaxed program flees at full speed.
  EXPECT_EQ(a->newVelocity_, V(-2, 0));
}

TEST(RvoAgentTest, PreferredVelocityBeyondTheSpeedLimitIsShortenedToIt) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  Agent* a = Add(sim, V(0, 0));
  a->prefVelocity_ = V(3, 4);
  Plan(sim);
  EXPECT_EQ(a->newVelocity_, V(1.2, 1.6));
}

// Probe at the origin, twelve others at distances 1 … 12 in the given list order.
class RvoNeighborCap : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(RvoNeighborCap, KeepsExactlyTheTenNearestInAscendingOrder) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  Agent* probe = Add(sim, V(0, 0));
  for (int k : GetParam()) {
    // Alternate directions so the tree has to split the candidates.
    const double sign = k % 2 == 0 ? 1.0 : -1.0;
    Add(sim, k % 3 == 0 ? V(sign * k, 0) : V(0, sign * k));
  }
  Plan(sim);
  std::vector<IntFloat> expected;
  for (int k = 1; k <= 10; ++k) expected.push_back(F(k * k));
  EXPECT_EQ(rvo_test::NeighborDistances(probe->agentNeighbors_), expected);
  EXPECT_EQ(probe->agentNeighbors_.Count(), 10);
}

INSTANTIATE_TEST_SUITE_P(ListOrders, RvoNeighborCap,
                         ::testing::Values(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                           std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                           std::vector<int>{7, 12, 1, 9, 3, 11, 5, 2, 10, 4, 8, 6}));

TEST(RvoAgentTest, NoNeighborCapMeansNoAgentConstraints) {
  Simulator sim;
  rvo_test::SetDefaults(sim, 0);
  Agent* a = Add(sim, V(-5, 0), V(1, 0));
  Add(sim, V(5, 0), V(-1, 0));
  Plan(sim);
  EXPECT_EQ(a->agentNeighbors_.Count(), 0);
  EXPECT_TRUE(a->orcaLines_.empty());
  EXPECT_EQ(a->newVelocity_, V(1, 0));
}

TEST(RvoAgentTest, EqualDistancesKeepTheOrderTheTreeReported) {
  Simulator sim;
  rvo_test::SetDefaults(sim, 3);
  Agent* probe = Add(sim, V(0, 0));
  Agent* east = Add(sim, V(2, 0));
  Agent* north = Add(sim, V(0, 2));
  Agent* west = Add(sim, V(-2, 0));
  Add(sim, V(0, -2));  // south, reported last
  Plan(sim);
  // One leaf: reported in list order; the fourth at the same distance is not
  // nearer than the farthest kept, so it stays out.
  EXPECT_EQ(rvo_test::NeighborAgents(probe->agentNeighbors_), (std::vector<Agent*>{east, north, west}));
}

TEST(RvoAgentTest, AnObstacleBehindAnEarlierObstacleLineAddsNone) {
  auto lines = [](std::vector<std::vector<Vector2>> walls) {
    Simulator sim;
    rvo_test::SetDefaults(sim);
    for (const auto& wall : walls) sim.addObstacle(wall, 3);
    sim.processObstacles();
    Agent* a = Add(sim, V(0, 0));
    a->prefVelocity_ = V(0, 1);
    Plan(sim);
    EXPECT_EQ(a->obstacleNeighbors_.Count(), static_cast<int>(walls.size()));
    return a->orcaLines_;
  };
  const std::vector<Vector2> near{V(-1, 2), V(1, 2)};
  const std::vector<Vector2> far{V(-1, 4), V(1, 4)};
  const std::vector<Line> nearOnly = lines({near});
  const std::vector<Line> both = lines({near, far});
  ASSERT_EQ(nearOnly.size(), 1u);
  ASSERT_EQ(both.size(), 1u);
  EXPECT_EQ(both[0].point, nearOnly[0].point);
  EXPECT_EQ(both[0].direction, nearOnly[0].direction);
  EXPECT_EQ(lines({far}).size(), 1u);
}

TEST(RvoAgentTest, DisabledAgentCollisionStillMeetsObstacles) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  sim.addObstacle({V(-1, 2), V(1, 2)}, 3);
  sim.processObstacles();
  Agent* a = Add(sim, V(0, 0), V(0, 1));
  Add(sim, V(0, -2), V(0, 1));
  a->disable_agent_collision = true;
  Plan(sim);
  EXPECT_EQ(a->agentNeighbors_.Count(), 0);
  EXPECT_EQ(a->obstacleNeighbors_.Count(), 1);
  EXPECT_EQ(a->orcaLines_.size(), 1u);
}

// Minimum distance from p to the square [0,10]², 0 inside.
double DistanceToSquare(Vector2 p) {
  const double x = static_cast<double>(p.x);
  const double y = static_cast<double>(p.y);
  const double dx = std::max({0.0 - x, 0.0, x - 10.0});
  const double dy = std::max({0.0 - y, 0.0, y - 10.0});
  return std::sqrt(dx * dx + dy * dy);
}

struct ApproachCase {
  const char* name;
  Vector2 start;
  Vector2 goal;
  bool reaches_goal;  // head-on or dead centre, an agent stalls at the obstacle
};
void PrintTo(const ApproachCase& c, std::ostream* os) { *os << c.name; }

class RvoObstacleApproach : public ::testing::TestWithParam<ApproachCase> {};

// An agent heading through a square keeps its body outside it: edges, convex
// corners and the way round them.
TEST_P(RvoObstacleApproach, NeverEntersTheSquare) {
  const ApproachCase& c = GetParam();
  Simulator sim;
  rvo_test::SetDefaults(sim);
  sim.addObstacle({V(0, 0), V(10, 0), V(10, 10), V(0, 10)}, 3);
  sim.processObstacles();
  Agent* a = Add(sim, c.start);
  double closest = 1e9;
  for (int step = 0; step < 400; ++step) {
    Vector2 toGoal = c.goal - a->position_;
    a->prefVelocity_ = RVOMath::absSq(toGoal) > F(4) ? RVOMath::new_length(toGoal, F(2)) : toGoal;
    sim.doStep();
    closest = std::min(closest, DistanceToSquare(a->position_));
  }
  EXPECT_GT(closest, 1.0 - 0.05);
  if (c.reaches_goal) {
    EXPECT_LT(static_cast<double>(RVOMath::abs(c.goal - a->position_)), 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, RvoObstacleApproach,
                         ::testing::Values(ApproachCase{"HeadOnIntoAnEdge", V(5, -8), V(5, 20), false},
                                           ApproachCase{"AtACorner", V(-8, -8), V(20, 20), false},
                                           ApproachCase{"SlidesRoundACorner", V(-5, -5), V(15, 5), true},
                                           ApproachCase{"Grazing", V(-8, -0.5), V(20, -0.5), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A light agent at the bottom of a pocket, a heavy one walking in on top of
// it: the light one has nowhere to go, and the relaxed program gives up the
// agent constraint, never the walls.
TEST(RvoAgentTest, WhenCorneredTheWallsStayHardAndTheAgentConstraintGives) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  // A cup, counter-clockwise; its hollow is x in [-2, 2], y in [0, 6].
  sim.addObstacle({V(-10, -2), V(10, -2), V(10, 6), V(2, 6), V(2, 0), V(-2, 0), V(-2, 6), V(-10, 6)}, 3);
  sim.processObstacles();
  Agent* light = Add(sim, V(0, 1.5));
  Agent* heavy = Add(sim, V(0, 12));
  heavy->mass_ = 2;
  double lowest = 1e9;
  double closestPair = 1e9;
  // The heavy one slows near the walls, so give it a minute of game time.
  for (int step = 0; step < 600; ++step) {
    light->prefVelocity_ = Vector2::zero;
    heavy->prefVelocity_ = V(0, -2);
    sim.doStep();
    const double x = static_cast<double>(light->position_.x);
    const double y = static_cast<double>(light->position_.y);
    lowest = std::min({lowest, y, x + 2, 2 - x});
    closestPair = std::min(closestPair, static_cast<double>(RVOMath::abs(light->position_ - heavy->position_)));
  }
  EXPECT_GT(lowest, 1.0 - 0.05);  // clear of the floor and both sides
  EXPECT_LT(closestPair, 1.5);    // while the heavy one pressed deep into it
}

TEST(RvoAgentTest, CheckConstraintAndLegsUseTheirOwnTruncation) {
  // The allowed side is the left of the directed line.
  const Line up{nullptr, V(0, 1), V(0, 0)};
  EXPECT_FALSE(Agent::CheckConstraint(up, V(-1, 0)));
  EXPECT_TRUE(Agent::CheckConstraint(up, V(1, 0)));
  EXPECT_FALSE(Agent::CheckConstraint(up, V(0, 5)));
  // Legs of a disc of radius 3 seen from 5 away along x: leg length 4.
  const Vector2 rp = V(5, 0);
  EXPECT_EQ(Agent::projectOnLegLeft(rp, 40000, 30000, 250000), V(0.8, 0.6));
  EXPECT_EQ(Agent::projectOnLegRight(rp, 40000, 30000, 250000), V(-0.8, 0.6));
  // One division per component keeps what two truncations would lose.
  EXPECT_EQ(Agent::projectOnLegLeft(V(0.0003, 0.0003), 3, 3, 1), V(0, 0.0018));
}

// The constraint test compares the two products before their truncation;
// it must agree with the truncated form also where the products wrap.
TEST(RvoAgentTest, CheckConstraintAgreesWithTheTruncatedProducts) {
  auto raw = [](int64_t v) { return IntFloat::makeNew(v); };
  const std::vector<int64_t> wide = {-3037000500, 3037000500, int64_t{1} << 40, -(int64_t{1} << 41),
                                     INT64_MAX / 3, INT64_MIN + 1, 7, -10000};
  const Vector2 v(raw(3), raw(-5));
  for (int64_t dx : wide) {
    for (int64_t dy : wide) {
      for (int64_t px : wide) {
        for (int64_t py : wide) {
          const Line l{nullptr, Vector2(raw(dx), raw(dy)), Vector2(raw(px), raw(py))};
          const bool truncated = l.direction.y * (l.point.x - v.x) - l.direction.x * (l.point.y - v.y) < IntFloat::zero;
          EXPECT_EQ(Agent::CheckConstraint(l, v), truncated) << dx << " " << dy << " " << px << " " << py;
        }
      }
    }
  }
}

// Two agents with their own horizons closing on each other beside a wall:
// the lines and velocity each chooses are its own, whichever agent went
// before it in the list (an inverse kept from the other's horizon would
// show here).
TEST(RvoAgentTest, HorizonsOfOtherAgentsDoNotReachAnAgentsLines) {
  struct Chosen {
    std::vector<Line> lines;
    Vector2 velocity;
  };
  auto run = [](bool slowFirst) {
    Simulator sim;
    rvo_test::SetDefaults(sim);
    sim.addObstacle({V(-10, 2), V(10, 2)}, 3);
    sim.processObstacles();
    auto addSlow = [&] {
      Agent* a = Add(sim, V(-3, 0), V(0.15, 0.05));
      a->timeHorizon_ = F(4);
      a->timeHorizonObst_ = F(3);
      return a;
    };
    auto addFast = [&] {
      Agent* a = Add(sim, V(3, 0.5), V(-0.15, 0.02));
      a->timeHorizon_ = F(7);
      a->timeHorizonObst_ = F(6);
      return a;
    };
    Agent* slow = slowFirst ? addSlow() : nullptr;
    Agent* fast = addFast();
    if (!slowFirst) slow = addSlow();
    Plan(sim);
    return std::vector<Chosen>{{slow->orcaLines_, slow->newVelocity_}, {fast->orcaLines_, fast->newVelocity_}};
  };
  const std::vector<Chosen> a = run(true);
  const std::vector<Chosen> b = run(false);
  for (size_t k = 0; k < 2; ++k) {
    ASSERT_EQ(a[k].lines.size(), 2u);  // the wall and the other agent
    ASSERT_EQ(b[k].lines.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(a[k].lines[i].point, b[k].lines[i].point);
      EXPECT_EQ(a[k].lines[i].direction, b[k].lines[i].direction);
    }
    EXPECT_EQ(a[k].velocity, b[k].velocity);
  }
  // And the horizons matter, or the comparison above would be empty.
  EXPECT_NE(a[0].lines[1].point, -a[1].lines[1].point);
}

}  // namespace
}  // namespace RVO
