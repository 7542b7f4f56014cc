/*
 * Steers a crowd of discs around each other and around obstacle edges, one time step at a time.
 * doStep rebuilds the agent tree, has each agent gather neighbours and choose a new velocity, and
 * only then moves them all. Each neighbour can become a half-plane of permitted velocities, and
 * the linear programs choose the permitted velocity nearest the preferred one. Call
 * processObstacles after the last addObstacle and before the first doStep, because queries see
 * only edges held in the obstacle tree. The tree and the agents keep raw pointers to their
 * Simulator, so it must stay at one address.
 */
#pragma once
// The crowd step of the game in single precision, as the baseline of the
// crowd benchmark: the same classes and the same algorithm, line for line,
// with floats in place of fixed point. Agent objects held by pointer with
// their own neighbour arrays and line lists, the agent k-d tree (leaves of
// 10, same split and visiting rules), the obstacle partition with its edge
// splits, obstacle constraints, agent constraints and the three linear
// programs. This is how a float library of the algorithm is written, so the
// ratio against it is the price of fixed point and nothing else. Not used by
// the game: the simulation must stay in fixed point.

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace float_crowd {

struct V2 {
  float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator-(V2 a) { return {-a.x, -a.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
inline V2 operator*(float s, V2 a) { return {a.x * s, a.y * s}; }
inline float operator*(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline V2 operator/(V2 a, float s) { return {a.x / s, a.y / s}; }
inline float absSq(V2 v) { return v * v; }
inline float abs(V2 v) { return std::sqrt(v * v); }
// Positive when b points counter-clockwise of a: (1,0) and (0,1) give 1. Every side test below
// rests on this sign.
inline float det(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
// The vector must not be zero, as its length is the divisor.
inline V2 normalize(V2 v) { return v / abs(v); }
inline float sqr(float a) { return a * a; }
// Positive when c lies left of the line from a to b, and scaled by the length of ab: a (0,0), b
// (2,0), c (0,1) gives 2 for a distance of 1.
inline float leftOf(V2 a, V2 b, V2 c) { return det(a - c, b - a); }
// r is where c projects along ab, 0 at a and 1 at b. For a (0,0), b (4,0), c (5,1), r is 20/16 =
// 1.25, so the distance is taken to b and the result is 2. The ends must differ.
inline float distSqPointLineSegment(V2 a, V2 b, V2 c) {
  const float r = ((c - a) * (b - a)) / absSq(b - a);
  if (r < 0.0f) return absSq(c - a);
  if (r > 1.0f) return absSq(c - b);
  return absSq(c - (a + r * (b - a)));
}
// Two unit directions whose determinant is no larger than this count as parallel; it is also the
// slack in the test for already covered obstacle edges.
constexpr float kEps = 0.00001f;

class Agent;
class Simulator;

// A vertex together with the edge from it to next->point. The vertices of one obstacle form a
// closed ring, and direction is the edge's unit vector.
struct Obstacle {
  bool convex = false;
  Obstacle* next = nullptr;
  Obstacle* previous = nullptr;
  V2 direction, point;
};

// The boundary of a half-plane of velocities. The permitted side is the left of direction, so v
// breaks the line when det(direction, point - v) > 0; direction must have unit length.
struct Line {
  V2 direction, point;
};

class KdTree {
 public:
  explicit KdTree(Simulator* sim) : sim_(sim) {}
  void buildAgentTree();
  void buildObstacleTree();
  // rangeSq is a reference because it shrinks once the agent's list is full, which lets the rest
  // of the search skip more nodes.
  void computeAgentNeighbors(Agent* agent, float& rangeSq) const { queryAgentTreeRecursive(agent, rangeSq, 0); }
  void computeObstacleNeighbors(Agent* agent, float rangeSq) const {
    queryObstacleTreeRecursive(agent, rangeSq, obstacleTree_.get());
  }

 private:
  // begin and end are a half-open range of agents_. left and right are node indices, set only when
  // the range holds more than 10 agents.
  struct AgentTreeNode {
    size_t begin, end, left, right;
    float maxX, maxY, minX, minY;
  };
  struct ObstacleTreeNode {
    Obstacle* obstacle = nullptr;
    std::unique_ptr<ObstacleTreeNode> left, right;
  };
  void buildAgentTreeRecursive(size_t begin, size_t end, size_t node);
  std::unique_ptr<ObstacleTreeNode> buildObstacleTreeRecursive(const std::vector<Obstacle*>& obstacles);
  void queryAgentTreeRecursive(Agent* agent, float& rangeSq, size_t node) const;
  void queryObstacleTreeRecursive(Agent* agent, float rangeSq, const ObstacleTreeNode* node) const;

  // The build reorders this copy, so the simulator's own list keeps its insertion order.
  std::vector<Agent*> agents_;
  std::vector<AgentTreeNode> agentTree_;
  std::unique_ptr<ObstacleTreeNode> obstacleTree_;
  Simulator* sim_;
};

class Agent {
 public:
  void computeNeighbors();
  void computeNewVelocity();
  void insertAgentNeighbor(const Agent* agent, float& rangeSq);
  void insertObstacleNeighbor(const Obstacle* obstacle, float rangeSq);
  void update();

  // Both neighbour lists hold squared distances and are sorted nearest first.
  std::vector<std::pair<float, const Agent*>> agentNeighbors_;
  std::vector<std::pair<float, const Obstacle*>> obstacleNeighbors_;
  std::vector<Line> orcaLines_;
  size_t maxNeighbors_ = 0;
  float maxSpeed_ = 0, neighborDist_ = 0, radius_ = 0, timeHorizon_ = 0, timeHorizonObst_ = 0;
  V2 newVelocity_, position_, prefVelocity_, velocity_;
  Simulator* sim_ = nullptr;

 private:
  void addObstacleLine(const Obstacle* obstacle1, float invTimeHorizonObst);
};

class Simulator {
 public:
  struct Defaults {
    float neighborDist;
    size_t maxNeighbors;
    float timeHorizon, timeHorizonObst, radius, maxSpeed;
  };
  // kdTree_ only stores the pointer here, so it does not matter that members declared after it are
  // not yet constructed.
  Simulator(float timeStep, Defaults d) : timeStep_(timeStep), defaults_(d), kdTree_(this) {}

  Agent* addAgent(V2 position) {
    // Agents are held by unique_ptr, so the returned pointer and those in the lists stay valid
    // when the vector grows.
    auto& a = *agents_.emplace_back(std::make_unique<Agent>());
    a.sim_ = this;
    a.position_ = position;
    a.maxNeighbors_ = defaults_.maxNeighbors;
    a.maxSpeed_ = defaults_.maxSpeed;
    a.neighborDist_ = defaults_.neighborDist;
    a.radius_ = defaults_.radius;
    a.timeHorizon_ = defaults_.timeHorizon;
    a.timeHorizonObst_ = defaults_.timeHorizonObst;
    agentList_.push_back(&a);
    return &a;
  }

  // Counter-clockwise vertices: the inside on the left of every edge.
  void addObstacle(const std::vector<V2>& vertices) {
    // An obstacle needs at least two vertices and neighbouring ones must differ, or an edge has no
    // length to normalize.
    const size_t n = vertices.size(), first = obstacles_.size();
    for (size_t i = 0; i < n; ++i) {
      Obstacle* o = newObstacle();
      o->point = vertices[i];
      if (i > 0) {
        o->previous = obstacles_.back();
        o->previous->next = o;
      }
      // The last vertex closes the ring: with four vertices, number 3 gets number 0 as its next.
      if (i == n - 1) {
        o->next = obstacles_[first];
        o->next->previous = o;
      }
      o->direction = normalize(vertices[(i + 1) % n] - vertices[i]);
      // A corner is convex when the ring turns left or runs straight there: (0,0), (1,0), (1,1)
      // gives 1. With two vertices the ring is a wall walked there and back, and both ends count
      // as convex.
      o->convex = n == 2 || leftOf(vertices[(i + n - 1) % n], vertices[i], vertices[(i + 1) % n]) >= 0.0f;
      obstacles_.push_back(o);
    }
  }
  void processObstacles() { kdTree_.buildObstacleTree(); }

  // Velocities are all computed from the old positions and velocities before anyone moves.
  // Updating inside the first loop would make the result depend on agent order.
  void doStep() {
    kdTree_.buildAgentTree();
    for (Agent* a : agentList_) {
      a->computeNeighbors();
      a->computeNewVelocity();
    }
    for (Agent* a : agentList_) a->update();
  }

  // The store owns each vertex, including the pieces cut while the tree is built; the other
  // containers and links only point to them.
  Obstacle* newObstacle() { return obstacleStore_.emplace_back(std::make_unique<Obstacle>()).get(); }

  float timeStep_;
  Defaults defaults_;
  KdTree kdTree_;
  std::vector<std::unique_ptr<Agent>> agents_;
  std::vector<Agent*> agentList_;
  std::vector<Obstacle*> obstacles_;
  std::vector<std::unique_ptr<Obstacle>> obstacleStore_;
};

// ---- KdTree ----

inline void KdTree::buildAgentTree() {
  // The copy is renewed only when agents were added. Otherwise the order left by the previous step
  // is partitioned again. A binary tree over n agents needs at most 2n - 1 nodes.
  if (agents_.size() < sim_->agentList_.size()) {
    agents_ = sim_->agentList_;
    agentTree_.resize(2 * agents_.size() - 1);
  }
  if (!agents_.empty()) buildAgentTreeRecursive(0, agents_.size(), 0);
}

// Computes the bounding box of a range, which must not be empty, then splits it at the middle of
// the box's longer side until 10 agents or fewer remain.
inline void KdTree::buildAgentTreeRecursive(size_t begin, size_t end, size_t node) {
  AgentTreeNode& box = agentTree_[node];
  box.begin = begin;
  box.end = end;
  box.minX = box.maxX = agents_[begin]->position_.x;
  box.minY = box.maxY = agents_[begin]->position_.y;
  for (size_t i = begin + 1; i < end; ++i) {
    box.maxX = std::max(box.maxX, agents_[i]->position_.x);
    box.minX = std::min(box.minX, agents_[i]->position_.x);
    box.maxY = std::max(box.maxY, agents_[i]->position_.y);
    box.minY = std::min(box.minY, agents_[i]->position_.y);
  }
  if (end - begin <= 10) return;
  const bool isVertical = box.maxX - box.minX > box.maxY - box.minY;
  const float splitValue = 0.5f * (isVertical ? box.maxX + box.minX : box.maxY + box.minY);
  size_t left = begin, right = end;
  auto c = [&](size_t i) { return isVertical ? agents_[i]->position_.x : agents_[i]->position_.y; };
  // Partitions in place: agents below the split value move to the front, the others to the back,
  // and left ends as the first index of the back part.
  while (left < right) {
    while (left < right && c(left) < splitValue) ++left;
    while (right > left && c(right - 1) >= splitValue) --right;
    if (left < right) {
      std::swap(agents_[left], agents_[right - 1]);
      ++left;
      --right;
    }
  }
  // When all agents share one position none is below the split value. One is then forced into the
  // left part; otherwise the right part would be the same range again and the recursion would not
  // end.
  if (left == begin) ++left;
  box.left = node + 1;
  // A subtree of m agents uses at most 2m - 1 nodes, so the right child starts 2m after this node.
  // With 6 agents on the left of node 0, the children are nodes 1 and 12.
  box.right = node + 2 * (left - begin);
  buildAgentTreeRecursive(begin, left, box.left);
  buildAgentTreeRecursive(left, end, box.right);
}

inline void KdTree::queryAgentTreeRecursive(Agent* agent, float& rangeSq, size_t node) const {
  const AgentTreeNode& box = agentTree_[node];
  if (box.end - box.begin <= 10) {
    for (size_t i = box.begin; i < box.end; ++i) agent->insertAgentNeighbor(agents_[i], rangeSq);
    return;
  }
  const V2 p = agent->position_;
  // Squares a shortfall and drops a negative one, so the four terms sum to the squared distance
  // from the agent to a box, 0 inside it. For a box from x 2 to 5 and p.x 0, they add 4 and 0.
  auto d = [](float v) { return v > 0.0f ? v * v : 0.0f; };
  const AgentTreeNode& l = agentTree_[box.left];
  const AgentTreeNode& r = agentTree_[box.right];
  const float distSqLeft = d(l.minX - p.x) + d(p.x - l.maxX) + d(l.minY - p.y) + d(p.y - l.maxY);
  const float distSqRight = d(r.minX - p.x) + d(p.x - r.maxX) + d(r.minY - p.y) + d(p.y - r.maxY);
  // The nearer child goes first so that rangeSq may shrink before the farther one is tested. If
  // the nearer is out of range, the farther is too.
  if (distSqLeft < distSqRight) {
    if (distSqLeft < rangeSq) {
      queryAgentTreeRecursive(agent, rangeSq, box.left);
      if (distSqRight < rangeSq) queryAgentTreeRecursive(agent, rangeSq, box.right);
    }
  } else if (distSqRight < rangeSq) {
    queryAgentTreeRecursive(agent, rangeSq, box.right);
    if (distSqLeft < rangeSq) queryAgentTreeRecursive(agent, rangeSq, box.left);
  }
}

inline void KdTree::buildObstacleTree() { obstacleTree_ = buildObstacleTreeRecursive(sim_->obstacles_); }

inline std::unique_ptr<KdTree::ObstacleTreeNode> KdTree::buildObstacleTreeRecursive(
    const std::vector<Obstacle*>& obstacles) {
  // An empty set becomes a null child, which is where queries stop.
  if (obstacles.empty()) return nullptr;
  auto node = std::make_unique<ObstacleTreeNode>();
  // The splitter is the edge starting nearest the centroid, as in the game.
  V2 c;
  for (const Obstacle* o : obstacles) c = c + o->point;
  c = c / static_cast<float>(obstacles.size());
  size_t optimal = 0;
  float best = 0;
  for (size_t k = 0; k < obstacles.size(); ++k) {
    const float d = absSq(obstacles[k]->point - c);
    if (k == 0 || d < best) {
      best = d;
      optimal = k;
    }
  }
  Obstacle* splitter = obstacles[optimal];
  std::vector<Obstacle*> leftObstacles, rightObstacles;
  leftObstacles.reserve(obstacles.size());
  rightObstacles.reserve(obstacles.size());
  const V2 i1 = splitter->point, i2 = splitter->next->point;
  for (size_t k = 0; k < obstacles.size(); ++k) {
    if (k == optimal) continue;
    Obstacle* edge = obstacles[k];
    const V2 j1 = edge->point, j2 = edge->next->point;
    const float a1 = leftOf(i1, i2, j1), a2 = leftOf(i1, i2, j2);
    // The tolerance keeps an edge that merely touches the splitter's line whole instead of cutting
    // off a sliver. An edge lying on the line passes this test first and goes left.
    if (a1 >= -0.001f && a2 >= -0.001f) {
      leftObstacles.push_back(edge);
    } else if (a1 <= 0.001f && a2 <= 0.001f) {
      rightObstacles.push_back(edge);
    } else {
      // t is the fraction of the edge at which it crosses the splitter's line. With the splitter
      // along x from (0,0) to (1,0), j1 (0,1) and j2 (0,-3), t is 1/4 and the cut is at (0,0).
      const float t = det(i2 - i1, j1 - i1) / det(i2 - i1, j1 - j2);
      Obstacle* piece = sim_->newObstacle();
      piece->point = j1 + t * (j2 - j1);
      piece->previous = edge;
      piece->next = edge->next;
      piece->direction = edge->direction;
      // The cut lies on a straight edge, so the new vertex is no inward corner.
      piece->convex = true;
      sim_->obstacles_.push_back(piece);
      // The old successor must be relinked before edge->next is overwritten, as it is reached
      // through that pointer.
      edge->next->previous = piece;
      edge->next = piece;
      // The shortened edge keeps j1, so the side of j1 decides where it goes and the piece takes
      // the other side.
      if (a1 > 0.0f) {
        leftObstacles.push_back(edge);
        rightObstacles.push_back(piece);
      } else {
        rightObstacles.push_back(edge);
        leftObstacles.push_back(piece);
      }
    }
  }
  node->obstacle = splitter;
  node->left = buildObstacleTreeRecursive(leftObstacles);
  node->right = buildObstacleTreeRecursive(rightObstacles);
  return node;
}

inline void KdTree::queryObstacleTreeRecursive(Agent* agent, float rangeSq, const ObstacleTreeNode* node) const {
  if (node == nullptr) return;
  const Obstacle* o1 = node->obstacle;
  const Obstacle* o2 = o1->next;
  const float s = leftOf(o1->point, o2->point, agent->position_);
  // The agent's own side of the edge is searched first; the other side matters only if the edge's
  // line is within range.
  queryObstacleTreeRecursive(agent, rangeSq, s >= 0.0f ? node->left.get() : node->right.get());
  // s is the distance times the edge length, so s = 6 on an edge of length 3 gives a squared
  // distance of 4.
  const float distSqLine = sqr(s) / absSq(o2->point - o1->point);
  if (distSqLine < rangeSq) {
    // The inside is on the left, so only edges that the agent sees from outside are reported.
    if (s < 0.0f) agent->insertObstacleNeighbor(o1, rangeSq);
    queryObstacleTreeRecursive(agent, rangeSq, s >= 0.0f ? node->right.get() : node->left.get());
  }
}

// ---- Agent ----

inline bool linearProgram1(const std::vector<Line>& lines, size_t lineNo, float radius, V2 opt, bool dirOpt,
                           V2& result) {
  // Finds the best velocity on line lineNo that is within the speed circle and keeps to the lines
  // before it. result is written only on success.
  const Line& L = lines[lineNo];
  const float dot = L.point * L.direction;
  // Intersects the line with the circle. For point (0,3), direction (1,0) and radius 5, disc is 16
  // and t runs from -4 to 4; a negative disc means the line misses the circle.
  const float disc = sqr(dot) + sqr(radius) - absSq(L.point);
  if (disc < 0.0f) return false;
  const float sq = std::sqrt(disc);
  float tLeft = -dot - sq, tRight = -dot + sq;
  for (size_t i = 0; i < lineNo; ++i) {
    const float den = det(L.direction, lines[i].direction);
    const float num = det(lines[i].direction, L.point - lines[i].point);
    // Parallel lines never cross, so this line is either wholly permitted by line i or wholly
    // forbidden, which num < 0 shows.
    if (std::fabs(den) <= kEps) {
      if (num < 0.0f) return false;
      continue;
    }
    const float t = num / den;
    // The sign of den tells which end line i cuts: a positive one caps t from above, a negative
    // one from below.
    if (den >= 0.0f) {
      tRight = std::min(tRight, t);
    } else {
      tLeft = std::max(tLeft, t);
    }
    if (tLeft > tRight) return false;
  }
  // With dirOpt, opt is a direction and the end lying farthest along it wins. Otherwise opt is a
  // point, and its projection is clamped to the permitted stretch.
  if (dirOpt) {
    result = opt * L.direction > 0.0f ? L.point + tRight * L.direction : L.point + tLeft * L.direction;
  } else {
    const float t = L.direction * (opt - L.point);
    if (t < tLeft) {
      result = L.point + tLeft * L.direction;
    } else if (t > tRight) {
      result = L.point + tRight * L.direction;
    } else {
      result = L.point + t * L.direction;
    }
  }
  return true;
}

// Starts from the best velocity the circle allows and adds lines in order. When a line is broken,
// the new optimum lies on that line, so a search along it is enough. Returns the index of the
// first line that cannot be met, or lines.size() when all are; on failure result still fits the
// earlier lines.
inline size_t linearProgram2(const std::vector<Line>& lines, float radius, V2 opt, bool dirOpt, V2& result) {
  if (dirOpt) {
    // Here opt must be a unit vector, so that the start lies on the circle.
    result = opt * radius;
  } else if (absSq(opt) > sqr(radius)) {
    result = normalize(opt) * radius;
  } else {
    result = opt;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (det(lines[i].direction, lines[i].point - result) > 0.0f) {
      const V2 kept = result;
      if (!linearProgram1(lines, i, radius, opt, dirOpt, result)) {
        result = kept;
        return i;
      }
    }
  }
  return lines.size();
}

// Used when the lines cannot all be met: it looks for the velocity that breaks the agent lines
// least, while the first numObstLines lines, the obstacles', are not relaxed. distance is the
// depth of violation accepted so far, and only a line broken more deeply is worked on.
inline void linearProgram3(const std::vector<Line>& lines, size_t numObstLines, size_t beginLine, float radius,
                           V2& result) {
  float distance = 0.0f;
  for (size_t i = beginLine; i < lines.size(); ++i) {
    if (!(det(lines[i].direction, lines[i].point - result) > distance)) continue;
    // Scratch kept between calls, as the game keeps its own.
    static std::vector<Line> projLines;
    // The scratch list is one static shared by all agents and simulators, so two threads must not
    // run this at once.
    projLines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(numObstLines));
    // Each earlier agent line is replaced by the line on which it and line i are broken equally,
    // so staying on its permitted side keeps line i the worse of the two.
    for (size_t j = numObstLines; j < i; ++j) {
      Line line;
      const float determinant = det(lines[i].direction, lines[j].direction);
      if (std::fabs(determinant) <= kEps) {
        // Lines with the same direction differ by a constant depth and have no such boundary.
        // Opposed ones have it midway between them.
        if (lines[i].direction * lines[j].direction > 0.0f) continue;
        line.point = 0.5f * (lines[i].point + lines[j].point);
      } else {
        line.point = lines[i].point +
                     (det(lines[j].direction, lines[i].point - lines[j].point) / determinant) * lines[i].direction;
      }
      line.direction = normalize(lines[j].direction - lines[i].direction);
      projLines.push_back(line);
    }
    const V2 kept = result;
    // The goal is the left normal of line i, that is, as far into its permitted side as the
    // projected lines allow.
    if (linearProgram2(projLines, radius, V2{-lines[i].direction.y, lines[i].direction.x}, true, result) <
        projLines.size()) {
      // linearProgram2 overwrites result even when it fails, so the former velocity is put back.
      result = kept;
    }
    distance = det(lines[i].direction, lines[i].point - result);
  }
}

inline void Agent::computeNeighbors() {
  obstacleNeighbors_.clear();
  // An obstacle matters if the agent could touch it within the horizon at full speed: horizon 2,
  // speed 1.5 and radius 0.5 reach 3.5, so rangeSq is 12.25.
  float rangeSq = sqr(timeHorizonObst_ * maxSpeed_ + radius_);
  sim_->kdTree_.computeObstacleNeighbors(this, rangeSq);
  agentNeighbors_.clear();
  // With a maximum of 0 the insertion would index size() - 1 of an empty list, so the search is
  // skipped.
  if (maxNeighbors_ > 0) {
    rangeSq = sqr(neighborDist_);
    sim_->kdTree_.computeAgentNeighbors(this, rangeSq);
  }
}

inline void Agent::insertAgentNeighbor(const Agent* agent, float& rangeSq) {
  if (this == agent) return;
  const float distSq = absSq(position_ - agent->position_);
  if (!(distSq < rangeSq)) return;
  // A full list does not grow; the newcomer replaces the farthest entry. With a maximum of 2 and
  // distances 1 and 4 held, 2.25 leaves 1 and 2.25, and rangeSq drops to 2.25.
  if (agentNeighbors_.size() < maxNeighbors_) agentNeighbors_.emplace_back(distSq, agent);
  size_t i = agentNeighbors_.size() - 1;
  while (i != 0 && distSq < agentNeighbors_[i - 1].first) {
    agentNeighbors_[i] = agentNeighbors_[i - 1];
    --i;
  }
  agentNeighbors_[i] = {distSq, agent};
  if (agentNeighbors_.size() == maxNeighbors_) rangeSq = agentNeighbors_.back().first;
}

// Obstacle neighbours have no maximum, so the range stays fixed. The nearest-first order lets
// addObstacleLine skip farther edges that nearer ones already cover.
inline void Agent::insertObstacleNeighbor(const Obstacle* obstacle, float rangeSq) {
  const float distSq = distSqPointLineSegment(obstacle->point, obstacle->next->point, position_);
  if (!(distSq < rangeSq)) return;
  obstacleNeighbors_.emplace_back(distSq, obstacle);
  size_t i = obstacleNeighbors_.size() - 1;
  while (i != 0 && distSq < obstacleNeighbors_[i - 1].first) {
    obstacleNeighbors_[i] = obstacleNeighbors_[i - 1];
    --i;
  }
  obstacleNeighbors_[i] = {distSq, obstacle};
}

// Adds at most one line for an edge. Contact is handled first; otherwise the edge forms a
// truncated cone of forbidden velocities, and the line is laid along the part of its boundary
// nearest the current velocity.
inline void Agent::addObstacleLine(const Obstacle* obstacle1, float invTimeHorizonObst) {
  const Obstacle* obstacle2 = obstacle1->next;
  const V2 rp1 = obstacle1->point - position_;
  const V2 rp2 = obstacle2->point - position_;
  for (const Line& line : orcaLines_) {
    // Skips the edge when both its ends, scaled to velocities and widened by the radius, already
    // lie on the forbidden side of an earlier line.
    if (det(invTimeHorizonObst * rp1 - line.point, line.direction) - invTimeHorizonObst * radius_ >= -kEps &&
        det(invTimeHorizonObst * rp2 - line.point, line.direction) - invTimeHorizonObst * radius_ >= -kEps) {
      return;
    }
  }
  const float distSq1 = absSq(rp1), distSq2 = absSq(rp2), radiusSq = sqr(radius_);
  const V2 ov = obstacle2->point - obstacle1->point;
  // s is where the agent projects on the edge. With rp1 (-1,1) and rp2 (3,1), s is 4/16 = 0.25 and
  // distSqLine is 1.
  const float s = (-rp1 * ov) / absSq(ov);
  const float distSqLine = absSq(-rp1 - s * ov);
  Line line;
  // The agent touches the first end from beyond it. The line passes through zero velocity, so it
  // may stand still or move away but not closer.
  if (s < 0.0f && distSq1 <= radiusSq) {
    if (obstacle1->convex) orcaLines_.push_back({normalize(V2{-rp1.y, rp1.x}), V2{}});
    return;
  }
  if (s > 1.0f && distSq2 <= radiusSq) {
    // If the agent is right of the next edge, that edge is seen from outside too and deals with
    // this shared vertex itself.
    if (obstacle2->convex && det(rp2, obstacle2->direction) >= 0.0f) {
      orcaLines_.push_back({normalize(V2{-rp2.y, rp2.x}), V2{}});
    }
    return;
  }
  if (s >= 0.0f && s < 1.0f && distSqLine <= radiusSq) {
    orcaLines_.push_back({-obstacle1->direction, V2{}});
    return;
  }
  // Turns rp until it is tangent to the disc around the vertex. For rp (5,0) and radius 3, leg is
  // 4 and the unit result is (0.8, 0.6). The vertex must be farther away than the radius.
  auto leftLegOf = [&](V2 rp, float distSq) {
    const float leg = std::sqrt(distSq - radiusSq);
    return V2{rp.x * leg - rp.y * radius_, rp.x * radius_ + rp.y * leg} / distSq;
  };
  auto rightLegOf = [&](V2 rp, float distSq) {
    const float leg = std::sqrt(distSq - radiusSq);
    return V2{rp.x * leg + rp.y * radius_, -rp.x * radius_ + rp.y * leg} / distSq;
  };
  V2 leftLeg, rightLeg;
  // The agent is almost in line with the edge but beyond its first end, so that vertex alone
  // shapes the cone; both pointers then name it.
  if (s < 0.0f && distSqLine <= radiusSq) {
    if (!obstacle1->convex) return;
    obstacle2 = obstacle1;
    leftLeg = leftLegOf(rp1, distSq1);
    rightLeg = rightLegOf(rp1, distSq1);
  } else if (s > 1.0f && distSqLine <= radiusSq) {
    if (!obstacle2->convex) return;
    obstacle1 = obstacle2;
    leftLeg = leftLegOf(rp2, distSq2);
    rightLeg = rightLegOf(rp2, distSq2);
  } else {
    leftLeg = obstacle1->convex ? leftLegOf(rp1, distSq1) : -obstacle1->direction;
    rightLeg = obstacle2->convex ? rightLegOf(rp2, distSq2) : obstacle1->direction;
  }
  const Obstacle* leftNeighbor = obstacle1->previous;
  bool isLeftLegForeign = false, isRightLegForeign = false;
  // A leg that would point into the neighbouring edge is replaced by that edge's direction. It is
  // marked foreign, and no line is added if the velocity is nearest to it.
  if (obstacle1->convex && det(leftLeg, -leftNeighbor->direction) >= 0.0f) {
    leftLeg = -leftNeighbor->direction;
    isLeftLegForeign = true;
  }
  if (obstacle2->convex && det(rightLeg, obstacle2->direction) <= 0.0f) {
    rightLeg = obstacle2->direction;
    isRightLegForeign = true;
  }
  // The edge's ends as velocities that reach them exactly at the horizon: an end 6 away with a
  // horizon of 2 lies at 3.
  const V2 leftCutoff = invTimeHorizonObst * (obstacle1->point - position_);
  const V2 rightCutoff = invTimeHorizonObst * (obstacle2->point - position_);
  const V2 cutoffVec = rightCutoff - leftCutoff;
  const bool same = obstacle1 == obstacle2;
  // With a single vertex cutoffVec is zero, and the division would be 0/0.
  const float t = same ? 0.5f : ((velocity_ - leftCutoff) * cutoffVec) / absSq(cutoffVec);
  const float tLeft = (velocity_ - leftCutoff) * leftLeg;
  const float tRight = (velocity_ - rightCutoff) * rightLeg;
  // The velocity is nearest the rounded end of the cone, so the line is a tangent to the circle of
  // the scaled radius there.
  if ((t < 0.0f && tLeft < 0.0f) || (same && tLeft < 0.0f && tRight < 0.0f)) {
    const V2 unitW = normalize(velocity_ - leftCutoff);
    orcaLines_.push_back({V2{unitW.y, -unitW.x}, leftCutoff + radius_ * invTimeHorizonObst * unitW});
    return;
  }
  if (t > 1.0f && tRight < 0.0f) {
    const V2 unitW = normalize(velocity_ - rightCutoff);
    orcaLines_.push_back({V2{unitW.y, -unitW.x}, rightCutoff + radius_ * invTimeHorizonObst * unitW});
    return;
  }
  // A part of the boundary on which the velocity does not project gets this large value, so that
  // another part wins.
  const float inf = 1e9f;
  const float distSqCutoff =
      (t < 0.0f || t > 1.0f || same) ? inf : absSq(velocity_ - (leftCutoff + t * cutoffVec));
  const float distSqLeft = tLeft < 0.0f ? inf : absSq(velocity_ - (leftCutoff + tLeft * leftLeg));
  const float distSqRight = tRight < 0.0f ? inf : absSq(velocity_ - (rightCutoff + tRight * rightLeg));
  if (distSqCutoff <= distSqLeft && distSqCutoff <= distSqRight) {
    line.direction = -obstacle1->direction;
    line.point = leftCutoff + radius_ * invTimeHorizonObst * V2{-line.direction.y, line.direction.x};
    orcaLines_.push_back(line);
  } else if (distSqLeft <= distSqRight) {
    if (isLeftLegForeign) return;
    line.direction = leftLeg;
    line.point = leftCutoff + radius_ * invTimeHorizonObst * V2{-line.direction.y, line.direction.x};
    orcaLines_.push_back(line);
  } else {
    if (isRightLegForeign) return;
    // The right leg is reversed so that the permitted left side is outside the cone.
    line.direction = -rightLeg;
    line.point = rightCutoff + radius_ * invTimeHorizonObst * V2{-line.direction.y, line.direction.x};
    orcaLines_.push_back(line);
  }
}

inline void Agent::computeNewVelocity() {
  orcaLines_.clear();
  const float invTimeHorizonObst = 1.0f / timeHorizonObst_;
  // Obstacle lines must come first, because linearProgram3 tells them from agent lines by their
  // count alone. Both horizons must be nonzero, as they are divisors.
  for (const auto& n : obstacleNeighbors_) addObstacleLine(n.second, invTimeHorizonObst);
  const size_t numObstLines = orcaLines_.size();
  const float invTimeHorizon = 1.0f / timeHorizon_;
  for (const auto& n : agentNeighbors_) {
    const Agent* other = n.second;
    const V2 relativePosition = other->position_ - position_;
    const V2 relativeVelocity = velocity_ - other->velocity_;
    const float distSq = absSq(relativePosition);
    const float combinedRadius = radius_ + other->radius_;
    const float combinedRadiusSq = sqr(combinedRadius);
    Line line;
    V2 u;
    if (distSq > combinedRadiusSq) {
      // w runs from the centre of the cone's rounded tip to the relative velocity. The test below
      // picks the tip when w points back towards this agent steeply enough, and a leg otherwise.
      const V2 w = relativeVelocity - invTimeHorizon * relativePosition;
      const float wLengthSq = absSq(w);
      const float dotProduct1 = w * relativePosition;
      if (dotProduct1 < 0.0f && sqr(dotProduct1) > combinedRadiusSq * wLengthSq) {
        const float wLength = std::sqrt(wLengthSq);
        const V2 unitW = w / wLength;
        line.direction = V2{unitW.y, -unitW.x};
        // u is the smallest change that brings the relative velocity to the boundary. With
        // combined radius 1, horizon 2 and wLength 0.2, it is 0.3 long, outwards.
        u = (combinedRadius * invTimeHorizon - wLength) * unitW;
      } else {
        const float leg = std::sqrt(distSq - combinedRadiusSq);
        // The side of relativePosition on which w lies picks the leg; the right one is negated to
        // keep the permitted side on the left.
        if (det(relativePosition, w) > 0.0f) {
          line.direction = V2{relativePosition.x * leg - relativePosition.y * combinedRadius,
                              relativePosition.x * combinedRadius + relativePosition.y * leg} /
                           distSq;
        } else {
          line.direction = -V2{relativePosition.x * leg + relativePosition.y * combinedRadius,
                               -relativePosition.x * combinedRadius + relativePosition.y * leg} /
                           distSq;
        }
        u = (relativeVelocity * line.direction) * line.direction - relativeVelocity;
      }
    } else {
      // The discs already overlap, so the time step replaces the horizon and the line asks for
      // separation within one step.
      const float invTimeStep = 1.0f / sim_->timeStep_;
      const V2 w = relativeVelocity - invTimeStep * relativePosition;
      const float wLength = abs(w);
      const V2 unitW = w / wLength;
      line.direction = V2{unitW.y, -unitW.x};
      u = (combinedRadius * invTimeStep - wLength) * unitW;
    }
    // Each agent takes half of the change and relies on the other to take its half from the same
    // old state.
    line.point = velocity_ + 0.5f * u;
    orcaLines_.push_back(line);
  }
  const size_t lineFail = linearProgram2(orcaLines_, maxSpeed_, prefVelocity_, false, newVelocity_);
  // Lines before lineFail are already met by newVelocity_, so the fallback starts at the line that
  // failed.
  if (lineFail < orcaLines_.size()) linearProgram3(orcaLines_, numObstLines, lineFail, maxSpeed_, newVelocity_);
}

inline void Agent::update() {
  velocity_ = newVelocity_;
  // The move uses the velocity just chosen: speed 2 with a step of 0.1 moves the agent by 0.2.
  position_ = position_ + velocity_ * sim_->timeStep_;
}

}  // namespace float_crowd
