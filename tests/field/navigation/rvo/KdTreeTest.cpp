#include "field/navigation/rvo/KdTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "field/navigation/rvo/CrowdTestUtil.h"
#include "field/navigation/rvo/Simulator.h"
#include "foundation/rvo/RVOMath.h"

namespace RVO {
namespace {

using rvo_test::Add;
using rvo_test::V;

// An agent outside the crowd that asks the crowd's tree for neighbours.
struct Probe {
  explicit Probe(Vector2 position, int maxNeighbors = 100) {
    agent.position_ = position;
    agent.maxNeighbors_ = maxNeighbors;
    agent.agentNeighbors_.SetMaxCount(maxNeighbors);
  }
  std::vector<Agent*> Query(const KdTree& tree, IntFloat rangeSq = IntFloat(1000)) {
    agent.agentNeighbors_.Clear();
    tree.computeAgentNeighbors(&agent, rangeSq);
    return rvo_test::NeighborAgents(agent.agentNeighbors_);
  }
  Agent agent;
};

TEST(RvoKdTreeTest, TenAgentsFormOneLeafReportedInListOrder) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  // All at distance 5 from the probe, so the queue keeps the report order.
  const std::vector<Vector2> ring{V(3, 4), V(-5, 0), V(0, -5), V(4, -3), V(5, 0),
                                  V(-3, -4), V(0, 5), V(-4, 3), V(3, -4), V(-3, 4)};
  std::vector<Agent*> added;
  for (Vector2 p : ring) added.push_back(Add(sim, p));
  sim.kdTree_->buildAgentTree();
  EXPECT_EQ(sim.kdTree_->agentTree_[0].end_ - sim.kdTree_->agentTree_[0].begin_, 10);
  Probe probe(V(0, 0));
  EXPECT_EQ(probe.Query(*sim.kdTree_), added);
}

TEST(RvoKdTreeTest, ElevenAgentsSplitOnceAndTheSplitValueGoesRight) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  // x spans 0 … 10 (wider than tall), so the split is x = 5; the agent on 5 goes right.
  for (int x : {10, 0, 5, 1, 9, 2, 8, 3, 7, 4, 6}) Add(sim, V(x, 0));
  KdTree& tree = *sim.kdTree_;
  tree.buildAgentTree();
  const AgentTreeNode& root = tree.agentTree_[0];
  const AgentTreeNode& left = tree.agentTree_[static_cast<size_t>(root.left_)];
  const AgentTreeNode& right = tree.agentTree_[static_cast<size_t>(root.right_)];
  EXPECT_EQ(root.left_, 1);
  EXPECT_EQ(root.right_, 1 + 2 * 5 - 1);
  EXPECT_EQ(left.begin_, 0);
  EXPECT_EQ(left.end_, 5);
  EXPECT_EQ(right.begin_, 5);
  EXPECT_EQ(right.end_, 11);
  for (int i = 0; i < 5; ++i) EXPECT_LT(tree.agents_[static_cast<size_t>(i)]->position_.x, IntFloat(5));
  for (int i = 5; i < 11; ++i) EXPECT_GE(tree.agents_[static_cast<size_t>(i)]->position_.x, IntFloat(5));
  EXPECT_EQ(right.minX_, IntFloat(5));
  EXPECT_EQ(left.maxX_, IntFloat(4));
}

TEST(RvoKdTreeTest, AgentsOnOnePointStillSplitOneOff) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  for (int i = 0; i < 12; ++i) Add(sim, V(3, 3));
  KdTree& tree = *sim.kdTree_;
  tree.buildAgentTree();
  const AgentTreeNode& root = tree.agentTree_[0];
  EXPECT_EQ(tree.agentTree_[static_cast<size_t>(root.left_)].end_, 1);
  EXPECT_EQ(root.right_, 2);
  // Every agent is still found exactly once.
  Probe probe(V(3, 3));
  EXPECT_EQ(probe.Query(*sim.kdTree_).size(), 12u);
}

