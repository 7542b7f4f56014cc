#pragma once
// An axis-aligned rectangle of the mesh: the grid's, or a triangle's box.

#include "field/navigation/NavMesh2D_Point.h"
#include "foundation/rvo/Vector2.h"

class NavMesh2D_Bound {
 public:
  const RVO::Vector2& Min() const { return min; }
  const RVO::Vector2& Max() const { return max; }
  const RVO::Vector2& Size() const { return size; }
  void setMin(const RVO::Vector2& v) { min = v; }
  void setMax(const RVO::Vector2& v) { max = v; }
  void setSize(const RVO::Vector2& v) { size = v; }

  // The box of the points; with no points min and max stay as they were.
  template <class Range>
  void Build(const Range& points) {
    bool first = true;
    for (const NavMesh2D_Point* p : points) {
      const RVO::Vector2& v = p->position;
      if (first) {
        min = max = v;
        first = false;
        continue;
      }
      if (v.x < min.x) min.x = v.x;
      if (v.y < min.y) min.y = v.y;
      if (v.x > max.x) max.x = v.x;
      if (v.y > max.y) max.y = v.y;
    }
    size = max - min;
  }

  RVO::Vector2 min;
  RVO::Vector2 max;
  RVO::Vector2 size;
};
