#include "field/navigation/rvo/Agent.h"

#include <bit>
#include <cstddef>
#include <new>

#include "field/navigation/rvo/KdTree.h"
#include "field/navigation/rvo/Obstacle.h"
#include "field/navigation/rvo/Simulator.h"
#include "field/navigation/rvo/WideCompare.h"
#include "foundation/rvo/RVOMath.h"

namespace RVO {

std::vector<Line> Agent::projLines;

namespace {

// The blocks agents are made in, and the places of deleted agents, taken
// again first. Never given back: the agents' pool keeps its agents for the
// life of the process.
struct AgentBlocks {
  static constexpr std::size_t kPerBlock = 256;
  std::vector<void*> free;
  unsigned char* next = nullptr;
  std::size_t left = 0;
};

AgentBlocks& Blocks() {
  static AgentBlocks* const blocks = new AgentBlocks();
  return *blocks;
}

}  // namespace

void* Agent::operator new(std::size_t size) {
  // The class is final: every agent is of this size.
  (void)size;
  AgentBlocks& blocks = Blocks();
  if (!blocks.free.empty()) {
    void* p = blocks.free.back();
    blocks.free.pop_back();
    return p;
  }
  if (blocks.left == 0) {
    blocks.next = static_cast<unsigned char*>(
        ::operator new(AgentBlocks::kPerBlock * sizeof(Agent), std::align_val_t{alignof(Agent)}));
    blocks.left = AgentBlocks::kPerBlock;
  }
  void* p = blocks.next;
  blocks.next += sizeof(Agent);
  --blocks.left;
  return p;
}

void Agent::operator delete(void* p) noexcept {
  if (p != nullptr) Blocks().free.push_back(p);
}

namespace {

using intfloat_detail::WrapAdd;
using intfloat_detail::WrapDiv;
using intfloat_detail::WrapMul;
using intfloat_detail::WrapSub;
using wide_compare::QuotientAbove;
using wide_compare::QuotientBelow;

// Obstacle legs are built from truncated products and then divided with the
// vector quotient, unlike the single-division legs of agents.
Vector2 ObstacleLeftLeg(Vector2 rp, IntFloat distSq, IntFloat radiusSq, IntFloat r) {
  IntFloat leg = RVOMath::sqrt(distSq - radiusSq);
  return Vector2(rp.x * leg - rp.y * r, rp.x * r + rp.y * leg) / distSq;
}

Vector2 ObstacleRightLeg(Vector2 rp, IntFloat distSq, IntFloat radiusSq, IntFloat r) {
  IntFloat leg = RVOMath::sqrt(distSq - radiusSq);
  return Vector2(rp.x * leg + rp.y * r, -rp.x * r + rp.y * leg) / distSq;
}

// The obstacle constraint along `direction`, through `cutoff` moved out by
// r/τ along the direction's left normal.
Line CutoffLine(Vector2 cutoff, IntFloat rInv, Vector2 direction) {
  return Line{nullptr, direction, cutoff + rInv * Vector2(-direction.y, direction.x)};
}

// Bounds under which an agent line may be mirrored (MirrorLine), raw.
constexpr int64_t kMirrorValueLimit = int64_t{1} << 22;
constexpr int64_t kMirrorInverseLimit = int64_t{1} << 20;

// The line of `self` against `other` read back from other's own line against
// self, when other built one in this step with the same horizon.
//
// Every operation of addAgentLine is odd in (relativePosition,
// relativeVelocity): sums and differences wrap exactly, products of one
// negated factor negate, products of two cancel, square roots and lengths
// see the same squares, and a truncating quotient negates with its
// numerator, unless that numerator is the most negative 64-bit value, whose
// negation is itself. Swapping the two agents negates both, so every branch
// is taken alike and u and the direction come out negated; then
// point = velocity_ + half * u is velocity_ - (other's point - other's
// velocity). Relative coordinates and the combined radius below 2^22 and
// inverses below 2^20 (raw; 419 and 104 units) keep every numerator that
// must negate below 2^45, far from that value.
bool MirrorLine(Agent& self, Agent* other, const AgentLineInput& in, const KdTree::PublishedLines& published,
                uint32_t serial, IntFloat invTimeHorizon) {
  if (published.serial != serial || published.count == 0 || published.invTimeHorizon != invTimeHorizon) {
    return false;
  }
  auto small = [](IntFloat v) { return v.value > -kMirrorValueLimit && v.value < kMirrorValueLimit; };
  const Vector2 relativePosition = in.position - self.position_;
  const Vector2 relativeVelocity = self.velocity_ - in.velocity;
  if (!small(relativePosition.x) || !small(relativePosition.y) || !small(relativeVelocity.x) ||
      !small(relativeVelocity.y) || !small(self.radius_ + in.radius)) {
    return false;
  }
  for (int k = 0; k < published.count; ++k) {
    const Line& line = published.lines[k];
    if (line.agent != &self) continue;
    self.orcaLines_.push_back(Line{other, -line.direction, self.velocity_ - (line.point - in.velocity)});
    return true;
  }
  return false;
}

// w / length for a length that is a square root, never negative: the
// quotient's guard against a divisor of -1 is not needed.
Vector2 UnitOf(Vector2 w, IntFloat length) {
  if (length.value <= 0) return w / length;
  auto over = [&](IntFloat c) { return IntFloat::makeNew(WrapMul(c.value, IntFloat::precision) / length.value); };
  return Vector2(over(w.x), over(w.y));
}

// IntFloat::half * v: 5000 v / 10000 truncated, which is v / 2 truncated
// while 5000 v does not wrap (|v| below 2^49).
Vector2 Half(Vector2 v) {
  constexpr int64_t kLimit = int64_t{1} << 49;
  auto half = [](IntFloat c) {
    return c.value > -kLimit && c.value < kLimit ? IntFloat::makeNew(c.value / 2) : IntFloat::half * c;
  };
  return Vector2(half(v.x), half(v.y));
}

// The avoidance line of `self` against one neighbour, appended to its lines
// (Agent::addAgentLine). Inlined into the neighbour loop: a call per line
// would save and restore most registers around little work.
[[gnu::always_inline]] inline void AddAgentLine(Agent& self, Agent* other, const AgentLineInput& in,
                                                IntFloat invTimeHorizon, IntFloat invTimeStep) {
  // A lighter agent does not make a heavier one give way.
  if (in.mass < self.mass_) return;

  const Vector2 relativePosition = in.position - self.position_;
  const Vector2 relativeVelocity = self.velocity_ - in.velocity;
  const IntFloat distSq = RVOMath::absSq(relativePosition);
  const IntFloat combinedRadius = self.radius_ + in.radius;
  const IntFloat combinedRadiusSq = RVOMath::sqr(combinedRadius);

  Vector2 direction;
  Vector2 u;
  if (distSq > combinedRadiusSq) {
    const Vector2 w = relativeVelocity - invTimeHorizon * relativePosition;
    const IntFloat wLengthSq = RVOMath::absSq(w);
    const IntFloat dot1 = w * relativePosition;
    // sqr(dot1) > combinedRadiusSq * wLengthSq, on the two raw products.
    if (dot1 < IntFloat::zero && wide_compare::TruncatedBelow(WrapMul(combinedRadiusSq.value, wLengthSq.value),
                                                               WrapMul(dot1.value, dot1.value))) {
      // Project on the cut-off circle.
      const IntFloat wLength = RVOMath::sqrt(wLengthSq);
      const Vector2 unitW = UnitOf(w, wLength);
      direction = Vector2(unitW.y, -unitW.x);
      u = (combinedRadius * invTimeHorizon - wLength) * unitW;
    } else {
      // Project on a leg.
      const IntFloat leg = RVOMath::sqrt(distSq - combinedRadiusSq);
      direction = RVOMath::det(relativePosition, w) > IntFloat::zero
                      ? Agent::projectOnLegLeft(relativePosition, leg.value, combinedRadius.value, distSq.value)
                      : Agent::projectOnLegRight(relativePosition, leg.value, combinedRadius.value, distSq.value);
      const IntFloat dot2 = relativeVelocity * direction;
      u = dot2 * direction - relativeVelocity;
    }
  } else {
    // Already overlapping: resolve within one time step.
    const Vector2 w = relativeVelocity - invTimeStep * relativePosition;
    const IntFloat wLength = RVOMath::abs(w);
    const Vector2 unitW = w / wLength;
    direction = Vector2(unitW.y, -unitW.x);
    u = (combinedRadius * invTimeStep - wLength) * unitW;
  }

  self.orcaLines_.push_back(Line{other, direction, self.velocity_ + Half(u)});
}

}  // namespace

void Agent::Reset() {
  // Every field goes back to its constructed value, not only the neighbour
  // sets: the pool is shared by the match's simulators and the lobby's, so
  // what one life left behind (a mass, a layer, a preferred velocity) must
  // not reach the next.
  agentNeighbors_.Clear();
  obstacleNeighbors_.Clear();
  orcaLines_.clear();
  numObstLines_ = 0;
  position_ = Vector2::zero;
  prefVelocity_ = Vector2::zero;
  velocity_ = Vector2::zero;
  maxNeighbors_ = 0;
  maxSpeed_ = IntFloat::zero;
  neighborDist_ = IntFloat::zero;
  radius_ = IntFloat::zero;
  radius_for_obstacle_ = IntFloat::zero;
  timeHorizon_ = IntFloat::zero;
  timeHorizonObst_ = IntFloat::zero;
  layer_mask = 3;
  agent_id = 0;
  mass_ = 1;
  disable_agent_collision = false;
  tree_slot_ = -1;
  neighbor_guess_ = 0;
  newVelocity_ = Vector2::zero;
  owner_ = nullptr;
}

void Agent::ReserveFor(size_t obstacle_edges) {
  // Rounded up to a power of two: each building placed adds a few edges, and
  // an exact fit would make every agent grow its lists again at each one.
  auto room = [](size_t n) { return n == 0 ? size_t{0} : std::bit_ceil(n); };
  const size_t agents = maxNeighbors_ > 0 ? static_cast<size_t>(maxNeighbors_) : 0;
  agentNeighbors_.Reserve(agents);
  if (obstacleNeighbors_.Capacity() < obstacle_edges) obstacleNeighbors_.Reserve(room(obstacle_edges));
  const size_t lines = obstacle_edges + agents;
  if (orcaLines_.capacity() < lines) orcaLines_.reserve(room(lines));
  if (projLines.capacity() < lines) projLines.reserve(room(lines));
}

void Agent::computeNeighbors() {
  obstacleNeighbors_.Clear();
  // Padded by the agent radius, not the obstacle radius.
  IntFloat rangeSq = RVOMath::sqr(timeHorizonObst_ * maxSpeed_ + radius_);
  owner_->kdTree_->computeObstacleNeighbors(this, rangeSq);

  agentNeighbors_.Clear();
  if (maxNeighbors_ > 0) {
    rangeSq = RVOMath::sqr(neighborDist_);
    owner_->kdTree_->computeAgentNeighbors(this, rangeSq);
  }
}

void Agent::insertObstacleNeighbor(Obstacle* obstacle, IntFloat rangeSq) {
  IntFloat distSq = RVOMath::distSqPointLineSegment(obstacle->point_, obstacle->next_->point_, position_);
  if (distSq < rangeSq) obstacleNeighbors_.Add(ObstacleNeighbor::Create(distSq, obstacle));
}

void Agent::computeNewVelocity() {
  orcaLines_.clear();

  KdTree& tree = *owner_->kdTree_;
  if (!obstacleNeighbors_.Empty()) {
    const IntFloat invTimeHorizonObst = tree.invTimeHorizonObst_.Of(timeHorizonObst_);
    for (const ObstacleNeighbor& node : obstacleNeighbors_) addObstacleLine(node.obstacle, invTimeHorizonObst);
  }
  const int numObstLines = static_cast<int>(orcaLines_.size());
  numObstLines_ = numObstLines;

  const IntFloat invTimeHorizon = tree.invTimeHorizon_.Of(timeHorizon_);
  const IntFloat invTimeStep = tree.invTimeStep_.Of(owner_->getTimeStep());
  // Lines may be mirrored between this agent and a neighbour only when both
  // built them from the tree's copies of their values (true within a step)
  // and the inverses are small enough for the bounds in MirrorLine.
  const int self = tree.listIndexOf(this);
  const bool inTree = self >= 0;
  bool mirror = false;
  if (inTree) {
    const AgentLineInput& me = tree.lineInputs_[static_cast<size_t>(self)];
    mirror = me.position == position_ && me.velocity == velocity_ && me.radius == radius_ && me.mass == mass_ &&
             RVOMath::fabs(invTimeHorizon).value < kMirrorInverseLimit &&
             RVOMath::fabs(invTimeStep).value < kMirrorInverseLimit;
  }
  AgentLineInput apart;
  for (const Neighbor& node : agentNeighbors_) {
    const AgentLineInput* in;
    if (node.slot >= 0) {
      const auto slot = static_cast<size_t>(node.slot);
      in = &tree.lineInputs_[slot];
      // Equal masses: the neighbour, if it came first, built its line against this agent.
      if (mirror && in->mass == mass_ &&
          MirrorLine(*this, node.agent, *in, tree.published_[slot], tree.build_serial_, invTimeHorizon)) {
        continue;
      }
    } else {
      const Agent& other = *node.agent;
      apart = AgentLineInput{other.position_, other.velocity_, other.radius_, other.mass_};
      in = &apart;
    }
    AddAgentLine(*this, node.agent, *in, invTimeHorizon, invTimeStep);
  }
  if (inTree) {
    const int agentLines = static_cast<int>(orcaLines_.size()) - numObstLines;
    tree.published_[static_cast<size_t>(self)] = KdTree::PublishedLines{
        orcaLines_.data() + numObstLines, mirror ? agentLines : 0, tree.build_serial_, invTimeHorizon};
  }

  int lineFail = linearProgram2(orcaLines_, maxSpeed_, prefVelocity_, false, newVelocity_);
  if (lineFail < static_cast<int>(orcaLines_.size())) {
    linearProgram3(orcaLines_, numObstLines, lineFail, maxSpeed_, newVelocity_);
  }
}

void Agent::addObstacleLine(const Obstacle* obstacle1, IntFloat invTimeHorizonObst) {
  const Obstacle* obstacle2 = obstacle1->next_;
  const IntFloat r = radius_for_obstacle_;
  const IntFloat rInv = invTimeHorizonObst * r;
  const Vector2 rp1 = obstacle1->point_ - position_;
  const Vector2 rp2 = obstacle2->point_ - position_;

  // Only obstacle lines exist yet; an edge behind one of them adds nothing.
  for (const Line& line : orcaLines_) {
    if (CheckAlreadyCovered(invTimeHorizonObst.value, rInv.value, rp1, line) &&
        CheckAlreadyCovered(invTimeHorizonObst.value, rInv.value, rp2, line)) {
      return;
    }
  }

  const IntFloat distSq1 = RVOMath::absSq(rp1);
  const IntFloat distSq2 = RVOMath::absSq(rp2);
  const IntFloat radiusSq = RVOMath::sqr(r);
  const Vector2 ov = obstacle2->point_ - obstacle1->point_;
  const IntFloat s = ((-rp1) * ov) / RVOMath::absSq(ov);
  const IntFloat distSqLine = RVOMath::absSq(-rp1 - s * ov);

  // Already touching a vertex or the edge: keep from moving further in.
  if (s < IntFloat::zero && distSq1 <= radiusSq) {
    if (obstacle1->convex_) {
      orcaLines_.push_back(Line{nullptr, RVOMath::normalize(Vector2(-rp1.y, rp1.x)), Vector2::zero});
    }
    return;
  }
  if (s > IntFloat::one && distSq2 <= radiusSq) {
    if (obstacle2->convex_ && RVOMath::det(rp2, obstacle2->direction_) >= IntFloat::zero) {
      orcaLines_.push_back(Line{nullptr, RVOMath::normalize(Vector2(-rp2.y, rp2.x)), Vector2::zero});
    }
    return;
  }
  if (s >= IntFloat::zero && s < IntFloat::one && distSqLine <= radiusSq) {
    orcaLines_.push_back(Line{nullptr, -obstacle1->direction_, Vector2::zero});
    return;
  }

  Vector2 leftLeg;
  Vector2 rightLeg;
  if (s < IntFloat::zero && distSqLine <= radiusSq) {
    // Seen obliquely: only the left vertex matters.
    if (!obstacle1->convex_) return;
    obstacle2 = obstacle1;
    leftLeg = ObstacleLeftLeg(rp1, distSq1, radiusSq, r);
    rightLeg = ObstacleRightLeg(rp1, distSq1, radiusSq, r);
  } else if (s > IntFloat::one && distSqLine <= radiusSq) {
    // Seen obliquely: only the right vertex matters.
    if (!obstacle2->convex_) return;
    obstacle1 = obstacle2;
    leftLeg = ObstacleLeftLeg(rp2, distSq2, radiusSq, r);
    rightLeg = ObstacleRightLeg(rp2, distSq2, radiusSq, r);
  } else {
    leftLeg = obstacle1->convex_ ? ObstacleLeftLeg(rp1, distSq1, radiusSq, r) : -obstacle1->direction_;
    rightLeg = obstacle2->convex_ ? ObstacleRightLeg(rp2, distSq2, radiusSq, r) : obstacle1->direction_;
  }

  // A leg pointing into a neighbouring edge is replaced by that edge.
  const Obstacle* leftNeighbor = obstacle1->previous_;
  bool isLeftLegForeign = false;
  bool isRightLegForeign = false;
  if (obstacle1->convex_ && RVOMath::det(leftLeg, -leftNeighbor->direction_) >= IntFloat::zero) {
    leftLeg = -leftNeighbor->direction_;
    isLeftLegForeign = true;
  }
  if (obstacle2->convex_ && RVOMath::det(rightLeg, obstacle2->direction_) <= IntFloat::zero) {
    rightLeg = obstacle2->direction_;
    isRightLegForeign = true;
  }

  const Vector2 leftCutoff = invTimeHorizonObst * (obstacle1->point_ - position_);
  const Vector2 rightCutoff = invTimeHorizonObst * (obstacle2->point_ - position_);
  const Vector2 cutoffVec = rightCutoff - leftCutoff;
  const bool sameObstacle = obstacle1 == obstacle2;

  const IntFloat t = sameObstacle ? IntFloat::half : ((velocity_ - leftCutoff) * cutoffVec) / RVOMath::absSq(cutoffVec);
  const IntFloat tLeft = (velocity_ - leftCutoff) * leftLeg;
  const IntFloat tRight = (velocity_ - rightCutoff) * rightLeg;

  // The velocity projects on a cut-off end point.
  if ((t < IntFloat::zero && tLeft < IntFloat::zero) ||
      (sameObstacle && tLeft < IntFloat::zero && tRight < IntFloat::zero)) {
    Vector2 unitW = RVOMath::normalize(velocity_ - leftCutoff);
    orcaLines_.push_back(Line{nullptr, Vector2(unitW.y, -unitW.x), leftCutoff + (r * invTimeHorizonObst) * unitW});
    return;
  }
  if (t > IntFloat::one && tRight < IntFloat::zero) {
    Vector2 unitW = RVOMath::normalize(velocity_ - rightCutoff);
    orcaLines_.push_back(Line{nullptr, Vector2(unitW.y, -unitW.x), rightCutoff + (r * invTimeHorizonObst) * unitW});
    return;
  }

  // Otherwise project on the nearest of the cut-off segment and the two legs.
  const IntFloat infinite = IntFloat::PositiveInfinity;
  const IntFloat distSqCutoff = (t < IntFloat::zero || t > IntFloat::one || sameObstacle)
                                    ? infinite
                                    : RVOMath::absSq(velocity_ - (leftCutoff + t * cutoffVec));
  const IntFloat distSqLeft =
      tLeft < IntFloat::zero ? infinite : RVOMath::absSq(velocity_ - (leftCutoff + tLeft * leftLeg));
  const IntFloat distSqRight =
      tRight < IntFloat::zero ? infinite : RVOMath::absSq(velocity_ - (rightCutoff + tRight * rightLeg));

  if (distSqCutoff <= distSqLeft && distSqCutoff <= distSqRight) {
    orcaLines_.push_back(CutoffLine(leftCutoff, rInv, -obstacle1->direction_));
  } else if (distSqLeft <= distSqRight) {
    if (!isLeftLegForeign) orcaLines_.push_back(CutoffLine(leftCutoff, rInv, leftLeg));
  } else {
    if (!isRightLegForeign) orcaLines_.push_back(CutoffLine(rightCutoff, rInv, -rightLeg));
  }
}

void Agent::addAgentLine(Agent* other, const AgentLineInput& in, IntFloat invTimeHorizon, IntFloat invTimeStep) {
  AddAgentLine(*this, other, in, invTimeHorizon, invTimeStep);
}

void Agent::update() {
  velocity_ = newVelocity_;
  position_ += velocity_ * owner_->getTimeStep();
}

bool Agent::linearProgram1(const std::vector<Line>& lines, int lineNo, IntFloat radius, Vector2 optVelocity,
                           bool directionOpt, Vector2& result) {
  const Line& L = lines[static_cast<size_t>(lineNo)];
  const IntFloat dot = L.point * L.direction;
  // Four raw squares summed before the one division.
  int64_t sum = WrapSub(WrapSub(WrapAdd(WrapMul(dot.value, dot.value), WrapMul(radius.value, radius.value)),
                                WrapMul(L.point.x.value, L.point.x.value)),
                        WrapMul(L.point.y.value, L.point.y.value));
  const IntFloat discriminant = IntFloat::makeNew(sum / IntFloat::precision);
  // The velocity disc misses the line entirely.
  if (discriminant < IntFloat::zero) return false;

  const IntFloat sq = RVOMath::sqrt(discriminant);
  IntFloat tLeft = -dot - sq;
  IntFloat tRight = -dot + sq;

  for (int i = 0; i < lineNo; ++i) {
    const Line& other = lines[static_cast<size_t>(i)];
    const IntFloat denominator = RVOMath::det(L.direction, other.direction);
    const IntFloat numerator = RVOMath::det(other.direction, L.point - other.point);
    if (RVOMath::fabs(denominator) <= RVOMath::RVO_EPSILON) {
      // Parallel lines: either this one is wholly excluded or unaffected.
      if (numerator < IntFloat::zero) return false;
      continue;
    }
    // The quotient narrows the interval only when it lands inside it; the
    // bound test needs no division, so most lines cost none.
    const int64_t scaled = WrapMul(numerator.value, IntFloat::precision);
    if (denominator >= IntFloat::zero) {
      if (!QuotientBelow(scaled, denominator.value, tRight.value)) continue;
      tRight = IntFloat::makeNew(WrapDiv(scaled, denominator.value));
    } else {
      if (!QuotientAbove(scaled, denominator.value, tLeft.value)) continue;
      tLeft = IntFloat::makeNew(WrapDiv(scaled, denominator.value));
    }
    if (tLeft > tRight) return false;
  }

  if (directionOpt) {
    result = optVelocity * L.direction > IntFloat::zero ? L.point + tRight * L.direction
                                                        : L.point + tLeft * L.direction;
  } else {
    const IntFloat t = L.direction * (optVelocity - L.point);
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

int Agent::linearProgram2(const std::vector<Line>& lines, IntFloat radius, Vector2 optVelocity, bool directionOpt,
                          Vector2& result) {
  if (directionOpt) {
    result = optVelocity * radius;
  } else if (RVOMath::absSq(optVelocity) > RVOMath::sqr(radius)) {
    result = RVOMath::new_length(optVelocity, radius);
  } else {
    result = optVelocity;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (CheckConstraint(lines[i], result)) {
      const Vector2 kept = result;
      if (!linearProgram1(lines, static_cast<int>(i), radius, optVelocity, directionOpt, result)) {
        result = kept;
        return static_cast<int>(i);
      }
    }
  }
  return static_cast<int>(lines.size());
}

void Agent::linearProgram3(const std::vector<Line>& lines, int numObstLines, int beginLine, IntFloat radius,
                           Vector2& result) {
  IntFloat distance = IntFloat::zero;
  for (size_t i = static_cast<size_t>(beginLine); i < lines.size(); ++i) {
    const Line& li = lines[i];
    if (!(RVOMath::det(li.direction, li.point - result) > distance)) continue;

    // Obstacle lines stay hard; agent lines before i are relaxed against li.
    projLines.assign(lines.begin(), lines.begin() + numObstLines);
    for (size_t j = static_cast<size_t>(numObstLines); j < i; ++j) {
      const Line& lj = lines[j];
      const IntFloat determinant = RVOMath::det(li.direction, lj.direction);
      Vector2 point;
      if (RVOMath::fabs(determinant) <= RVOMath::RVO_EPSILON) {
        if (li.direction * lj.direction > IntFloat::zero) continue;  // same direction
        point = IntFloat::half * (li.point + lj.point);
      } else {
        point = li.point + (RVOMath::det(lj.direction, li.point - lj.point) / determinant) * li.direction;
      }
      projLines.push_back(Line{lj.agent, RVOMath::normalize(lj.direction - li.direction), point});
    }

    const Vector2 kept = result;
    if (linearProgram2(projLines, radius, Vector2(-li.direction.y, li.direction.x), true, result) <
        static_cast<int>(projLines.size())) {
      result = kept;
    }
    distance = RVOMath::det(li.direction, li.point - result);
  }
}

bool Agent::CheckConstraint(const Line& l, Vector2 v) {
  // The difference of the two truncated products does not wrap (each is at
  // most 2^63 / 10000), so its sign is their order.
  return wide_compare::TruncatedBelow(WrapMul(l.direction.y.value, WrapSub(l.point.x.value, v.x.value)),
                                      WrapMul(l.direction.x.value, WrapSub(l.point.y.value, v.y.value)));
}

bool Agent::CheckAlreadyCovered(int64_t invTimeHorizonObst, int64_t check_radius, Vector2 relativePosition,
                                const Line& orca_line) {
  const IntFloat inv = IntFloat::makeNew(invTimeHorizonObst);
  const Vector2 q(relativePosition.x * inv - orca_line.point.x, relativePosition.y * inv - orca_line.point.y);
  const IntFloat covered = q.x * orca_line.direction.y - q.y * orca_line.direction.x - IntFloat::makeNew(check_radius);
  return covered >= -RVOMath::RVO_EPSILON;
}

Vector2 Agent::projectOnLegLeft(Vector2 rp, int64_t leg, int64_t combinedRadius, int64_t distSq) {
  if (distSq == 0) return Vector2::zero;
  const int64_t x = rp.x.value;
  const int64_t y = rp.y.value;
  return Vector2(IntFloat::makeNew(WrapDiv(WrapSub(WrapMul(x, leg), WrapMul(y, combinedRadius)), distSq)),
                 IntFloat::makeNew(WrapDiv(WrapAdd(WrapMul(x, combinedRadius), WrapMul(y, leg)), distSq)));
}

Vector2 Agent::projectOnLegRight(Vector2 rp, int64_t leg, int64_t combinedRadius, int64_t distSq) {
  if (distSq == 0) return Vector2::zero;
  const int64_t x = rp.x.value;
  const int64_t y = rp.y.value;
  return Vector2(IntFloat::makeNew(WrapDiv(WrapSub(0, WrapAdd(WrapMul(x, leg), WrapMul(y, combinedRadius))), distSq)),
                 IntFloat::makeNew(WrapDiv(WrapSub(WrapMul(x, combinedRadius), WrapMul(y, leg)), distSq)));
}

}  // namespace RVO
