#pragma once
// One directed edge of an obstacle polygon, from `point_` to `next_->point_`.
// Edges are pooled by the search tree that owns the obstacle set.

#include "foundation/rvo/Vector2.h"

namespace RVO {

class Obstacle {
 public:
  // Serial number within the current obstacle set, from 1, split pieces included.
  int id_ = 0;
  // Layer bits the owner gave with the polygon; kept for the owner only.
  int layer_mask = 0;
  Obstacle* next_ = nullptr;
  Obstacle* previous_ = nullptr;
  // Unit direction from this vertex to the next.
  Vector2 direction_;
  Vector2 point_;
  bool convex_ = false;
};

}  // namespace RVO
