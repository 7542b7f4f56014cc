#include "field/navigation/rvo/KdTree.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "field/navigation/rvo/Agent.h"
#include "field/navigation/rvo/Obstacle.h"
#include "field/navigation/rvo/Simulator.h"
#include "field/navigation/rvo/WideCompare.h"
#include "foundation/pools/ObjectFactory.h"
#include "foundation/rvo/RVOMath.h"

namespace RVO {

void BuildObstacleTreeBuffer::reset(int capacity) {
  if (array.size() < static_cast<size_t>(capacity)) array.assign(2 * static_cast<size_t>(capacity), nullptr);
  count = 0;
  x_sum = 0;
  y_sum = 0;
}

void BuildObstacleTreeBuffer::add(Obstacle* obstacle) {
  if (static_cast<size_t>(count) == array.size()) array.resize(std::max<size_t>(2 * array.size(), 4), nullptr);
  array[static_cast<size_t>(count++)] = obstacle;
  x_sum = intfloat_detail::WrapAdd(x_sum, obstacle->point_.x.value);
  y_sum = intfloat_detail::WrapAdd(y_sum, obstacle->point_.y.value);
}

KdTree::KdTree(Simulator* owner)
    : agents_(200, nullptr),
      listAgents_(200, nullptr),
      lineInputs_(200),
      published_(200),
      agentTree_(400),
      links_(400),
      leaf_of_(200),
      owner_(owner),
      _obstacle_tree_node_cache(ObjectFactory::GetCache<ObstacleTreeNode>()),
      _obstacle_cache(ObjectFactory::GetCache<Obstacle>()),
      _obstacle_buffer_cache(ObjectFactory::GetCache<BuildObstacleTreeBuffer>()),
      build_(200),
      slot_of_(200) {
  // A node's worth of buffers for a field's obstacle edges, made with the field.
  constexpr size_t kBufferRoom = 1024;
  _taken_buffers.reserve(kBufferRoom);
  arrivals_.resize(build_.size());
}

KdTree::~KdTree() { clearObstacles(); }

namespace {

using wide_compare::RawBound;

bool Within(IntFloat v, int64_t limit) { return v.value > -limit && v.value < limit; }

// A coordinate difference of the narrow walk: |v| < 2^31, so its square is
// below 2^62 and the truncating division may be the unsigned one.
int64_t NarrowSquare(int64_t v) {
  return static_cast<int64_t>(static_cast<uint64_t>(v * v) / static_cast<uint64_t>(IntFloat::precision));
}

}  // namespace

void KdTree::buildAgentTree() {
  const std::vector<Agent*>& list = owner_->agents_;
  const size_t n = list.size();
  if (agents_.size() < n) {
    agents_.assign(2 * n, nullptr);
    agentTree_.assign(4 * (2 * n), AgentTreeNode{});
    links_.assign(agentTree_.size(), NodeLink{});
    leaf_of_.assign(agents_.size(), 0);
  }
  if (build_.size() < agents_.size()) {
    listAgents_.resize(agents_.size());
    lineInputs_.resize(agents_.size());
    published_.resize(agents_.size());
    build_.resize(agents_.size());
    slot_of_.resize(agents_.size());
    // An agent arrives at most once in a walk.
    arrivals_.resize(agents_.size());
  }
  // The only pass over the agent objects, in the owner's order, which is
  // the order they lie in: everything the step reads of an agent is copied
  // here (a large crowd's objects are not in the cache at the start of a
  // step, so it fetches ahead). The line inputs stay in this order; the
  // walk's packed arrays are filled below from the build's records alone.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(list[i + kAhead]);
    Agent* agent = list[i];
    listAgents_[i] = agent;
    build_[i] = BuildEntry{agent->position_, static_cast<int>(i), agent->disable_agent_collision ? 0 : 1};
    // Field by field: a record built whole on the stack is copied out in
    // pieces that straddle its fields, which the store buffer cannot forward.
    AgentLineInput& in = lineInputs_[i];
    in.position = agent->position_;
    in.velocity = agent->velocity_;
    in.radius = agent->radius_;
    in.mass = agent->mass_;
  }
  agent_count = static_cast<int>(n);
  ++build_serial_;
  path_leaf_ = -1;
  narrow_ = false;
  if (n == 0) return;
  buildAgentTreeRecursive(0, agent_count, 0);
  const AgentTreeNode& root = agentTree_[0];
  narrow_ = Within(root.minX_, kNarrowLimit) && Within(root.maxX_, kNarrowLimit) &&
            Within(root.minY_, kNarrowLimit) && Within(root.maxY_, kNarrowLimit);
  // The walk's arrays in tree order, from the records the build permuted.
  for (size_t k = 0; k < n; ++k) {
    const BuildEntry& e = build_[k];
    const auto index = static_cast<size_t>(e.index);
    agents_[k] = listAgents_[index];
    slot_of_[index] = static_cast<int>(k);
  }
}

