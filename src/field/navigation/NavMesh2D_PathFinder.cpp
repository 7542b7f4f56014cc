#include "field/navigation/NavMesh2D_PathFinder.h"

#include <algorithm>

#include "foundation/LogSink.h"
#include "foundation/rvo/RVOMath.h"

using RVO::Vector2;

namespace Pathfind {

int NavMesh2D_PathFinder::pathfind_revision = 0;
std::vector<NavMesh2D_PathNode*> NavMesh2D_PathFinder::del_list;

const NavMesh2D_PathFinder* NavMesh2D_PathFinder::lists_owner = nullptr;

NavMesh2D_PathNodeDictionary& NavMesh2D_PathFinder::sharedOpenList() {
  static NavMesh2D_PathNodeDictionary list(true);
  return list;
}

NavMesh2D_PathNodeDictionary& NavMesh2D_PathFinder::sharedClosedList() {
  static NavMesh2D_PathNodeDictionary list;
  return list;
}

const NavMesh2D_PathNodeDictionary& NavMesh2D_PathFinder::OpenList() const {
  static const NavMesh2D_PathNodeDictionary none;
  return lists_owner == this ? open_list : none;
}

const NavMesh2D_PathNodeDictionary& NavMesh2D_PathFinder::ClosedList() const {
  static const NavMesh2D_PathNodeDictionary none;
  return lists_owner == this ? closed_list : none;
}

size_t NavMesh2D_PathFinder::NodeBound(const NavMesh2D& mesh) {
  // The start node and up to two per start edge; then per step either one
  // end node or up to two per edge beside the taken node's edge.
  const size_t per_step = std::max<size_t>(1, 2 * static_cast<size_t>(std::max(mesh.max_edge_links, 0)));
  return 7 + static_cast<size_t>(max_step) * per_step + 2;
}

void NavMesh2D_PathFinder::takeLists(const NavMesh2D& mesh) {
  if (lists_owner != this) {
    open_list.Clear();
    closed_list.Clear();
    lists_owner = this;
  }
  const size_t bound = NodeBound(mesh);
  open_list.Reserve(bound, mesh.edges.size());
  closed_list.Reserve(bound, mesh.edges.size());
  if (del_list.capacity() < bound) del_list.reserve(bound);
  NavMesh2D_PathNode::ReservePool(bound);
}

NavMesh2D_PathFinder::~NavMesh2D_PathFinder() { Reset(); }

void NavMesh2D_PathFinder::Reset() {
  if (lists_owner == this) {
    open_list.Clear();
    closed_list.Clear();
    lists_owner = nullptr;
  }
  NavMesh2D_PathNode::PushList(allocated_list);
  path_start = nullptr;
  path_end = nullptr;
  pathfind_cache = nullptr;
  pruned_against = nullptr;
}

NavMesh2D_PathNode* NavMesh2D_PathFinder::Search(NavMesh2D& mesh, const Vector2& start,
                                                 const Vector2& end, int mask) {
  PrepareSearch(mesh, start, end, mask);
  if (state == SearchState::Success) return path_start;
  while (state == SearchState::Searching) SearchStep_Internal();
  return PostProcessSearch();
}

NavMesh2D_PathNode* NavMesh2D_PathFinder::SearchForAirUnit(NavMesh2D&, const Vector2& start,
                                                           const Vector2& end) {
  Reset();
  path_start = NavMesh2D_PathNode::create(start, nullptr, allocated_list);
  path_end = NavMesh2D_PathNode::create(end, nullptr, allocated_list);
  path_start->child = path_end;
  path_end->parent = path_start;
  state = SearchState::Success;
  return path_start;
}

// Moves a position that is on no triangle to the nearest mesh position.
bool NavMesh2D_PathFinder::placeOnMesh(Vector2& pos, NavMesh2D_Triangle*& tri,
                                       const char* message) {
  if (tri != nullptr) return true;
  Vector2 closest;
  // A position with every candidate too far keeps no triangle, and there is
  // nothing to search from: it fails like a position with no candidate.
  if (!nav_mesh->FindClosestSafePosition(pos, tri, closest) || tri == nullptr) {
    LogSink::Info(std::string(message) + pos.ToString());
    state = SearchState::Fail;
    return false;
  }
  pos = closest;
  return true;
}

void NavMesh2D_PathFinder::PrepareSearch(NavMesh2D& mesh, const Vector2& start, const Vector2& end,
                                         int mask) {
  Reset();
  takeLists(mesh);
  // Wraps instead of overflowing; only equality with a stamp is ever asked.
  pathfind_revision = static_cast<int>(static_cast<unsigned>(pathfind_revision) + 1u);
  nav_mesh = &mesh;
  start_pos = start;
  end_pos = end;
  wall_mask = mask;
  src_triangle = mesh.PickTriangle(start_pos);
  target_triangle = mesh.PickTriangle(end_pos);
  if (!placeOnMesh(start_pos, src_triangle, "can't pick triangle at start position : ")) return;
  if (!placeOnMesh(end_pos, target_triangle, "can't pick triangle at end position : ")) return;
  if (src_triangle == target_triangle) {
    path_start = NavMesh2D_PathNode::create(start_pos, nullptr, allocated_list);
    path_start->triangle = src_triangle;
    path_end = NavMesh2D_PathNode::create(end_pos, nullptr, allocated_list);
    path_end->triangle = target_triangle;
    path_start->child = path_end;
    path_end->parent = path_start;
    state = SearchState::Success;
    return;
  }
  pathfind_cache = mesh.getPathfindCache(src_triangle, target_triangle);
  if (pathfind_cache != nullptr) {
    for (NavMesh2D_Triangle* t : *pathfind_cache) t->revision_for_pathfind_cache = pathfind_revision;
  }
  path_start = NavMesh2D_PathNode::create(start_pos, nullptr, allocated_list);
  path_start->triangle = src_triangle;
  for (NavMesh2D_Edge* edge : src_triangle->edges) {
    NavMesh2D_PathNode *main = nullptr, *extra = nullptr;
    NavMesh2D_PathNode::AdvanceNode(edge, start_pos, end_pos, wall_mask, allocated_list, main, extra);
    openStartNode(main);
    if (extra != nullptr) openStartNode(extra);
  }
  step = 0;
  state = open_list.Count() > 0 ? SearchState::Searching : SearchState::Fail;
}

IntFloat NavMesh2D_PathFinder::distanceToEnd(const NavMesh2D_PathNode* node) const {
  NavMesh2D_Point* p = node->point;
  if (p == nullptr) return node->GetDistance(end_pos);
  if (p->search_stamp != pathfind_revision) {
    p->distance_to_end = node->GetDistance(end_pos);
    p->search_stamp = pathfind_revision;
  }
  return p->distance_to_end;
}

// Two nodes on mesh points are on one triangle (a node's edge and the edges
// beside it), so the points are the ends of one mesh edge, whose length is
// kept; the distance is symmetric, as both squares are.
IntFloat NavMesh2D_PathFinder::stepDistance(const NavMesh2D_PathNode* from, const NavMesh2D_PathNode* to) {
  if (from->point != nullptr && to->point != nullptr) {
    if (from->point == to->point) return IntFloat::zero;
    for (NavMesh2D_Edge* e : from->point->edges) {
      if (e->points[0] == to->point || e->points[1] == to->point) return e->Length();
    }
  }
  return from->GetDistance(to->position);
}

void NavMesh2D_PathFinder::openStartNode(NavMesh2D_PathNode* node) {
  node->path_length = node->GetDistance(start_pos);
  node->distance_to_end = distanceToEnd(node);
  node->cost = node->path_length + node->distance_to_end;
  node->parent = path_start;
  open_list.Add(node);
}

void NavMesh2D_PathFinder::SearchStep_Internal() {
  if (state == SearchState::Success || state == SearchState::Fail) return;
  if (open_list.Count() == 0) {
    state = path_end != nullptr ? SearchState::Success : SearchState::Fail;
    return;
  }
  if (++step > max_step) {
    LogSink::Error("too many step");
    state = SearchState::Fail;
    return;
  }
  NavMesh2D_PathNode* node = PopOpenList();
  if (node->edge->Contains(target_triangle)) {
    // distance_to_end is this node's distance to end_pos, set when it opened.
    IntFloat total = node->path_length + node->distance_to_end;
    if (path_end != nullptr && !(total < path_end->path_length)) return;
    path_end = NavMesh2D_PathNode::create(end_pos, nullptr, allocated_list);
    path_end->parent = node;
    path_end->path_length = total;
    path_end->distance_to_end = IntFloat::zero;
    path_end->cost = total;
    return;
  }
  for (NavMesh2D_Edge* e : node->edge->edges) {
    NavMesh2D_PathNode *main = nullptr, *extra = nullptr;
    NavMesh2D_PathNode::AdvanceNode(e, node->position, end_pos, wall_mask, allocated_list, main, extra);
    TryAdvanceNode(node, main);
    if (extra != nullptr) TryAdvanceNode(node, extra);
  }
  closed_list.Add(node);
}

// Takes the open node of lowest cost (the lowest slot among equals) and drops
// the open nodes costlier than the best end node found, in slot order, before
// the taken one: the order in which slots are vacated decides which slots
// later nodes take.
NavMesh2D_PathNode* NavMesh2D_PathFinder::PopOpenList() {
  del_list.clear();
  if (path_end != nullptr && pruned_against != path_end) {
    const IntFloat limit = path_end->cost;
    open_list.ForEachWithCost([&](NavMesh2D_PathNode* n, IntFloat cost) {
      if (cost > limit) del_list.push_back(n);
    });
    pruned_against = path_end;
  }
  NavMesh2D_PathNode* best = open_list.Lowest();
  for (NavMesh2D_PathNode* n : del_list) open_list.Remove(*n);
  open_list.Remove(*best);
  return best;
}

void NavMesh2D_PathFinder::TryAdvanceNode(NavMesh2D_PathNode* node, NavMesh2D_PathNode* new_node) {
  IntFloat g = node->path_length + stepDistance(node, new_node);
  IntFloat h = distanceToEnd(new_node);
  IntFloat f = g + h;
  if (path_end != nullptr && f > path_end->cost) return;
  if (NavMesh2D_PathNode* open = FindOpenList(*new_node)) {
    if (open->cost <= f) return;
    open_list.Remove(*open);
  }
  if (NavMesh2D_PathNode* closed = FindClosedList(*new_node)) {
    if (closed->cost <= f) return;
    closed_list.Remove(*closed);
  }
  new_node->parent = node;
  new_node->path_length = g;
  new_node->distance_to_end = h;
  new_node->cost = f;
  open_list.AddAbsent(new_node);  // an equal open node was dropped or kept above
}

NavMesh2D_PathNode* NavMesh2D_PathFinder::PostProcessSearch() {
  if (state != SearchState::Success) return nullptr;
  path_end->triangle = target_triangle;
  NavMesh2D_PathNode* c = path_end;
  for (;;) {
    NavMesh2D_PathNode* p = c->parent;
    while (p != nullptr && p != path_start &&
           RVO::RVOMath::abs(p->position - c->position) < point_threshold) {
      c->parent = p->parent;
      p = c->parent;
    }
    if (p == nullptr) return nullptr;  // a chain that misses the start: no path
    p->child = c;
    if (p == path_start) return p;
    c = p;
  }
}

}  // namespace Pathfind
