#pragma once
// A side of one or two mesh triangles. Boundary edges (one triangle) block
// every mover; inner edges block movers whose wall bits they share.

#include <array>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "field/navigation/NavMesh2D_Point.h"
#include "foundation/rvo/RVOMath.h"
#include "foundation/rvo/Vector2.h"

class NavMesh2D_Point;
class NavMesh2D_Triangle;

class NavMesh2D_Edge {
 public:
  int index = 0;
  // 1 = inside a wall of team 0, 2 = of team 1, OR-ed over the edge's triangles.
  int wall_mask = 0;
  std::array<NavMesh2D_Point*, 2> points{};
  std::vector<NavMesh2D_Triangle*> triangles;  // each once, in creation order
  std::vector<NavMesh2D_Edge*> edges;          // the other edges of those triangles, each once

  void reset() {
    triangles.clear();
    edges.clear();
  }

  // Squared distance from pos to the segment and the segment's nearest point.
  IntFloat SquareDistance(const RVO::Vector2& pos, RVO::Vector2& closest) const;
  IntFloat SquareDistance(const RVO::Vector2& pos) const;

  // This edge (first point to second) against the segment p1 -> p2.
  void FindIntersection(const RVO::Vector2& p1, const RVO::Vector2& p2, bool& lines_intersect,
                        bool& segments_intersect, RVO::Vector2& intersection,
                        RVO::Vector2& closest) const;
  // Segment p1 -> p2 against segment p3 -> p4. `closest` is always p1 or p2.
  static void FindIntersection(const RVO::Vector2& p1, const RVO::Vector2& p2,
                               const RVO::Vector2& p3, const RVO::Vector2& p4,
                               bool& lines_intersect, bool& segments_intersect,
                               RVO::Vector2& intersection, RVO::Vector2& closest);

  // The crossing test alone, for callers that do not need `closest`; the
  // same values as FindIntersection.
  void FindCrossing(const RVO::Vector2& p1, const RVO::Vector2& p2, bool& lines_intersect,
                    bool& segments_intersect, RVO::Vector2& intersection) const;

  bool IsWall(int mover_wall_mask) const {
    return triangles.size() == 1 || (mover_wall_mask & wall_mask) != 0;
  }
  bool Contains(const NavMesh2D_Triangle* tri) const;
  bool ContainsTriangle(int triangle_index) const;
  NavMesh2D_Triangle* findOtherTriangle(const NavMesh2D_Triangle* src_triangle) const;
  RVO::Vector2 Center() const;

 private:
  static void crossing(const RVO::Vector2& A, const RVO::Vector2& B, const RVO::Vector2& C,
                       const RVO::Vector2& D, bool& lines_intersect, bool& segments_intersect,
                       RVO::Vector2& intersection);
};