int KdTree::listIndexOf(Agent* agent) const {
  // The agent keeps the index where it was last found (the step sets it
  // before each agent's turn), so this mostly costs one comparison.
  const int hint = agent->tree_slot_;
  if (hint >= 0 && hint < agent_count && listAgents_[static_cast<size_t>(hint)] == agent) return hint;
  for (int i = 0; i < agent_count; ++i) {
    if (listAgents_[static_cast<size_t>(i)] == agent) {
      agent->tree_slot_ = i;
      return i;
    }
  }
  return -1;
}

void KdTree::buildAgentTreeRecursive(int begin, int end, int node) {
  AgentTreeNode& box = agentTree_[static_cast<size_t>(node)];
  box.begin_ = begin;
  box.end_ = end;
  BuildEntry* entries = build_.data();
  // In locals: stores to the box could alias the entries, and would be
  // written and read back on every agent.
  const Vector2 first = entries[begin].position;
  IntFloat minX = first.x;
  IntFloat maxX = first.x;
  IntFloat minY = first.y;
  IntFloat maxY = first.y;
  for (int i = begin + 1; i < end; ++i) {
    const Vector2 p = entries[i].position;
    maxX = RVOMath::max(maxX, p.x);
    minX = RVOMath::min(minX, p.x);
    maxY = RVOMath::max(maxY, p.y);
    minY = RVOMath::min(minY, p.y);
  }
  box.minX_ = minX;
  box.maxX_ = maxX;
  box.minY_ = minY;
  box.maxY_ = maxY;
  if (end - begin <= MAX_LEAF_SIZE) {
    for (int i = begin; i < end; ++i) leaf_of_[static_cast<size_t>(i)] = node;
    return;
  }

  // A square box splits along y.
  const bool isVertical = maxX - minX > maxY - minY;
  const IntFloat splitValue = isVertical ? IntFloat::half * (maxX + minX) : IntFloat::half * (maxY + minY);
  auto coordinate = [&](int i) { return isVertical ? entries[i].position.x : entries[i].position.y; };

  int left = begin;
  int right = end;
  while (left < right) {
    while (left < right && coordinate(left) < splitValue) ++left;
    while (right > left && coordinate(right - 1) >= splitValue) --right;
    if (left < right) {
      std::swap(entries[left], entries[right - 1]);
      ++left;
      --right;
    }
  }
  // Always split, even when every agent sits on the split value.
  if (left == begin) ++left;

  box.left_ = node + 1;
  box.right_ = node + 2 * (left - begin);
  const int leftNode = box.left_;
  const int rightNode = box.right_;
  links_[static_cast<size_t>(leftNode)] = NodeLink{node, rightNode, 1};
  links_[static_cast<size_t>(rightNode)] = NodeLink{node, leftNode, 0};
  buildAgentTreeRecursive(begin, left, leftNode);
  buildAgentTreeRecursive(left, end, rightNode);
}

