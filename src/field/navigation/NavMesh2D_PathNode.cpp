#include "field/navigation/NavMesh2D_PathNode.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "field/navigation/NavMesh2D_Point.h"
#include "foundation/rvo/RVOMath.h"

namespace Pathfind {
namespace {

// Nodes live in blocks that are never freed. The free ones are kept as a
// stack of runs, each a finder's list as it came back (linked through
// `list_next`, from its head to its tail): handing a list back records its
// two ends and touches no node, whose lines have long left the cache in a
// big battle. Nodes go out from the most recent run first, head to tail, in
// the order one list spliced in front of the others would give them. Main
// thread only.
struct NodePool {
  struct Run {
    NavMesh2D_PathNode* head = nullptr;
    NavMesh2D_PathNode* tail = nullptr;
  };
  std::vector<std::unique_ptr<NavMesh2D_PathNode[]>> blocks;
  std::vector<Run> runs;
  size_t free_count = 0;

  // Room for more runs than finders hold lists at once, so that handing
  // lists back never allocates; past it a list is spliced onto the top run.
  static constexpr size_t kRunRoom = 4096;
  NodePool() { runs.reserve(kRunRoom); }

  void add(NavMesh2D_PathNode* head, NavMesh2D_PathNode* tail) {
    if (runs.size() < runs.capacity()) {
      runs.push_back({head, tail});
      return;
    }
    tail->list_next = runs.back().head;
    runs.back().head = head;
  }

  void grow(size_t count) {
    blocks.emplace_back(new NavMesh2D_PathNode[count]);
    NavMesh2D_PathNode* block = blocks.back().get();
    // From the block's last node down to its first.
    for (size_t i = 1; i < count; ++i) block[i].list_next = &block[i - 1];
    add(&block[count - 1], &block[0]);
    free_count += count;
  }
};

NodePool& pool() {
  // Never destroyed: finders owned by other statics return their nodes
  // while the process ends.
  static NodePool* const nodes = new NodePool();
  return *nodes;
}

constexpr size_t kBlockSize = 256;

}  // namespace

void NavMesh2D_PathNodeList::push_back(NavMesh2D_PathNode* node) {
  node->list_next = nullptr;
  if (tail_ == nullptr) {
    head_ = node;
  } else {
    tail_->list_next = node;
  }
  tail_ = node;
  ++count_;
}

NavMesh2D_PathNodeList::iterator& NavMesh2D_PathNodeList::iterator::operator++() {
  node_ = node_->list_next;
  return *this;
}

NavMesh2D_PathNode* NavMesh2D_PathNode::create(const RVO::Vector2& position, NavMesh2D_Edge* edge,
                                               NavMesh2D_PathNodeList& allocate_list) {
  NodePool& nodes = pool();
  if (nodes.runs.empty()) nodes.grow(kBlockSize);
  NodePool::Run& run = nodes.runs.back();
  NavMesh2D_PathNode* node = run.head;
  NavMesh2D_PathNode* next = nullptr;
  if (node == run.tail) {
    nodes.runs.pop_back();
    if (!nodes.runs.empty()) next = nodes.runs.back().head;
  } else {
    next = node->list_next;
    run.head = next;
  }
  --nodes.free_count;
  // Free nodes come back a finder's list at a time and go out from the
  // most recent, so over a match the lists run through scattered memory;
  // a result's nodes are made in a burst, so the next node's lines are
  // fetched now, while this one is filled, not when its link is read.
  if (next != nullptr) {
    __builtin_prefetch(next, 1);
    __builtin_prefetch(reinterpret_cast<const char*>(next) + sizeof(NavMesh2D_PathNode) - 1, 1);
  }
  // Every field is written here, lengths included, so no value of an earlier
  // search can leak into this one.
  *node = NavMesh2D_PathNode();
  node->position = position;
  node->edge = edge;
  allocate_list.push_back(node);
  return node;
}

void NavMesh2D_PathNode::PushList(NavMesh2D_PathNodeList& list) {
  if (list.empty()) return;
  NodePool& nodes = pool();
  nodes.add(list.front(), list.back());
  nodes.free_count += list.size();
  list.release();
}

void NavMesh2D_PathNode::ReservePool(size_t count) {
  NodePool& nodes = pool();
  if (nodes.free_count < count) nodes.grow(std::max(count - nodes.free_count, kBlockSize));
}

size_t NavMesh2D_PathNode::FreeCount() { return pool().free_count; }

void NavMesh2D_PathNode::AdvanceNode(NavMesh2D_Edge* target_edge, const RVO::Vector2& from,
                                     const RVO::Vector2& goal, int wall_mask,
                                     NavMesh2D_PathNodeList& allocate_list,
                                     NavMesh2D_PathNode*& main, NavMesh2D_PathNode*& extra) {
  const RVO::Vector2& a = target_edge->points[0]->position;
  const RVO::Vector2& b = target_edge->points[1]->position;
  extra = nullptr;
  if (from == a || from == b) {
    main = create(from, target_edge, allocate_list);
    return;
  }
  if (!target_edge->IsWall(wall_mask)) {
    bool lines = false, segments = false;
    RVO::Vector2 intersection;
    target_edge->FindCrossing(from, goal, lines, segments, intersection);
    if (lines && segments) {
      main = create(intersection, target_edge, allocate_list);
      return;
    }
  }
  main = create(a, target_edge, allocate_list);
  extra = create(b, target_edge, allocate_list);
}

IntFloat NavMesh2D_PathNode::GetDistance(const RVO::Vector2& pos) const {
  // Each square truncated on its own, then the correctly rounded double root;
  // a sum that wrapped negative has no root and gives 0.
  return RVO::RVOMath::sqrt(RVO::RVOMath::absSq(position - pos));
}

}  // namespace Pathfind
