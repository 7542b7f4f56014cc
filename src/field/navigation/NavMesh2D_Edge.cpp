/*
 * Geometry and neighbour queries on a mesh edge: distance to a point, crossing with a segment,
 * midpoint and adjacent triangles. The crossing forms share one routine that works on raw
 * fixed-point integers, and FindIntersection adds the choice of an endpoint on top of it. Nothing
 * here changes the edge; the triangle queries read the list that the builder filled.
 */
#include "field/navigation/NavMesh2D_Edge.h"

#include <algorithm>

#include "field/navigation/NavMesh2D_Point.h"
#include "field/navigation/NavMesh2D_Triangle.h"
#include "foundation/maths/SimMath.h"

using intfloat_detail::TruncToInt64;
using intfloat_detail::WrapAdd;
using intfloat_detail::WrapDiv;
using intfloat_detail::WrapMul;
using intfloat_detail::WrapSub;
using RVO::Vector2;

namespace {

// Squares of the raw differences summed in 64 bits, then divided once.
int64_t rawSquareDistance(const Vector2& a, const Vector2& b) {
  int64_t dx = WrapSub(b.x.value, a.x.value);
  int64_t dy = WrapSub(b.y.value, a.y.value);
  // Each product carries the precision factor twice, and one division brings the sum back to a raw
  // value: differences of 3 and 4 give 25.
  return WrapAdd(WrapMul(dx, dx), WrapMul(dy, dy)) / IntFloat::precision;
}

// Angle of the direction from d to p with x mirrored, as a raw fixed-point
// value in [0, 2 pi): the side of the edge that the segment's end sees first.
int64_t rawAngleFrom(const Vector2& d, const Vector2& p) {
  // The y difference is taken as d minus p but the x difference as p minus d, so a p straight
  // above d comes out at 3/2 pi.
  double a = SimMath::Atan2(static_cast<double>(WrapSub(d.y.value, p.y.value)),
                            static_cast<double>(WrapSub(p.x.value, d.x.value)));
  int64_t raw = TruncToInt64(a * IntFloat::precision_f);
  // Negative angles move up by a full turn, so that a plain < orders directions in one sweep from
  // 0.
  return raw < 0 ? raw + IntFloat::two_pi.value : raw;
}

}  // namespace

// Projects pos onto the line and clamps to the ends. For (0, 0) to (10, 0) and pos (4, 3), t = 40
// / 100 = 0.4, closest is (4, 0) and the result 9. closest is written before pos is last read, so
// they must not be the same object.
IntFloat NavMesh2D_Edge::SquareDistance(const Vector2& pos, Vector2& closest) const {
  const Vector2& a = points[0]->position;
  const Vector2& b = points[1]->position;
  IntFloat dx = b.x - a.x;
  IntFloat dy = b.y - a.y;
  IntFloat dot = dx * (pos.x - a.x) + dy * (pos.y - a.y);
  IntFloat len2 = dx * dx + dy * dy;
  IntFloat t = dot / len2;
  if (t < IntFloat::zero) {
    closest = a;
  } else if (t > IntFloat::one) {
    closest = b;
  } else {
    closest = Vector2(a.x + t * dx, a.y + t * dy);
  }
  return IntFloat::makeNew(rawSquareDistance(closest, pos));
}

IntFloat NavMesh2D_Edge::SquareDistance(const Vector2& pos) const {
  Vector2 closest;
  return SquareDistance(pos, closest);
}

void NavMesh2D_Edge::FindIntersection(const Vector2& p1, const Vector2& p2, bool& lines_intersect,
                                      bool& segments_intersect, Vector2& intersection,
                                      Vector2& closest) const {
  FindIntersection(points[0]->position, points[1]->position, p1, p2, lines_intersect,
                   segments_intersect, intersection, closest);
}

void NavMesh2D_Edge::FindIntersection(const Vector2& A, const Vector2& B, const Vector2& C,
                                      const Vector2& D, bool& lines_intersect,
                                      bool& segments_intersect, Vector2& intersection,
                                      Vector2& closest) {
  crossing(A, B, C, D, lines_intersect, segments_intersect, intersection);
  if (!lines_intersect) {
    closest = intersection;  // the endpoint nearer to D
  } else if (segments_intersect) {
    closest = A;
  } else {
    // Picks the endpoint with the smaller angle seen from D, and B on a tie. With D at (0, 0), A
    // (10, -1) has a small positive angle and B (10, 1) one just under 2 pi, so A wins.
    closest = rawAngleFrom(D, A) < rawAngleFrom(D, B) ? A : B;
  }
}