// Two hundred agents on one point split one off per level, a tree far
// deeper than a balanced one. The walk still reports every agent once, in
// the order of the tree: on equal child distances the right child first,
// so the last leaf (list positions 190-199), then the split-off agents from
// 189 back to 0.
TEST(RvoKdTreeTest, ADegenerateDeepTreeIsWalkedInTreeOrder) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  std::vector<Agent*> added;
  for (int i = 0; i < 200; ++i) added.push_back(Add(sim, V(3, 3)));
  sim.kdTree_->buildAgentTree();
  std::vector<Agent*> expected(added.begin() + 190, added.end());
  for (int i = 189; i >= 0; --i) expected.push_back(added[static_cast<size_t>(i)]);
  Probe all(V(3, 3), 1000);
  EXPECT_EQ(all.Query(*sim.kdTree_), expected);
  // A capped list keeps the first six reported: nothing ties its way in later.
  Probe six(V(3, 3), 6);
  EXPECT_EQ(six.Query(*sim.kdTree_), std::vector<Agent*>(expected.begin(), expected.begin() + 6));
}

TEST(RvoKdTreeTest, EqualChildDistancesVisitTheRightChildFirst) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  // Ten agents at x = -1 and ten at x = 1, y within 0.9: the split is x = 0.
  std::vector<Agent*> west;
  std::vector<Agent*> east;
  for (int k = 0; k < 10; ++k) {
    west.push_back(Add(sim, V(-1, 0.1 * k)));
    east.push_back(Add(sim, V(1, 0.1 * k)));
  }
  sim.kdTree_->buildAgentTree();
  // From (0, 0.45) each pair mirrors, so only the visiting order separates
  // the east agent of a pair from the west one.
  Probe probe(V(0, 0.45));
  const std::vector<Agent*> found = probe.Query(*sim.kdTree_);
  ASSERT_EQ(found.size(), 20u);
  for (int k = 0; k < 10; ++k) {
    auto position = [&](Agent* a) { return std::find(found.begin(), found.end(), a) - found.begin(); };
    EXPECT_LT(position(east[static_cast<size_t>(k)]), position(west[static_cast<size_t>(k)])) << k;
  }
}

TEST(RvoKdTreeTest, ArraysGrowPastTheirFirstSize) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  for (int i = 0; i < 450; ++i) Add(sim, V(i % 30, i / 30));
  sim.kdTree_->buildAgentTree();
  EXPECT_EQ(sim.kdTree_->agent_count, 450);
  EXPECT_GE(sim.kdTree_->agents_.size(), 450u);
  Probe probe(V(15, 7), 1000);
  EXPECT_EQ(probe.Query(*sim.kdTree_, IntFloat(100000)).size(), 450u);
}

// A horizontal wall from (-10, 0) to (10, 0) and a vertical one from (0, -5)
// to (0, 5). The upward edge of the vertical wall starts nearest the centroid
// and cuts both horizontal edges at the origin; further down the left side,
// the leftward piece cuts the downward edge of the vertical wall there too.
// Each agent remembers where the last step found it in the list; a list
// reordered since then must neither make an agent its own neighbour nor
// build its lines from another agent's values.
TEST(RvoKdTreeTest, AgentsFindThemselvesInAListReorderedSinceTheLastStep) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  for (int k = 0; k < 5; ++k) Add(sim, V(3 * k, 0.5 * k), V(k % 2 == 0 ? 1 : -1, 0));
  sim.doStep();
  std::reverse(sim.agents_.begin(), sim.agents_.end());
  rvo_test::Plan(sim);

  // The same states added afresh in the new order.
  Simulator fresh;
  rvo_test::SetDefaults(fresh);
  for (Agent* a : sim.agents_) Add(fresh, a->position_, a->velocity_)->prefVelocity_ = a->prefVelocity_;
  rvo_test::Plan(fresh);
  for (size_t i = 0; i < sim.agents_.size(); ++i) {
    const Agent* a = sim.agents_[i];
    const std::vector<Agent*> found = rvo_test::NeighborAgents(a->agentNeighbors_);
    EXPECT_EQ(found.size(), 4u) << i;
    EXPECT_EQ(std::count(found.begin(), found.end(), a), 0) << i;
    EXPECT_EQ(a->newVelocity_, fresh.agents_[i]->newVelocity_) << i;
  }
}

