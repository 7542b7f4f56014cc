#include "field/navigation/query/NavMesh2D_PathNode.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "field/navigation/NavMesh2D_Point.h"
#include "foundation/rvo/RVOMath.h"

namespace Pathfind {
namespace {

// Nodes live in blocks that are never freed; the free ones form a list
// through `list_next`. Main thread only.
struct NodePool {
  std::vector<std::unique_ptr<NavMesh2D_PathNode[]>> blocks;
  NavMesh2D_PathNode* free = nullptr;
  size_t free_count = 0;

  void grow(size_t count) {
    blocks.emplace_back(new NavMesh2D_PathNode[count]);
    NavMesh2D_PathNode* block = blocks.back().get();
    for (size_t i = 0; i < count; ++i) {
      block[i].list_next = free;
      free = &block[i];
    }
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
  if (nodes.free == nullptr) nodes.grow(kBlockSize);
  NavMesh2D_PathNode* node = nodes.free;
  nodes.free = node->list_next;
  --nodes.free_count;
  // Free nodes come back a finder's list at a time and go out from the
  // most recent, so over a match the list runs through scattered memory;
  // a result's nodes are made in a burst, so the next node's lines are
  // fetched now, while this one is filled, not when its link is read.
  if (nodes.free != nullptr) {
    __builtin_prefetch(nodes.free, 1);
    __builtin_prefetch(reinterpret_cast<const char*>(nodes.free) + sizeof(NavMesh2D_PathNode) - 1, 1);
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
  list.back()->list_next = nodes.free;
  nodes.free = list.front();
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