// Offers each agent of the leaf to the asking agent's neighbour queue, on the
// packed positions and flags: every agent but itself and those outside
// avoidance, if nearer than the range.
template <bool Narrow>
void KdTree::queryAgentLeaf(const Query& q, IntFloat& rangeSq, const AgentTreeNode& leaf) const {
  const int maxNeighbors = q.agent->maxNeighbors_;
  // In a register for the scan: the queue's stores could otherwise alias it.
  IntFloat range = rangeSq;
  if constexpr (Narrow) {
    // The summed squares are compared before their division, which only a
    // newcomer needs: trunc(s / 10000) < range exactly when s < bound.
    int64_t bound = RawBound(range.value);
    // First every agent of the leaf is measured and those within the range
    // as it stands are listed, without a branch: whether an agent is near
    // is what the search cannot predict. Then the listed ones are offered in
    // leaf order, each checked again against the range, which the queue may
    // have narrowed meanwhile; the range only shrinks, so these are exactly
    // the agents a scan offering as it goes would offer.
    int near[MAX_LEAF_SIZE];
    int64_t sums[MAX_LEAF_SIZE];
    int count = 0;
    const BuildEntry* entries = build_.data();
    for (int i = leaf.begin_; i < leaf.end_; ++i) {
      const BuildEntry& e = entries[static_cast<size_t>(i)];
      const int64_t dx = e.position.x.value - q.position.x.value;
      const int64_t dy = e.position.y.value - q.position.y.value;
      const int64_t s = dx * dx + dy * dy;
      near[count] = i;
      sums[count] = s;
      count += static_cast<int>((s < bound) & (i != q.self) & (e.collides != 0));
    }
    if (q.keyed) {
      if (maxNeighbors <= 8) {
        offerKeyed<8>(near, sums, count, maxNeighbors, range, bound);
      } else {
        offerKeyed<kMostKeyed>(near, sums, count, maxNeighbors, range, bound);
      }
      rangeSq = range;
      return;
    }
    NeighborQueue& queue = q.agent->agentNeighbors_;
    for (int j = 0; j < count; ++j) {
      const int64_t s = sums[j];
      if (s >= bound) continue;
      const int i = near[j];
      const auto k = static_cast<size_t>(i);
      const IntFloat distSq =
          IntFloat::makeNew(static_cast<int64_t>(static_cast<uint64_t>(s) / static_cast<uint64_t>(IntFloat::precision)));
      const int index = entries[k].index;
      queue.Add(Neighbor::Create(distSq, agents_[k], index));
      // The agent's line against this neighbour reads these next.
      __builtin_prefetch(&lineInputs_[static_cast<size_t>(index)]);
      __builtin_prefetch(&published_[static_cast<size_t>(index)]);
      // Once full, later candidates must beat the farthest one kept.
      if (queue.Count() == maxNeighbors) {
        range = queue.Back().dist;
        bound = RawBound(range.value);
      }
    }
  } else {
    NeighborQueue& queue = q.agent->agentNeighbors_;
    for (int i = leaf.begin_; i < leaf.end_; ++i) {
      const auto k = static_cast<size_t>(i);
      if (i == q.self || build_[k].collides == 0) continue;
      const IntFloat distSq = Vector2::sqrDistance(q.position, build_[k].position);
      if (distSq < range) {
        queue.Add(Neighbor::Create(distSq, agents_[k], build_[k].index));
        if (queue.Count() == maxNeighbors) range = queue.Back().dist;
      }
    }
  }
  rangeSq = range;
}

// The listed agents of one leaf offered to the keyed nearest, in leaf
// order. A key goes in where the sorted keys pass it: slot i takes the
// larger of its left neighbour and the key, if that is below its own (the
// key itself, a shifted key or the slot unchanged), right to left so that
// each slot reads its left neighbour as it was. A key beyond the last kept
// one changes nothing, so the listed agents the narrowed range would turn
// away need no test. Slots past the bound (up to Width) take keys pushed
// out and are never read.
template <int Width>
void KdTree::offerKeyed(const int* near, const int64_t* sums, int count, int maxNeighbors, IntFloat& range,
                        int64_t& bound) const {
  uint64_t keys[Width];
  for (int w = 0; w < Width; ++w) keys[w] = keys_[w];
  int kept = keyCount_;
  int arrival = arrivalCount_;
  int* arrivals = arrivals_.data();
  for (int j = 0; j < count; ++j) {
    const auto distance = static_cast<uint64_t>(sums[j]) / static_cast<uint64_t>(IntFloat::precision);
    const uint64_t key = (distance << kArrivalBits) | static_cast<uint64_t>(arrival);
    arrivals[arrival++] = near[j];
    for (int w = Width - 1; w > 0; --w) keys[w] = std::min(std::max(keys[w - 1], key), keys[w]);
    keys[0] = std::min(key, keys[0]);
    kept += static_cast<int>(kept < maxNeighbors);
  }
  if (kept == maxNeighbors) {
    range = IntFloat::makeNew(static_cast<int64_t>(keys[maxNeighbors - 1] >> kArrivalBits));
    bound = RawBound(range.value);
  }
  for (int w = 0; w < Width; ++w) keys_[w] = keys[w];
  keyCount_ = kept;
  arrivalCount_ = arrival;
}