// An agent of the tree starts its walk at its own leaf, yet must find the
// same neighbours in the same order as the walk from the root: those an
// uncapped probe at its place reports, itself left out, up to its cap. The
// crowds are full of equal distances (lattices, shared points), boxes that
// nearly touch (so a sibling's truncated distance is 0 and it goes first)
// and points shared by more agents than the cap (the range shrinks to 0).
struct OwnLeafCrowd {
  const char* name;
  double spacing;
  int agents;
  int maxNeighbors;
};

void PrintTo(const OwnLeafCrowd& c, std::ostream* os) { *os << c.name; }

class RvoOwnLeafWalk : public ::testing::TestWithParam<OwnLeafCrowd> {};

TEST_P(RvoOwnLeafWalk, FindsWhatTheWalkFromTheRootFinds) {
  const OwnLeafCrowd& c = GetParam();
  Simulator sim;
  rvo_test::SetDefaults(sim, c.maxNeighbors);
  std::vector<Agent*> crowd;
  for (int i = 0; i < c.agents; ++i) {
    // 17 by 13 lattice points visited in a scrambled order, so points repeat.
    Agent* a = Add(sim, V(c.spacing * ((i * 7) % 17), c.spacing * ((i * 5) % 13)));
    a->disable_agent_collision = i % 9 == 4;
    crowd.push_back(a);
  }
  for (int i = 0; i < 14; ++i) crowd.push_back(Add(sim, V(c.spacing * 8, c.spacing * 6)));
  sim.kdTree_->buildAgentTree();
  const IntFloat range = RVOMath::sqr(IntFloat(15));
  std::vector<std::vector<Agent*>> expected(crowd.size());
  for (size_t i = 0; i < crowd.size(); ++i) {
    Agent* a = crowd[i];
    Probe probe(a->position_, 100000);
    if (!a->disable_agent_collision) {
      for (Agent* n : probe.Query(*sim.kdTree_, range)) {
        if (n != a && static_cast<int>(expected[i].size()) < c.maxNeighbors) expected[i].push_back(n);
      }
    }
  }
  // A walk first tries a range guessed from the agent's own last walk or
  // from the walk before it; neither may change what it finds. The second
  // pass meets every agent with a guess of its own and other agents before.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t k = 0; k < crowd.size(); ++k) {
      const size_t i = pass == 0 ? k : crowd.size() - 1 - k;
      Agent* a = crowd[i];
      a->agentNeighbors_.Clear();
      IntFloat rangeSq = range;
      sim.kdTree_->computeAgentNeighbors(a, rangeSq);
      EXPECT_EQ(rvo_test::NeighborAgents(a->agentNeighbors_), expected[i]) << "pass " << pass << " agent " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Crowds, RvoOwnLeafWalk,
                         ::testing::Values(OwnLeafCrowd{"TouchingBoxes", 0.004, 300, 10},
                                           OwnLeafCrowd{"UnitLattice", 1.0, 300, 10},
                                           OwnLeafCrowd{"UnitLatticeCapThree", 1.0, 260, 3},
                                           OwnLeafCrowd{"SparseCapOne", 2.5, 120, 1},
                                           // Every agent on one point: a path too deep to keep.
                                           OwnLeafCrowd{"OnePoint", 0.0, 200, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RvoKdTreeTest, ObstacleBuildCutsEdgesThatCrossTheSplitter) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  sim.addObstacle({V(-10, 0), V(10, 0)}, 1);
  sim.addObstacle({V(0, -5), V(0, 5)}, 2);
  sim.processObstacles();
  KdTree& tree = *sim.kdTree_;
  ASSERT_EQ(sim.obstacles_.size(), 7u);
  EXPECT_EQ(tree._build_obstacle_split_count, 3);
  Obstacle* splitter = sim.obstacles_[2];
  EXPECT_EQ(tree.obstacleTree_->obstacle_, splitter);
  const size_t cuts[] = {0, 1, 3};
  for (size_t i : {4u, 5u, 6u}) {
    Obstacle* piece = sim.obstacles_[i];
    Obstacle* cut = sim.obstacles_[cuts[i - 4]];
    EXPECT_EQ(piece->id_, static_cast<int>(i) + 1);
    EXPECT_EQ(piece->point_, V(0, 0));
    EXPECT_EQ(piece->direction_, cut->direction_);
    EXPECT_TRUE(piece->convex_);
    EXPECT_EQ(piece->layer_mask, cut->layer_mask);
    EXPECT_EQ(cut->next_, piece);
    EXPECT_EQ(piece->previous_, cut);
    EXPECT_EQ(piece->next_->previous_, piece);
  }
  // The rightward edge starts on the left of the upward splitter: it stays
  // left and its far piece goes right.
  auto contains = [](const ObstacleTreeNode* node, const Obstacle* o, auto& self) -> bool {
    return node != nullptr && (node->obstacle_ == o || self(node->left_, o, self) || self(node->right_, o, self));
  };
  EXPECT_TRUE(contains(tree.obstacleTree_->left_, sim.obstacles_[0], contains));
  EXPECT_TRUE(contains(tree.obstacleTree_->right_, sim.obstacles_[4], contains));
  EXPECT_TRUE(contains(tree.obstacleTree_->right_, sim.obstacles_[1], contains));
  EXPECT_TRUE(contains(tree.obstacleTree_->left_, sim.obstacles_[5], contains));
}

TEST(RvoKdTreeTest, AnEdgeWithinEpsilonOfTheSplittingLineCountsAsLeft) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  // Two walls on y = 0 (and a hair below): every edge lies on the root's line.
  sim.addObstacle({V(-1, 0), V(1, 0)}, 3);
  sim.addObstacle({V(3, -0.0001), V(5, -0.0001)}, 3);
  sim.processObstacles();
  const ObstacleTreeNode* node = sim.kdTree_->obstacleTree_;
  int depth = 0;
  for (; node != nullptr; node = node->left_) {
    EXPECT_EQ(node->right_, nullptr);
    ++depth;
  }
  EXPECT_EQ(depth, 4);
  EXPECT_EQ(sim.kdTree_->_build_obstacle_split_count, 0);
}

