/*
 * Answers point queries against one triangle. CalcCache turns the corners into line coefficients
 * that Contains merely evaluates, so it must run again after a corner moves. The two edge queries
 * bypass that cache and compare squared distances, which order like distances.
 */
#include "field/navigation/NavMesh2D_Triangle.h"

#include "field/navigation/NavMesh2D_Edge.h"
#include "field/navigation/NavMesh2D_Point.h"

using RVO::Vector2;

void NavMesh2D_Triangle::CalcCache() {
  const Vector2& p0 = points[0]->position;
  const Vector2& p1 = points[1]->position;
  const Vector2& p2 = points[2]->position;
  // Twice the signed area, positive for counter-clockwise corners. Contains scales s and t by it
  // instead of dividing.
  Cache_A = (-p1.y) * p2.x + p0.y * (p2.x - p1.x) + p0.x * (p1.y - p2.y) + p1.x * p2.y;
  Cache_A_Negative = -Cache_A;
  Cache_S1 = p0.y * p2.x - p0.x * p2.y;
  Cache_S2 = p2.y - p0.y;
  Cache_S3 = p0.x - p2.x;
  Cache_T1 = p0.x * p1.y - p0.y * p1.x;
  Cache_T2 = p0.y - p1.y;
  Cache_T3 = p1.x - p0.x;
}

bool NavMesh2D_Triangle::Contains(const Vector2& pos) const {
  // Corners (0,0), (4,0), (0,4) give area term 16, s = 4x, t = 4y: (1,1) sums to 8, inside; (3,3)
  // sums to 24, outside.
  IntFloat s = Cache_S1 + pos.x * Cache_S2 + pos.y * Cache_S3;
  IntFloat t = Cache_T1 + pos.x * Cache_T2 + pos.y * Cache_T3;
  if ((s < IntFloat::zero) != (t < IntFloat::zero)) return false;
  if (Cache_A < IntFloat::zero) {
    return s <= IntFloat::zero && t <= IntFloat::zero && -(s + t) < Cache_A_Negative;
  }
  return s >= IntFloat::zero && t >= IntFloat::zero && s + t < Cache_A;
}

Vector2 NavMesh2D_Triangle::FindClosestEdgePoint(const Vector2& pos) const {
  Vector2 best;
  IntFloat best_d = edges[0]->SquareDistance(pos, best);
  for (int i = 1; i < 3; ++i) {
    Vector2 c;
    IntFloat d = edges[i]->SquareDistance(pos, c);
    if (d < best_d) {
      best_d = d;
      best = c;
    }
  }
  return best;
}

NavMesh2D_Edge* NavMesh2D_Triangle::PickNearestEdge(const Vector2& pos) const {
  NavMesh2D_Edge* best = edges[0];
  IntFloat best_d = edges[0]->SquareDistance(pos);
  for (int i = 1; i < 3; ++i) {
    IntFloat d = edges[i]->SquareDistance(pos);
    if (d < best_d) {
      best_d = d;
      best = edges[i];
    }
  }
  return best;
}