void KdTree::takeKeys(const Query& q) const {
  NeighborQueue& queue = q.agent->agentNeighbors_;
  constexpr uint64_t kArrivalMask = (uint64_t{1} << kArrivalBits) - 1;
  for (int j = 0; j < keyCount_; ++j) {
    const uint64_t key = keys_[j];
    const auto k = static_cast<size_t>(arrivals_[static_cast<size_t>(key & kArrivalMask)]);
    const int index = build_[k].index;
    // In order, each after every record before it: the queue appends it.
    queue.Add(Neighbor::Create(IntFloat::makeNew(static_cast<int64_t>(key >> kArrivalBits)), agents_[k], index));
    // The agent's line against this neighbour reads these next.
    __builtin_prefetch(&lineInputs_[static_cast<size_t>(index)]);
    __builtin_prefetch(&published_[static_cast<size_t>(index)]);
  }
}

void KdTree::computeAgentNeighbors(Agent* agent, IntFloat& rangeSq) const {
  // An agent outside avoidance takes no agent neighbours: no leaf would
  // report one, so the walk is skipped altogether.
  if (agent_count == 0 || agent->disable_agent_collision) return;
  // Itself is skipped by its tree slot, if the last build took it in (an
  // agent asking another crowd's tree, or added since, has none).
  const int index = listIndexOf(agent);
  Query q{agent, index >= 0 ? slot_of_[static_cast<size_t>(index)] : -1, agent->position_, false};
  if (narrow_ && Within(q.position.x, kNarrowLimit) && Within(q.position.y, kNarrowLimit)) {
    // Keyed where every key fits: a bound the slots hold, distances below
    // the range (the only ones offered) and arrivals below the agent count.
    q.keyed = agent->maxNeighbors_ > 0 && agent->maxNeighbors_ <= kMostKeyed && agent->agentNeighbors_.Empty() &&
              rangeSq.value > 0 && rangeSq.value < kKeyedRangeLimit && agent_count < (1 << kArrivalBits);
    // An agent of the tree, where the build saw it, lies in its own leaf's
    // box and in every box above it.
    const bool fromLeaf = q.self >= 0 && build_[static_cast<size_t>(q.self)].position == q.position;
    const auto walk = [&](IntFloat& range) {
      if (q.keyed) {
        for (uint64_t& key : keys_) key = UINT64_MAX;
        keyCount_ = 0;
        arrivalCount_ = 0;
      }
      if (fromLeaf) {
        queryAgentTreeFromLeaf(q, range);
      } else {
        queryAgentTree<true>(q, range, 0);
      }
    };
    if (!q.keyed) {
      walk(rangeSq);
      return;
    }
    // The nearest are the first maxNeighbors agents within the range in the
    // order (distance, place in the walk), and the walk meets the agents it
    // reaches in one order whatever its range: a walk within a smaller range
    // that still finds maxNeighbors of them finds the same ones in the same
    // order. So a guess is tried first: a little past the agent's own
    // farthest kept neighbour of the last step (a crowd changes little in a
    // step), else, for an agent new to the walks, well past that of the
    // agent before (the last in tree order, a neighbour mostly). An agent
    // whose last walk found fewer than maxNeighbors in the whole range tries
    // none. Short of maxNeighbors, the walk is made again within the whole
    // range. The guesses decide how long the walk takes, never what it finds.
    const int wanted = agent->maxNeighbors_;
    const auto keep = [&](IntFloat farthest) {
      const bool full = keyCount_ == wanted;
      guessSq_ = full ? std::min(2 * farthest.value, kKeyedRangeLimit) : 0;
      agent->neighbor_guess_ = full ? std::min(farthest.value / 4 * 5, kKeyedRangeLimit) : -1;
    };
    const int64_t guessSq = agent->neighbor_guess_ != 0 ? agent->neighbor_guess_ : guessSq_;
    if (guessSq > 0 && guessSq < rangeSq.value) {
      IntFloat range = IntFloat::makeNew(guessSq);
      walk(range);
      if (keyCount_ == wanted) {
        keep(range);
        rangeSq = range;
        takeKeys(q);
        return;
      }
    }
    walk(rangeSq);
    keep(rangeSq);
    takeKeys(q);
  } else {
    queryAgentTree<false>(q, rangeSq, 0);
  }
}

