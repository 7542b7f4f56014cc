#include "field/navigation/rvo/Simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "field/navigation/rvo/CountingAllocator.h"
#include "field/navigation/rvo/CrowdTestUtil.h"
#include "foundation/rvo/RVOMath.h"

namespace RVO {
namespace {

using rvo_test::Add;
using rvo_test::F;
using rvo_test::V;

TEST(RvoSimulatorTest, NoAgentBeforeTheDefaultsAreSet) {
  Simulator sim;
  EXPECT_EQ(sim.addAgent(V(1, 1)), nullptr);
  EXPECT_TRUE(sim.agents_.empty());
  rvo_test::SetDefaults(sim);
  Agent* a = sim.addAgent(F(1), F(2));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->position_, V(1, 2));
  EXPECT_EQ(a->owner_, &sim);
  EXPECT_EQ(a->maxSpeed_, F(2));
  EXPECT_EQ(a->maxNeighbors_, 10);
}

TEST(RvoSimulatorTest, ALoneAgentMovesOneTimeStepAtItsPreferredVelocity) {
  Simulator sim;
  EXPECT_EQ(sim.getTimeStep(), F(0.1));
  rvo_test::SetDefaults(sim);
  Agent* a = Add(sim, V(1, 1));
  a->prefVelocity_ = V(2, 0);
  EXPECT_EQ(sim.doStep(), F(0.1));
  EXPECT_EQ(a->position_, V(1.2, 1));
  EXPECT_EQ(a->velocity_, V(2, 0));
  EXPECT_EQ(sim.getGlobalTime(), F(0.1));
}

TEST(RvoSimulatorTest, RemovalTakesEffectAtTheNextStepAndKeepsTheOrder) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  Agent* a = Add(sim, V(0, 0));
  Agent* b = Add(sim, V(20, 0));
  Agent* c = Add(sim, V(40, 0));
  b->prefVelocity_ = V(1, 0);
  sim.removeAgent(b);
  // Still in the crowd until the step, and not handed out again before it.
  EXPECT_EQ(sim.agents_.size(), 3u);
  Agent* d = Add(sim, V(60, 0));
  EXPECT_NE(d, b);
  sim.doStep();
  EXPECT_EQ(sim.agents_, (std::vector<Agent*>{a, c, d}));
  EXPECT_EQ(b->position_, V(20, 0));  // took no part in the step
  // Its object is free again now.
  EXPECT_EQ(Add(sim, V(80, 0)), b);
}

TEST(RvoSimulatorTest, RepeatedOrForeignRemovalReturnsAnAgentOnlyOnce) {
  Simulator sim;
  Simulator other;
  rvo_test::SetDefaults(sim);
  rvo_test::SetDefaults(other);
  Agent* a = Add(sim, V(0, 0));
  Agent* stranger = Add(other, V(0, 0));
  sim.removeAgent(a);
  sim.removeAgent(a);
  sim.removeAgent(stranger);
  sim.doStep();
  EXPECT_TRUE(sim.agents_.empty());
  EXPECT_EQ(other.agents_, std::vector<Agent*>{stranger});
  // Two new agents are two objects.
  Agent* first = Add(sim, V(0, 0));
  Agent* second = Add(sim, V(1, 0));
  EXPECT_NE(first, second);
}

TEST(RvoSimulatorTest, APooledAgentCarriesNothingFromItsLastLife) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  Agent* a = Add(sim, V(0, 0));
  a->mass_ = 5;
  a->layer_mask = 1;
  a->agent_id = 7;
  a->disable_agent_collision = true;
  a->prefVelocity_ = V(1, 1);
  sim.removeAgent(a);
  sim.doStep();
  Agent* again = sim.addAgent(V(3, 3));
  ASSERT_EQ(again, a);
  EXPECT_EQ(again->mass_, 1);
  EXPECT_EQ(again->layer_mask, 3);
  EXPECT_EQ(again->agent_id, 0);
  EXPECT_FALSE(again->disable_agent_collision);
  EXPECT_EQ(again->prefVelocity_, Vector2::zero);
  EXPECT_EQ(again->agentNeighbors_.Count(), 0);
}

