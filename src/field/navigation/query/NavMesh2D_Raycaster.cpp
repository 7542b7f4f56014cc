/*
 * Walks a straight segment through the mesh one triangle at a time, leaving each triangle by the
 * first edge in its list that the segment meets. The walk ends at a wall edge, on stepping into
 * the end's triangle, or with false when no edge leads on. The outcome stays in the object's
 * fields, which the next call reuses.
 */
#include "field/navigation/query/NavMesh2D_Raycaster.h"

#include "foundation/LogSink.h"

using RVO::Vector2;

namespace Pathfind {

bool NavMesh2D_Raycaster::reachEnd() {
  intersected_edge = nullptr;
  reach_to_end = true;
  hit_pos = end_pos;
  return true;
}

bool NavMesh2D_Raycaster::Raycast(NavMesh2D& mesh, const Vector2& start, const Vector2& end) {
  end_pos = end;
  start_pos = start;
  nav_mesh = &mesh;
  reach_to_end = false;
  start_triangle = mesh.PickTriangle(start);
  end_triangle = mesh.PickTriangle(end);
  if (start_triangle == nullptr) return false;
  // The null test above has to come first: with both points off the mesh the two null pointers
  // would be equal and count as an arrival.
  if (start_triangle == end_triangle) return reachEnd();
  NavMesh2D_Triangle* current = start_triangle;
  const NavMesh2D_Edge* previous = nullptr;
  // A segment through a vertex can circle the triangles around it, since
  // only the edge just crossed is skipped; no walk along a straight segment
  // enters more triangles than the mesh has.
  for (size_t visited = 0; visited <= mesh.triangles.size(); ++visited) {
    NavMesh2D_Edge* crossed = nullptr;
    Vector2 crossing;
    for (NavMesh2D_Edge* edge : current->edges) {
      // The segment also meets the edge it came in by, so without this skip the walk could step
      // straight back.
      if (edge == previous) continue;
      bool lines = false, segments = false;
      Vector2 intersection;
      edge->FindCrossing(start, end, lines, segments, intersection);
      if (segments) {
        crossed = edge;
        crossing = intersection;
        break;
      }
    }
    if (crossed == nullptr) {
      intersected_edge = nullptr;
      return false;
    }
    // Tested before the end triangle, so a wall bordering that triangle still stops the ray.
    if (crossed->IsWall(ray_wall_mask)) {
      intersected_edge = crossed;
      hit_pos = crossing;
      return true;
    }
    NavMesh2D_Triangle* next = nullptr;
    if (crossed->triangles[0] == current) {
      next = crossed->triangles[1];
    } else if (crossed->triangles[1] == current) {
      next = crossed->triangles[0];
    } else {
      LogSink::Error("?????");
      intersected_edge = nullptr;
      return false;
    }
    if (next == end_triangle) return reachEnd();
    previous = crossed;
    current = next;
  }
  intersected_edge = nullptr;
  return false;
}

}  // namespace Pathfind