// The walk from the root for an agent inside its own leaf, in the same order
// and with the same range tests, but with one box measured per level of the
// agent's path instead of two: the path's own boxes hold the agent, so their
// distance is 0. At each node of the path the own child then comes first,
// except when it is the left child and the sibling's distance is 0 too (a
// tie goes right). A sibling that comes first is walked on the way down;
// the others wait, and the deepest is walked first once the own leaf is
// done, as the recursion would return to them.
//
// Agents in list order mostly share their leaf with the one before, so the
// path is kept for the next query, with each sibling's distance from the
// leaf's box: no point of the leaf is nearer to it, so a sibling whose box
// distance is at least the range is left out without measuring it again.
void KdTree::queryAgentTreeFromLeaf(const Query& q, IntFloat& rangeSq) const {
  const int leaf = leaf_of_[static_cast<size_t>(q.self)];
  if (leaf != path_leaf_) {
    path_leaf_ = -1;
    const AgentTreeNode& own = agentTree_[static_cast<size_t>(leaf)];
    int depth = 0;
    for (int node = leaf; node != 0; node = links_[static_cast<size_t>(node)].parent) {
      if (depth == kPathSize) {
        queryAgentTree<true>(q, rangeSq, 0);
        return;
      }
      const NodeLink& link = links_[static_cast<size_t>(node)];
      const AgentTreeNode& sibling = agentTree_[static_cast<size_t>(link.sibling)];
      const int64_t bx = std::max(std::max(sibling.minX_.value - own.maxX_.value, own.minX_.value - sibling.maxX_.value),
                                  int64_t{0});
      const int64_t by = std::max(std::max(sibling.minY_.value - own.maxY_.value, own.minY_.value - sibling.maxY_.value),
                                  int64_t{0});
      path_[depth++] = PathStep{link.sibling, link.isLeft, NarrowSquare(bx) + NarrowSquare(by)};
    }
    path_leaf_ = leaf;
    path_depth_ = depth;
  }
  struct Later {
    int node;
    int64_t distSq;
  };
  Later later[kPathSize];
  int waiting = 0;
  for (int d = path_depth_ - 1; d >= 0; --d) {
    const PathStep& step = path_[d];
    // The nearer child of this node is entered only within the range; the
    // own child's distance is 0, and so is the sibling's when it goes first.
    if (rangeSq.value <= 0) return;
    if (step.leafSq >= rangeSq.value) continue;
    const int64_t siblingSq = boxDistSq<true>(agentTree_[static_cast<size_t>(step.sibling)], q.position).value;
    if (step.isLeft != 0 && siblingSq == 0) {
      queryAgentTree<true>(q, rangeSq, step.sibling);
      if (rangeSq.value <= 0) return;
    } else {
      later[waiting++] = Later{step.sibling, siblingSq};
    }
  }
  queryAgentLeaf<true>(q, rangeSq, agentTree_[static_cast<size_t>(leaf)]);
  while (waiting > 0) {
    const Later& next = later[--waiting];
    if (next.distSq < rangeSq.value) queryAgentTree<true>(q, rangeSq, next.node);
  }
}

// The walk of queryAgentTreeRecursive as a loop. Each far child waits on a
// stack with its box distance; it is popped exactly when the recursion would
// return to it, once the near subtree is done, and checked against the range
// as it stands then. So the same leaves are scanned in the same order.
template <bool Narrow>
void KdTree::queryAgentTree(const Query& q, IntFloat& rangeSq, int start) const {
  // Raw distance, so the stack below starts uninitialised instead of being
  // zeroed on every query.
  struct Pending {
    int node;
    int64_t distSq;
  };
  // Deeper than any balanced tree of this process; a degenerate one goes on
  // in the recursive walk below the last slot.
  constexpr int kStackSize = 64;
  Pending pending[kStackSize];
  int top = 0;
  int node = start;
  for (;;) {
    const AgentTreeNode& box = agentTree_[static_cast<size_t>(node)];
    if (box.end_ - box.begin_ <= MAX_LEAF_SIZE) {
      queryAgentLeaf<Narrow>(q, rangeSq, box);
    } else {
      const IntFloat distSqLeft = boxDistSq<Narrow>(agentTree_[static_cast<size_t>(box.left_)], q.position);
      const IntFloat distSqRight = boxDistSq<Narrow>(agentTree_[static_cast<size_t>(box.right_)], q.position);
      // Nearer child first; on a tie the right child.
      const bool leftFirst = distSqLeft < distSqRight;
      const int nearNode = leftFirst ? box.left_ : box.right_;
      const IntFloat nearSq = leftFirst ? distSqLeft : distSqRight;
      const Pending far{leftFirst ? box.right_ : box.left_, (leftFirst ? distSqRight : distSqLeft).value};
      if (nearSq < rangeSq) {
        if (top < kStackSize) {
          pending[top++] = far;
          node = nearNode;
          continue;
        }
        queryAgentTreeRecursive<Narrow>(q, rangeSq, nearNode);
        if (far.distSq < rangeSq.value) {
          node = far.node;
          continue;
        }
      }
    }
    // Back up to the next far child still within the (maybe narrowed) range.
    while (top > 0 && !(pending[top - 1].distSq < rangeSq.value)) --top;
    if (top == 0) return;
    node = pending[--top].node;
  }
}