struct FacingCase {
  const char* name;
  Vector2 position;
  std::vector<int> edge_ids;  // expected neighbours, nearest first
};
void PrintTo(const FacingCase& c, std::ostream* os) { *os << c.name; }

class RvoObstacleQuery : public ::testing::TestWithParam<FacingCase> {};

// Square (0,0) (10,0) (10,10) (0,10), counter-clockwise: edge 1 is the
// bottom, 2 the right side, 3 the top and 4 the left side.
TEST_P(RvoObstacleQuery, OnlyEdgesFacingTheAgentAreNeighbours) {
  const FacingCase& c = GetParam();
  Simulator sim;
  rvo_test::SetDefaults(sim);
  sim.addObstacle({V(0, 0), V(10, 0), V(10, 10), V(0, 10)}, 3);
  sim.processObstacles();
  Agent* a = Add(sim, c.position);
  a->computeNeighbors();
  std::vector<int> ids;
  for (const ObstacleNeighbor& n : a->obstacleNeighbors_) ids.push_back(n.obstacle->id_);
  EXPECT_EQ(ids, c.edge_ids);
}

INSTANTIATE_TEST_SUITE_P(Positions, RvoObstacleQuery,
                         ::testing::Values(FacingCase{"Inside", V(5, 5), {}},
                                           FacingCase{"BelowTheBottom", V(5, -1), {1}},
                                           FacingCase{"OffTheCornerTiesInReportOrder", V(-1, -2), {1, 4}},
                                           FacingCase{"OutOfRange", V(5, -30), {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The obstacle walk as it is without the box test: every node visited on
// the agent's side, the far side and the node's edge when its line is near.
void WalkAllObstacleNodes(Agent* agent, IntFloat rangeSq, const ObstacleTreeNode* node, std::vector<int>& ids) {
  if (node == nullptr) return;
  const Obstacle* o1 = node->obstacle_;
  const Obstacle* o2 = o1->next_;
  const IntFloat s = RVOMath::leftOf(o1->point_, o2->point_, agent->position_);
  WalkAllObstacleNodes(agent, rangeSq, s >= IntFloat::zero ? node->left_ : node->right_, ids);
  if (RVOMath::sqr(s) / RVOMath::absSq(o2->point_ - o1->point_) < rangeSq) {
    if (s < IntFloat::zero &&
        RVOMath::distSqPointLineSegment(o1->point_, o2->point_, agent->position_) < rangeSq) {
      ids.push_back(o1->id_);
    }
    WalkAllObstacleNodes(agent, rangeSq, s >= IntFloat::zero ? node->right_ : node->left_, ids);
  }
}

// Agents swept in steps of one raw unit and more across the edge of the
// obstacle range (21 units: horizon 10 at speed 2, radius 1) off edges,
// corners and a slanted wall: the subtrees the query skips by their boxes
// never held a neighbour, whatever the truncations near the edge of range.
TEST(RvoKdTreeTest, SkippingFarBoxesKeepsEveryObstacleNeighbour) {
  Simulator sim;
  rvo_test::SetDefaults(sim);
  sim.addObstacle({V(0, 0), V(10, 0), V(10, 10), V(0, 10)}, 3);
  sim.addObstacle({V(60, -20), V(90, 7.3)}, 3);
  sim.addObstacle({V(-50, 40), V(-45, 41), V(-47, 47)}, 3);
  sim.processObstacles();
  const IntFloat rangeSq = RVOMath::sqr(IntFloat(21));
  struct Ray {
    Vector2 from;
    Vector2 step;  // a few raw units
    int first;     // steps out to where the sweep starts, inside the range
    int last;      // and ends, outside it
  };
  const std::vector<Ray> rays{
      {V(5, 0), V(0, -0.0001), 205000, 215000},           // off the bottom edge
      {V(10, 5), V(0.0001, 0), 205000, 215000},           // off the right edge
      {V(10, 10), V(0.0001, 0.0001), 145000, 152000},     // off a corner
      {V(0, 0), V(-0.0003, -0.0001), 64000, 69000},       // off a corner, askew
      {V(75, -6.35), V(0.0001, -0.0001), 144000, 153000}, // off the slanted wall
      {V(-47, 47), V(-0.0001, 0.0002), 91000, 97000}};    // off the triangle
  int near = 0;
  int checked = 0;
  for (const Ray& ray : rays) {
    int nearOnRay = 0;
    int stepsOnRay = 0;
    for (int step = ray.first; step <= ray.last; step += 3) {
      Agent* a = Add(sim, ray.from + IntFloat(step) * ray.step);
      a->computeNeighbors();
      std::vector<int> ids;
      for (const ObstacleNeighbor& n : a->obstacleNeighbors_) ids.push_back(n.obstacle->id_);
      std::vector<int> expected;
      WalkAllObstacleNodes(a, rangeSq, sim.kdTree_->obstacleTree_, expected);
      std::sort(ids.begin(), ids.end());
      std::sort(expected.begin(), expected.end());
      ASSERT_EQ(ids, expected) << "at " << a->position_.ToString();
      nearOnRay += ids.empty() ? 0 : 1;
      ++stepsOnRay;
      sim.removeAgent(a);
      sim.doStep();
    }
    EXPECT_GT(nearOnRay, 0);
    EXPECT_LT(nearOnRay, stepsOnRay);
    near += nearOnRay;
    checked += stepsOnRay;
  }
  // Both sides of the edge of range were met on every ray.
  EXPECT_GT(near, 0);
  EXPECT_LT(near, checked);
}

}  // namespace
}  // namespace RVO
