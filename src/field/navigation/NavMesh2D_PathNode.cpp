#include "field/navigation/NavMesh2D_PathNode.h"

#include <memory>

#include "field/navigation/NavMesh2D_Point.h"
#include "foundation/rvo/RVOMath.h"

namespace Pathfind {
namespace {

std::vector<std::unique_ptr<NavMesh2D_PathNode>>& pool() {
  static std::vector<std::unique_ptr<NavMesh2D_PathNode>> free_nodes;
  return free_nodes;
}

}  // namespace

NavMesh2D_PathNode* NavMesh2D_PathNode::create(const RVO::Vector2& position, NavMesh2D_Edge* edge,
                                               std::vector<NavMesh2D_PathNode*>& allocate_list) {
  auto& free_nodes = pool();
  NavMesh2D_PathNode* node = nullptr;
  if (free_nodes.empty()) {
    node = new NavMesh2D_PathNode();
  } else {
    node = free_nodes.back().release();
    free_nodes.pop_back();
  }
  allocate_list.push_back(node);
  // Every field is written here, lengths included, so no value of an earlier
  // search can leak into this one.
  *node = NavMesh2D_PathNode();
  node->position = position;
  node->edge = edge;
  return node;
}

void NavMesh2D_PathNode::PushList(std::vector<NavMesh2D_PathNode*>& list) {
  auto& free_nodes = pool();
  for (NavMesh2D_PathNode* node : list) free_nodes.emplace_back(node);
  list.clear();
}

void NavMesh2D_PathNode::AdvanceNode(NavMesh2D_Edge* target_edge, const RVO::Vector2& from,
                                     const RVO::Vector2& goal, int wall_mask,
                                     std::vector<NavMesh2D_PathNode*>& allocate_list,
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