template <bool Narrow>
inline IntFloat KdTree::boxDistSq(const AgentTreeNode& box, Vector2 p) {
  if constexpr (Narrow) {
    // A box's min does not exceed its max, so of the two sides of an axis
    // at most one has the point beyond it: the other adds the square of 0.
    // No difference wraps here, so the larger of the two is the one to square.
    const int64_t bx = std::max(std::max(box.minX_.value - p.x.value, p.x.value - box.maxX_.value), int64_t{0});
    const int64_t by = std::max(std::max(box.minY_.value - p.y.value, p.y.value - box.maxY_.value), int64_t{0});
    return IntFloat::makeNew(NarrowSquare(bx) + NarrowSquare(by));
  } else {
    // A side the point is not beyond adds 0 (the square of 0). Clamping
    // before squaring gives the same sum as a branch per side, without the
    // branch, which the walk could not predict.
    auto d = [](IntFloat v) {
      const int64_t beyond = v.value < 0 ? 0 : v.value;
      return IntFloat::makeNew(intfloat_detail::WrapMul(beyond, beyond) / IntFloat::precision);
    };
    return d(box.minX_ - p.x) + d(p.x - box.maxX_) + d(box.minY_ - p.y) + d(p.y - box.maxY_);
  }
}

template <bool Narrow>
void KdTree::queryAgentTreeRecursive(const Query& q, IntFloat& rangeSq, int node) const {
  const AgentTreeNode& box = agentTree_[static_cast<size_t>(node)];
  if (box.end_ - box.begin_ <= MAX_LEAF_SIZE) {
    queryAgentLeaf<Narrow>(q, rangeSq, box);
    return;
  }
  const IntFloat distSqLeft = boxDistSq<Narrow>(agentTree_[static_cast<size_t>(box.left_)], q.position);
  const IntFloat distSqRight = boxDistSq<Narrow>(agentTree_[static_cast<size_t>(box.right_)], q.position);
  // Nearer child first; on a tie the right child. rangeSq may shrink in between.
  if (distSqLeft < distSqRight) {
    if (distSqLeft < rangeSq) {
      queryAgentTreeRecursive<Narrow>(q, rangeSq, box.left_);
      if (distSqRight < rangeSq) queryAgentTreeRecursive<Narrow>(q, rangeSq, box.right_);
    }
  } else {
    if (distSqRight < rangeSq) {
      queryAgentTreeRecursive<Narrow>(q, rangeSq, box.right_);
      if (distSqLeft < rangeSq) queryAgentTreeRecursive<Narrow>(q, rangeSq, box.left_);
    }
  }
}

Obstacle* KdTree::createObstacle() {
  Obstacle* obstacle = _obstacle_cache->Pop(_allocated_list);
  obstacle->id_ = ++_obstacle_id;
  return obstacle;
}

void KdTree::clearObstacles() {
  ObjectFactory::PushList(_allocated_list);
  for (auto it = _taken_buffers.rbegin(); it != _taken_buffers.rend(); ++it) _obstacle_buffer_cache->Push(*it);
  _taken_buffers.clear();
  _obstacle_id = 0;
  // The nodes just went back to the pool; no query may walk them.
  obstacleTree_ = nullptr;
}

BuildObstacleTreeBuffer* KdTree::takeBuffer(int capacity) {
  BuildObstacleTreeBuffer* buffer = _obstacle_buffer_cache->Pop();
  _taken_buffers.push_back(buffer);
  buffer->reset(capacity);
  return buffer;
}

void KdTree::buildObstacleTree() {
  _obstacle_tree_recursive_count = 0;
  _build_obstacle_split_count = 0;
  const std::vector<Obstacle*>& list = owner_->obstacles_;
  BuildObstacleTreeBuffer* buffer = takeBuffer(static_cast<int>(list.size()));
  for (Obstacle* obstacle : list) buffer->add(obstacle);
  obstacleTree_ = buildObstacleTreeRecursive(buffer);
}

