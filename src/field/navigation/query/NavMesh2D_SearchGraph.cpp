/*
 * Flattens the mesh's linked edges and points into arrays of raw numbers for the path search, and
 * hands out the stamps that mark which search an entry belongs to. Build replaces the edge and
 * link records but only grows the stamped arrays, leaving the stamp counter alone. Old entries
 * therefore stay out of date without being cleared before each search.
 */
#include "field/navigation/query/NavMesh2D_SearchGraph.h"

#include <algorithm>
#include <climits>

#include "field/navigation/NavMesh2D.h"
#include "field/navigation/NavMesh2D_Triangle.h"

namespace Pathfind {

void NavMesh2D_SearchGraph::Build(const NavMesh2D& mesh) {
  edges.clear();
  links.clear();
  for (const NavMesh2D_Edge* e : mesh.edges) {
    const RVO::Vector2& a = e->points[0]->position;
    const RVO::Vector2& b = e->points[1]->position;
    Edge rec{};
    rec.ax = a.x.value;
    rec.ay = a.y.value;
    rec.bx = b.x.value;
    rec.by = b.y.value;
    // The range is half open: with 4 links stored so far and 3 edges beside this one, link_begin
    // is 4 and link_end becomes 7.
    rec.link_begin = static_cast<int32_t>(links.size());
    const int64_t ends[2][2] = {{rec.ax, rec.ay}, {rec.bx, rec.by}};
    for (const NavMesh2D_Edge* other : e->edges) {
      Link link{};
      const int64_t ax = other->points[0]->position.x.value, ay = other->points[0]->position.y.value;
      const int64_t bx = other->points[1]->position.x.value, by = other->points[1]->position.y.value;
      link.edge = other->index;
      link.pa = other->points[0]->index;
      link.pb = other->points[1]->index;
      link.wall_mask = other->wall_mask;
      link.border = other->triangles.size() == 1 ? 1 : 0;
      for (int k = 0; k < 2; ++k) {
        link.dist[k][0] = SearchDistance(ends[k][0], ends[k][1], ax, ay);
        link.dist[k][1] = SearchDistance(ends[k][0], ends[k][1], bx, by);
        // Ends are told apart by position, as search nodes are.
        if (ends[k][0] == ax && ends[k][1] == ay) {
          link.from[k] = 0;
        } else if (ends[k][0] == bx && ends[k][1] == by) {
          link.from[k] = 1;
        } else {
          link.from[k] = kElsewhere;
          const NavMesh2D_Point* p = e->points[static_cast<size_t>(k)];
          for (size_t side = 0; side < other->triangles.size() && side < 2; ++side) {
            const auto& tp = other->triangles[side]->points;
            if (std::find(tp.begin(), tp.end(), p) != tp.end()) {
              // Side 0 gives 2 and side 1 gives 3. A third side would give 4, the value of
              // kElsewhere, hence the bound of 2 on the loop.
              link.from[k] = static_cast<int8_t>(kOpposite + static_cast<int>(side));
              break;
            }
          }
        }
      }
      links.push_back(link);
    }
    rec.link_end = static_cast<int32_t>(links.size());
    edges.push_back(rec);
  }
  // Starting from the opposite extremes lets the first point set all four bounds; a mesh without
  // points keeps min above max.
  min_x = min_y = INT64_MAX;
  max_x = max_y = INT64_MIN;
  for (const NavMesh2D_Point* p : mesh.points) {
    min_x = std::min(min_x, p->position.x.value);
    min_y = std::min(min_y, p->position.y.value);
    max_x = std::max(max_x, p->position.x.value);
    max_y = std::max(max_y, p->position.y.value);
  }
  // A point keeps the stamp of an older search: it can equal no later one.
  if (points.size() < mesh.points.size()) points.resize(mesh.points.size(), Point{0, 0, 0, 0});
  for (const NavMesh2D_Point* p : mesh.points) {
    Point& rec = points[static_cast<size_t>(p->index)];
    rec.x = p->position.x.value;
    rec.y = p->position.y.value;
  }
  // The three arrays grow together, so the size of one speaks for all. New entries carry stamp 0,
  // which NextStamp never returns, so they count for no search.
  if (crossing_heads.size() < edges.size()) {
    crossing_heads.resize(edges.size(), Stamped{0, -1});
    end_nodes.resize(2 * edges.size(), EndKey{0, -1, 0});
    crossing_memos.resize(2 * edges.size(), CrossingMemo{0, 0, 0, 0, 0, 0});
  }
  built_ = true;
}

uint32_t NavMesh2D_SearchGraph::NextStamp() {
  // The stamp after 4294967295 wraps to 0. The counter then restarts at 1, which entries from long
  // ago could still hold.
  if (++stamp_ == 0) {
    // Wrapped: forget every old stamp so none can pass for a new one.
    for (Point& p : points) p.stamp = 0;
    // These entries mean nothing without their stamp and are overwritten whole, while the points
    // above keep the positions Build gave them.
    std::fill(end_nodes.begin(), end_nodes.end(), EndKey{0, -1, 0});
    std::fill(crossing_heads.begin(), crossing_heads.end(), Stamped{0, -1});
    std::fill(crossing_memos.begin(), crossing_memos.end(), CrossingMemo{0, 0, 0, 0, 0, 0});
    stamp_ = 1;
  }
  return stamp_;
}

}  // namespace Pathfind