TEST(RvoSimulatorTest, ObstaclePolygonsLinkTheirEdgesAndNumberThemOnward) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  EXPECT_EQ(sim.addObstacle({V(20, 20)}, 3), -1);
  EXPECT_EQ(sim.addObstacle({V(-5, 0), V(-5, 4)}, 2), 0);
  EXPECT_EQ(sim.addObstacle({V(0, 0), V(10, 0), V(10, 10), V(0, 10)}, 3), 2);
  ASSERT_EQ(sim.obstacles_.size(), 6u);

  // A two-vertex wall: two opposite convex edges.
  Obstacle* up = sim.obstacles_[0];
  Obstacle* down = sim.obstacles_[1];
  EXPECT_EQ(up->direction_, V(0, 1));
  EXPECT_EQ(down->direction_, V(0, -1));
  EXPECT_EQ(up->next_, down);
  EXPECT_EQ(down->next_, up);
  EXPECT_TRUE(up->convex_ && down->convex_);
  EXPECT_EQ(up->layer_mask, 2);

  const std::vector<Vector2> directions{V(1, 0), V(0, 1), V(-1, 0), V(0, -1)};
  for (size_t i = 0; i < 4; ++i) {
    Obstacle* o = sim.obstacles_[2 + i];
    EXPECT_EQ(o->id_, static_cast<int>(3 + i));
    EXPECT_TRUE(o->convex_);
    EXPECT_EQ(o->direction_, directions[i]);
    EXPECT_EQ(o->next_, sim.obstacles_[2 + (i + 1) % 4]);
    EXPECT_EQ(o->previous_, sim.obstacles_[2 + (i + 3) % 4]);
  }

  // A clear restarts the numbering and leaves no partition to walk.
  sim.processObstacles();
  sim.ClearObstacles();
  EXPECT_EQ(sim.kdTree_->obstacleTree_, nullptr);
  Agent* a = Add(sim, V(5, -1));
  sim.doStep();
  EXPECT_EQ(a->obstacleNeighbors_.Count(), 0);
  sim.addObstacle({V(0, 0), V(1, 0)}, 3);
  EXPECT_EQ(sim.obstacles_[0]->id_, 1);
}

TEST(RvoSimulatorTest, AReflexCornerIsNotConvex) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  // An L shape, counter-clockwise; the inner corner at (5, 5) is reflex.
  sim.addObstacle({V(0, 0), V(10, 0), V(10, 5), V(5, 5), V(5, 10), V(0, 10)}, 3);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(sim.obstacles_[i]->convex_, i != 3) << i;
}

// Agents evenly on a circle, each heading for the point opposite.
struct CircleRun {
  std::vector<Vector2> goals;
  Simulator sim;

  CircleRun(int n, double circle, double radius) {
    sim.setTimeStep(F(0.25));
    sim.setAgentDefaults(F(15), 10, F(10), F(10), F(radius), F(radius), F(2), Vector2::zero);
    for (int i = 0; i < n; ++i) {
      const double angle = 2.0 * 3.141592653589793 * i / n;
      const Vector2 p = V(circle * std::cos(angle), circle * std::sin(angle));
      sim.addAgent(p);
      goals.push_back(-p);
    }
  }

  void Step() {
    for (size_t i = 0; i < goals.size(); ++i) {
      Agent* a = sim.agents_[i];
      const Vector2 toGoal = goals[i] - a->position_;
      // Unit speed towards the goal leaves room under the top speed of 2 to step aside.
      a->prefVelocity_ = RVOMath::absSq(toGoal) > F(1) ? RVOMath::normalize(toGoal) : toGoal;
    }
    sim.doStep();
  }

  std::vector<Vector2> Positions() const {
    std::vector<Vector2> out;
    for (const Agent* a : sim.agents_) out.push_back(a->position_);
    return out;
  }
};