ObstacleTreeNode* KdTree::buildObstacleTreeRecursive(BuildObstacleTreeBuffer* buffer) {
  if (buffer->count == 0) return nullptr;
  ObstacleTreeNode* node = _obstacle_tree_node_cache->Pop(_allocated_list);
  ++_obstacle_tree_recursive_count;

  // The splitter is the edge starting nearest the centroid (first on ties):
  // one pass, instead of searching for the most balanced split.
  const Vector2 c(IntFloat::makeNew(buffer->x_sum / buffer->count), IntFloat::makeNew(buffer->y_sum / buffer->count));
  int optimal = 0;
  IntFloat best;
  for (int k = 0; k < buffer->count; ++k) {
    const Vector2 p = buffer->array[static_cast<size_t>(k)]->point_;
    const IntFloat d = RVOMath::sqr(p.x - c.x) + RVOMath::sqr(p.y - c.y);
    if (k == 0 || d < best) {
      best = d;
      optimal = k;
    }
  }
  Obstacle* splitter = buffer->array[static_cast<size_t>(optimal)];

  BuildObstacleTreeBuffer* leftBuffer = takeBuffer(buffer->count);
  BuildObstacleTreeBuffer* rightBuffer = takeBuffer(buffer->count);
  const Vector2 i1 = splitter->point_;
  const Vector2 i2 = splitter->next_->point_;
  for (int k = 0; k < buffer->count; ++k) {
    if (k == optimal) continue;
    Obstacle* edge = buffer->array[static_cast<size_t>(k)];
    const IntFloat a1 = RVOMath::leftOf(i1, i2, edge->point_);
    const IntFloat a2 = RVOMath::leftOf(i1, i2, edge->next_->point_);
    if (a1 >= RVOMath::RVO_EPSILON_NEGATIVE && a2 >= RVOMath::RVO_EPSILON_NEGATIVE) {
      leftBuffer->add(edge);
    } else if (a1 <= RVOMath::RVO_EPSILON && a2 <= RVOMath::RVO_EPSILON) {
      rightBuffer->add(edge);
    } else {
      Obstacle* piece = splitEdge(edge, splitter);
      if (a1 > IntFloat::zero) {
        leftBuffer->add(edge);
        rightBuffer->add(piece);
      } else {
        rightBuffer->add(edge);
        leftBuffer->add(piece);
      }
    }
  }

  node->obstacle_ = splitter;
  node->left_ = buildObstacleTreeRecursive(leftBuffer);
  node->right_ = buildObstacleTreeRecursive(rightBuffer);
  // Every edge under the node is final once its subtrees are built: later
  // splits only cut edges of other subtrees.
  node->minX_ = std::min(i1.x.value, i2.x.value);
  node->maxX_ = std::max(i1.x.value, i2.x.value);
  node->minY_ = std::min(i1.y.value, i2.y.value);
  node->maxY_ = std::max(i1.y.value, i2.y.value);
  for (const ObstacleTreeNode* child : {node->left_, node->right_}) {
    if (child == nullptr) continue;
    node->minX_ = std::min(node->minX_, child->minX_);
    node->maxX_ = std::max(node->maxX_, child->maxX_);
    node->minY_ = std::min(node->minY_, child->minY_);
    node->maxY_ = std::max(node->maxY_, child->maxY_);
  }
  auto within = [](int64_t v) { return v > -kNarrowLimit && v < kNarrowLimit; };
  node->narrow_ = within(node->minX_) && within(node->maxX_) && within(node->minY_) && within(node->maxY_);
  return node;
}

// Cuts `edge` where the splitter's line crosses it; the far part becomes a
// new edge after it in the polygon and in the owner's obstacle list.
Obstacle* KdTree::splitEdge(Obstacle* edge, Obstacle* splitter) {
  const Vector2 i1 = splitter->point_;
  const Vector2 i2 = splitter->next_->point_;
  const Vector2 j1 = edge->point_;
  const Vector2 j2 = edge->next_->point_;
  const IntFloat t = RVOMath::det(i2 - i1, j1 - i1) / RVOMath::det(i2 - i1, j1 - j2);

  Obstacle* piece = createObstacle();
  piece->point_ = j1 + t * (j2 - j1);
  piece->previous_ = edge;
  piece->next_ = edge->next_;
  piece->direction_ = edge->direction_;
  piece->convex_ = true;
  // Part of the same polygon, so of the same layers (a pooled edge would
  // otherwise carry the mask of its previous life).
  piece->layer_mask = edge->layer_mask;
  owner_->obstacles_.push_back(piece);
  edge->next_->previous_ = piece;
  edge->next_ = piece;
  ++_build_obstacle_split_count;
  return piece;
}