void NavMesh2D_Edge::FindCrossing(const Vector2& p1, const Vector2& p2, bool& lines_intersect,
                                  bool& segments_intersect, Vector2& intersection) const {
  crossing(points[0]->position, points[1]->position, p1, p2, lines_intersect, segments_intersect,
           intersection);
}

// Solves for t1 along AB and t2 along CD. For A (0, 0), B (10, 0), C (4, -2), D (4, 6): den = -80,
// n1 = -32, n2 = 20, so t1 = 0.4, t2 = 0.25 and the crossing is (4, 0).
void NavMesh2D_Edge::crossing(const Vector2& A, const Vector2& B, const Vector2& C, const Vector2& D,
                              bool& lines_intersect, bool& segments_intersect,
                              Vector2& intersection) {
  int64_t dxAB = WrapSub(B.x.value, A.x.value), dyAB = WrapSub(B.y.value, A.y.value);
  int64_t dxCD = WrapSub(D.x.value, C.x.value), dyCD = WrapSub(D.y.value, C.y.value);
  int64_t den = WrapSub(WrapMul(dyAB, dxCD), WrapMul(dxAB, dyCD)) / IntFloat::precision;
  // Besides parallel lines this catches a segment of zero length and lines so nearly parallel that
  // the division truncates to zero.
  if (den == 0) {
    lines_intersect = false;
    segments_intersect = false;
    intersection = rawSquareDistance(D, A) < rawSquareDistance(D, B) ? A : B;
    return;
  }
  lines_intersect = true;
  int64_t n1 = WrapAdd(WrapMul(WrapSub(A.x.value, C.x.value), dyCD),
                       WrapMul(WrapSub(C.y.value, A.y.value), dxCD));
  int64_t n2 = WrapAdd(WrapMul(WrapSub(C.x.value, A.x.value), dyAB),
                       WrapMul(WrapSub(A.y.value, C.y.value), dxAB));
  // n1 and n2 keep the double precision factor while den has it once, so the quotient is already a
  // raw fixed-point value.
  IntFloat t1 = IntFloat::makeNew(WrapDiv(n1, den));
  IntFloat t2 = IntFloat::makeNew(WrapDiv(n2, WrapSub(0, den)));
  intersection = Vector2(A.x + t1 * IntFloat::makeNew(dxAB), A.y + t1 * IntFloat::makeNew(dyAB));
  // The bounds are inclusive, so touching at an endpoint counts. The intersection is set even when
  // this is false and may then lie beyond either segment.
  segments_intersect = t1 >= IntFloat::zero && t2 >= IntFloat::zero && t1 <= IntFloat::one &&
                       t2 <= IntFloat::one;
}

bool NavMesh2D_Edge::Contains(const NavMesh2D_Triangle* tri) const {
  return std::find(triangles.begin(), triangles.end(), tri) != triangles.end();
}

bool NavMesh2D_Edge::ContainsTriangle(int triangle_index) const {
  for (const NavMesh2D_Triangle* t : triangles) {
    if (t->index == triangle_index) return true;
  }
  return false;
}

// Gives null for a boundary edge asked with its only triangle. A src_triangle that is not on this
// edge yields the first one in the list.
NavMesh2D_Triangle* NavMesh2D_Edge::findOtherTriangle(const NavMesh2D_Triangle* src_triangle) const {
  for (NavMesh2D_Triangle* t : triangles) {
    if (t != src_triangle) return t;
  }
  return nullptr;
}

Vector2 NavMesh2D_Edge::Center() const {
  const Vector2& a = points[0]->position;
  const Vector2& b = points[1]->position;
  // Halving the raw sum truncates toward zero, so raw 3 and 4 give 3; swapping the endpoints
  // changes nothing.
  return Vector2(IntFloat::makeNew(WrapAdd(a.x.value, b.x.value) / 2),
                 IntFloat::makeNew(WrapAdd(a.y.value, b.y.value) / 2));
}
