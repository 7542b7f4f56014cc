#pragma once
// Whether the straight segment between two points stays on the mesh up to
// its end, and if not, where it first meets a wall or the border. Walks from
// triangle to triangle along the segment; part of the simulation.

#include "field/navigation/NavMesh2D.h"

namespace Pathfind {

class NavMesh2D_Raycaster {
 public:
  // True when the walk ended at a blocking edge (IsBlocked, HitPos on it) or
  // at the end (IsReachToEnd, HitPos = end); false when the start is off the
  // mesh or the walk lost the segment, after which only IsReachToEnd holds.
  bool Raycast(NavMesh2D& mesh, const RVO::Vector2& start, const RVO::Vector2& end);

  const RVO::Vector2& StartPos() const { return start_pos; }
  const RVO::Vector2& EndPos() const { return end_pos; }
  const RVO::Vector2& HitPos() const { return hit_pos; }
  NavMesh2D_Edge* IntersectedEdge() const { return intersected_edge; }
  bool IsBlocked() const { return intersected_edge != nullptr; }
  bool IsReachToEnd() const { return reach_to_end; }

 private:
  // Every wall bit stops the ray, whoever casts it.
  static constexpr int ray_wall_mask = 3;

  bool reachEnd();

  NavMesh2D* nav_mesh = nullptr;
  RVO::Vector2 start_pos, end_pos;
  NavMesh2D_Triangle* start_triangle = nullptr;
  NavMesh2D_Triangle* end_triangle = nullptr;
  RVO::Vector2 hit_pos;
  NavMesh2D_Edge* intersected_edge = nullptr;
  bool reach_to_end = false;
};

}  // namespace Pathfind
