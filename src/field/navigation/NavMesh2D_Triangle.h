#pragma once
// A triangle of the navigation mesh. The point-in-triangle test runs for many
// triangles per query, so its coefficients are computed once per build.

#include <array>

#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class NavMesh2D_Point;
class NavMesh2D_Edge;

class NavMesh2D_Triangle {
 public:
  int index = 0;
  std::array<NavMesh2D_Point*, 3> points{};  // p0, p1, p2 as the triangulation lists them
  std::array<NavMesh2D_Edge*, 3> edges{};    // p0-p1, p1-p2, p2-p0
  int wall_mask = 0;                         // 0 open ground, 1 team 0's walls, 2 team 1's
  int section_id = 0;  // polygon the triangle was cut from, from 1 within its pass
  int revision_for_pathfind_cache = -1;
  int id_for_build = 0;  // visit stamp of the mesh's nearest-triangle search

  IntFloat Cache_A, Cache_A_Negative;
  IntFloat Cache_S1, Cache_S2, Cache_S3;
  IntFloat Cache_T1, Cache_T2, Cache_T3;

  int Index() const { return index; }
  void setIndex(int v) { index = v; }
  const std::array<NavMesh2D_Point*, 3>& Points() const { return points; }
  const std::array<NavMesh2D_Edge*, 3>& Edges() const { return edges; }
  int WallMask() const { return wall_mask; }
  void setWallMask(int v) { wall_mask = v; }
  int SectionID() const { return section_id; }
  void setSectionID(int v) { section_id = v; }

  void CalcCache();
  // Sides p0-p1 and p0-p2 count as inside, side p1-p2 does not; a degenerate
  // triangle contains nothing.
  bool Contains(const RVO::Vector2& pos) const;
  // Nearest point of the boundary, also for a position inside.
  RVO::Vector2 FindClosestEdgePoint(const RVO::Vector2& pos) const;
  // Nearest edge; the earlier edge wins ties.
  NavMesh2D_Edge* PickNearestEdge(const RVO::Vector2& pos) const;
};
