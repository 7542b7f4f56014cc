/*
 * Flattens the mesh's edges into records, each owning a consecutive run of links to its
 * neighbouring edges. A link carries copied coordinates, wall data and precomputed distances, so
 * mesh changes show only after another Build. Build also sizes the tables that searches share, and
 * NextStamp gives out the number that tells one search's entries from those of earlier ones.
 */
#include "field/navigation/NavMesh2D_SearchGraph.h"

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
    rec.link_begin = static_cast<int32_t>(links.size());
    const int64_t ends[2][2] = {{rec.ax, rec.ay}, {rec.bx, rec.by}};
    for (const NavMesh2D_Edge* other : e->edges) {
      Link link{};
      const RVO::Vector2& oa = other->points[0]->position;
      const RVO::Vector2& ob = other->points[1]->position;
      link.ax = oa.x.value;
      link.ay = oa.y.value;
      link.bx = ob.x.value;
      link.by = ob.y.value;
      link.edge = other->index;
      link.pa = other->points[0]->index;
      link.pb = other->points[1]->index;
      link.wall_mask = other->wall_mask;
      // Marks a neighbour that belongs to exactly one triangle.
      link.border = other->triangles.size() == 1 ? 1 : 0;
      for (int k = 0; k < 2; ++k) {
        // dist[k][j] runs from end k of this edge to end j of the neighbour.
        link.dist[k][0] = SearchDistance(ends[k][0], ends[k][1], link.ax, link.ay);
        link.dist[k][1] = SearchDistance(ends[k][0], ends[k][1], link.bx, link.by);
        // Ends are told apart by position, as search nodes are.
        if (ends[k][0] == link.ax && ends[k][1] == link.ay) {
          link.from[k] = 0;
        } else if (ends[k][0] == link.bx && ends[k][1] == link.by) {
          link.from[k] = 1;
        } else {
          // This end is not on the neighbour's ends. If one of its first two triangles has this
          // end as a corner, `from` becomes kOpposite plus that triangle's side; the first match
          // wins. For the edge (0,0)-(4,0) and the neighbour (4,0)-(4,3), end 1 gives 0, while end
          // 0 gets a side if a triangle joins them.
          link.from[k] = kElsewhere;
          const NavMesh2D_Point* p = e->points[static_cast<size_t>(k)];
          for (size_t side = 0; side < other->triangles.size() && side < 2; ++side) {
            const auto& tp = other->triangles[side]->points;
            if (std::find(tp.begin(), tp.end(), p) != tp.end()) {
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
  // Starting inverted lets the first point set all four bounds; a mesh without points keeps min
  // above max.
  min_x = min_y = INT64_MAX;
  max_x = max_y = INT64_MIN;
  for (const NavMesh2D_Point* p : mesh.points) {
    min_x = std::min(min_x, p->position.x.value);
    min_y = std::min(min_y, p->position.y.value);
    max_x = std::max(max_x, p->position.x.value);
    max_y = std::max(max_y, p->position.y.value);
  }
  const size_t point_count = mesh.points.size();
  // The tables only grow, so a smaller mesh reuses them. Entries added here carry stamp 0, which
  // NextStamp never returns.
  if (point_to_end.size() < point_count) point_to_end.resize(point_count, PointDistance{0, 0});
  // This one size stands for all three tables, which grow together; the other two hold two entries
  // per edge.
  if (crossing_heads.size() < edges.size()) {
    crossing_heads.resize(edges.size(), Stamped{0, -1});
    end_nodes.resize(2 * edges.size(), EndKey{0, -1, 0});
    crossing_memos.resize(2 * edges.size(), CrossingMemo{0, 0, 0, 0, 0});
  }
  built_ = true;
}

uint32_t NavMesh2D_SearchGraph::NextStamp() {
  if (++stamp_ == 0) {
    // Wrapped: forget every old stamp so none can pass for a new one.
    std::fill(point_to_end.begin(), point_to_end.end(), PointDistance{0, 0});
    std::fill(end_nodes.begin(), end_nodes.end(), EndKey{0, -1, 0});
    std::fill(crossing_heads.begin(), crossing_heads.end(), Stamped{0, -1});
    std::fill(crossing_memos.begin(), crossing_memos.end(), CrossingMemo{0, 0, 0, 0, 0});
    stamp_ = 1;
  }
  return stamp_;
}

}  // namespace Pathfind