TEST(RvoSimulatorTest, ACircleOfAgentsSwapsSidesWithoutOverlapping) {
  constexpr int kAgents = 30;
  constexpr double kRadius = 1.5;
  CircleRun run(kAgents, 30.0, kRadius);
  double worstOverlap = 0.0;
  int steps = 0;
  for (; steps < 800; ++steps) {
    run.Step();
    const std::vector<Vector2> p = run.Positions();
    for (size_t i = 0; i < p.size(); ++i) {
      for (size_t j = i + 1; j < p.size(); ++j) {
        const double d = static_cast<double>(RVOMath::abs(p[i] - p[j]));
        worstOverlap = std::max(worstOverlap, 2 * kRadius - d);
      }
    }
    bool arrived = true;
    for (size_t i = 0; i < p.size(); ++i) arrived = arrived && RVOMath::absSq(run.goals[i] - p[i]) < F(1);
    if (arrived) break;
  }
  EXPECT_LT(steps, 800) << "not every agent reached the opposite side";
  // Four decimals make the linear programs a little stricter than exact
  // arithmetic would, so bodies may touch by a few hundredths in the jam.
  EXPECT_LT(worstOverlap, 0.1);
}

TEST(RvoSimulatorTest, TheSameRunTwiceGivesTheSameBits) {
  CircleRun first(60, 30.0, 1.5);
  CircleRun second(60, 30.0, 1.5);
  for (int step = 0; step < 150; ++step) {
    first.Step();
    second.Step();
  }
  EXPECT_EQ(first.Positions(), second.Positions());
  // The crowd did move, and met in the middle.
  EXPECT_NE(first.Positions()[0], V(30, 0));
}

// Every client must reach these bits; a change to any rounding shows here.
TEST(RvoSimulatorTest, TheCircleRunKeepsItsRecordedBits) {
  CircleRun run(30, 30.0, 1.5);
  run.sim.addObstacle({V(-2, -2), V(2, -2), V(2, 2), V(-2, 2)}, 3);
  run.sim.processObstacles();
  for (int step = 0; step < 200; ++step) run.Step();
  uint64_t hash = 14695981039346656037ull;
  for (Vector2 p : run.Positions()) {
    for (int64_t raw : {p.x.value, p.y.value}) {
      hash = (hash ^ static_cast<uint64_t>(raw)) * 1099511628211ull;
    }
  }
  EXPECT_EQ(hash, 18140797092573840511ull) << run.Positions()[0].ToString();
}

// Two crowds crossing round a box, a wall and a concave corner, with mixed
// masses and radii, collision flags switching, removals and arrivals, and a
// third group far out (beyond 2^30 raw, where the neighbour walk takes its
// general forms): every shortcut of the step must give these bits.
TEST(RvoSimulatorTest, AMixedCrowdKeepsItsRecordedBits) {
  Simulator sim;
  sim.setTimeStep(F(0.1));
  sim.setAgentDefaults(F(6), 10, F(5), F(2), F(1), F(0.8), F(3), Vector2::zero);
  sim.addObstacle({V(-3, -3), V(3, -3), V(3, 3), V(-3, 3)}, 3);
  sim.addObstacle({V(8, -6), V(8, 6)}, 1);
  sim.addObstacle({V(-12, 4), V(-8, 4), V(-8, 6), V(-10, 6), V(-10, 9), V(-12, 9)}, 3);
  sim.processObstacles();
  std::vector<Agent*> agents;
  std::vector<Vector2> goals;
  auto spawn = [&](Vector2 p, Vector2 goal) {
    const int k = static_cast<int>(agents.size());
    Agent* a = sim.addAgent(p);
    a->agent_id = k + 1;
    a->mass_ = k % 5 == 0 ? 2 : 1;
    a->radius_ = k % 3 == 0 ? F(1.4) : F(0.9);
    agents.push_back(a);
    goals.push_back(goal);
  };
  for (int k = 0; k < 150; ++k) {
    const double y = (k % 15) * 1.7 - 12;
    const double x = (k / 15) * 1.9;
    spawn(V(-30 - x, y), V(30, -y));
    spawn(V(30 + x, y + 0.5), V(-30, -y));
  }
  for (int k = 0; k < 40; ++k) spawn(V(150000 + (k % 8) * 2.1, (k / 8) * 2.3), V(150000 - 20, 5));

  uint64_t hash = 14695981039346656037ull;
  auto add = [&](Vector2 v) {
    for (int64_t raw : {v.x.value, v.y.value}) hash = (hash ^ static_cast<uint64_t>(raw)) * 1099511628211ull;
  };
  for (int step = 0; step < 240; ++step) {
    for (size_t i = 0; i < agents.size(); ++i) {
      Agent* a = agents[i];
      if (a == nullptr) continue;
      const Vector2 toGoal = goals[i] - a->position_;
      a->prefVelocity_ = RVOMath::absSq(toGoal) > F(4) ? RVOMath::new_length(toGoal, F(2)) : toGoal;
      if (i % 17 == 4) a->disable_agent_collision = (step / 30) % 2 == 1;
    }
    if (step % 20 == 10) {
      const size_t i = static_cast<size_t>(step) % agents.size();
      if (agents[i] != nullptr) {
        sim.removeAgent(agents[i]);
        agents[i] = nullptr;
      }
      spawn(V(-30, (step % 7) - 3.0), V(30, 0));
    }
    sim.doStep();
    for (const Agent* a : sim.agents_) {
      add(a->position_);
      add(a->velocity_);
    }
  }
  EXPECT_EQ(hash, 0xea645e35852fe49full);
}