namespace {

// A squared raw distance from an agent beyond which no edge can become its
// neighbour for this range, or -1 when no such bound is known (a range too
// wide for the products below). Holds for an agent within +-2^30 raw.
//
// With the agent and an edge within +-2^30 raw nothing wraps, and the
// squared distance the neighbour test computes (distSqPointLineSegment) is
// the sum of the truncated squares of a vector from the agent to a point
// of the edge, moved by at most one raw unit per coordinate where the
// projection was truncated. So for an edge at raw distance D it is at least
// (D - 2)^2 / 10000 - 2 in raw units, which is not below the range once
// (D - 2)^2 >= 10000 * (range + 2): true when D^2 >= the bound below. Any
// edge so far away fails the test, so a subtree whose box is so far adds none.
int64_t ObstacleCullSq(IntFloat rangeSq) {
  constexpr int64_t kRangeLimit = int64_t{1} << 40;
  if (rangeSq.value < 0 || rangeSq.value >= kRangeLimit) return -1;
  const int64_t t = IntFloat::precision * (rangeSq.value + 2);
  // The integer square root of t, the double's estimate corrected exactly.
  auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(t)));
  while (root > 0 && root * root > t) --root;
  while ((root + 1) * (root + 1) <= t) ++root;
  const int64_t d = root + 3;
  return d * d;
}

// Whether the node's box lies at a squared raw distance of farSq or more.
// Both the box and the agent lie within +-2^30 raw, so every side distance
// is below 2^31 and the sum of their squares below 2^63.
bool BoxBeyond(const ObstacleTreeNode& node, Vector2 p, int64_t farSq) {
  const int64_t bx = std::max(std::max(node.minX_ - p.x.value, p.x.value - node.maxX_), int64_t{0});
  const int64_t by = std::max(std::max(node.minY_ - p.y.value, p.y.value - node.maxY_), int64_t{0});
  return bx * bx + by * by >= farSq;
}

}  // namespace

void KdTree::computeObstacleNeighbors(Agent* agent, IntFloat rangeSq) const {
  if (obstacleTree_ == nullptr) return;
  if (rangeSq.value != cull_range_) {
    cull_range_ = rangeSq.value;
    cull_sq_ = ObstacleCullSq(rangeSq);
  }
  const bool narrow = Within(agent->position_.x, kNarrowLimit) && Within(agent->position_.y, kNarrowLimit);
  queryObstacleTreeRecursive(agent, rangeSq, narrow ? cull_sq_ : -1, obstacleTree_);
}

void KdTree::queryObstacleTreeRecursive(Agent* agent, IntFloat rangeSq, int64_t farSq,
                                        const ObstacleTreeNode* node) const {
  if (node == nullptr) return;
  if (farSq >= 0 && node->narrow_ && BoxBeyond(*node, agent->position_, farSq)) return;
  Obstacle* o1 = node->obstacle_;
  const Obstacle* o2 = o1->next_;
  const IntFloat s = RVOMath::leftOf(o1->point_, o2->point_, agent->position_);
  queryObstacleTreeRecursive(agent, rangeSq, farSq, s >= IntFloat::zero ? node->left_ : node->right_);

  // distSqLine = sqr(s) / absSq(edge) < rangeSq, decided without the
  // division for an edge of positive squared length.
  const IntFloat lengthSq = RVOMath::absSq(o2->point_ - o1->point_);
  const bool near = lengthSq.value > 0
                        ? wide_compare::QuotientBelow(intfloat_detail::WrapMul(RVOMath::sqr(s).value, IntFloat::precision),
                                                      lengthSq.value, rangeSq.value)
                        : RVOMath::sqr(s) / lengthSq < rangeSq;
  if (near) {
    // Only an edge that faces the agent (agent on its right) is a neighbour.
    if (s < IntFloat::zero) agent->insertObstacleNeighbor(o1, rangeSq);
    queryObstacleTreeRecursive(agent, rangeSq, farSq, s >= IntFloat::zero ? node->right_ : node->left_);
  }
}

}  // namespace RVO