TEST(RvoSimulatorTest, AWarmStepAllocatesNothing) {
  CircleRun run(120, 40.0, 1.5);
  run.sim.addObstacle({V(-3, -3), V(3, -3), V(3, 3), V(-3, 3)}, 3);
  run.sim.processObstacles();
  const std::vector<Vector2> start = run.Positions();
  auto pass = [&] {
    for (size_t i = 0; i < start.size(); ++i) {
      run.sim.agents_[i]->position_ = start[i];
      run.sim.agents_[i]->velocity_ = Vector2::zero;
    }
    int64_t allocations = 0;
    for (int step = 0; step < 120; ++step) {
      const int64_t before = rvo_test::AllocationCount();
      run.Step();
      allocations += rvo_test::AllocationCount() - before;
    }
    return allocations;
  };
  // The neighbour queues and line lists are sized when the agents and the
  // obstacle set come in, so even the first pass grows nothing.
  EXPECT_EQ(pass(), 0);
  EXPECT_EQ(pass(), 0);
}

// Not a replay: the crowd gets denser and thins out as it swaps sides, and
// agents leave and come back, yet after the first step nothing grows.
TEST(RvoSimulatorTest, AChangingCrowdAllocatesNothingAfterItsFirstStep) {
  CircleRun run(250, 200.0, 1.5);
  run.sim.addObstacle({V(-10, -10), V(10, -10), V(10, 10), V(-10, 10)}, 3);
  run.sim.processObstacles();
  std::vector<Vector2> left;  // where the leaving agents stood
  left.reserve(10);
  run.Step();
  const int64_t before = rvo_test::AllocationCount();
  for (int step = 1; step < 1000; ++step) {
    const bool churn = step % 100 == 50;
    if (churn) {
      // Ten agents leave; as many come back (from the pool) after the step
      // that drops them, where the leavers stood, heading across.
      left.clear();
      for (size_t k = 0; k < 10; ++k) {
        left.push_back(run.sim.agents_[20 * k]->position_);
        run.sim.removeAgent(run.sim.agents_[20 * k]);
      }
    }
    run.Step();
    if (churn) {
      for (size_t k = 10; k-- > 0;) run.goals.erase(run.goals.begin() + static_cast<std::ptrdiff_t>(20 * k));
      for (const Vector2& p : left) {
        run.sim.addAgent(p);
        run.goals.push_back(-p);
      }
    }
  }
  EXPECT_EQ(rvo_test::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace RVO
