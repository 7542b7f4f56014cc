/*
 * Checks the geometry of triangles and edges on a hand-linked pair that shares one side, so no
 * field has to be built. Each test makes its own pair, or loose points and edges, and mostly
 * compares exact values, which fixed-point coordinates allow. The order of linking matters: a
 * triangle needs its corners before its cached values are computed, and an edge needs its
 * triangles before wall and neighbour queries mean anything.
 */
#include <gtest/gtest.h>

#include "field/navigation/NavMesh2D_Edge.h"
#include "field/navigation/NavMesh2D_Point.h"
#include "field/navigation/NavMesh2D_Triangle.h"
#include "field/navigation/NavMeshFixture.h"

using RVO::Vector2;

namespace {

// Two triangles sharing the edge b-c, wound both ways: (a, b, c) and (d, b, c).
struct TwoTriangles {
  // The edges and triangles hold the addresses of these members, so an instance must stay where it
  // was constructed; a copy would still point into the old one.
  NavMesh2D_Point a, b, c, d;
  NavMesh2D_Edge ab, bc, ca, db, cd;
  NavMesh2D_Triangle left, right;

  TwoTriangles() {
    a.position = V(0, 0);
    b.position = V(10, 0);
    c.position = V(0, 10);
    d.position = V(10, 10);
    link(ab, a, b), link(bc, b, c), link(ca, c, a), link(db, d, b), link(cd, c, d);
    make(left, 0, {&a, &b, &c}, {&ab, &bc, &ca});
    make(right, 1, {&d, &b, &c}, {&db, &bc, &cd});
  }
  static void link(NavMesh2D_Edge& e, NavMesh2D_Point& p, NavMesh2D_Point& q) { e.points = {&p, &q}; }
  static void make(NavMesh2D_Triangle& t, int index, std::array<NavMesh2D_Point*, 3> points,
                   std::array<NavMesh2D_Edge*, 3> edges) {
    t.index = index;
    t.points = points;
    t.edges = edges;
    t.CalcCache();
    // Since left is made first, bc lists left and then right, while the four outer edges list a
    // single triangle, which makes them boundary.
    for (NavMesh2D_Edge* e : edges) e->triangles.push_back(&t);
  }
};

struct ContainsCase {
  double x, y;
  bool inside;
};

TEST(NavMesh2D_Triangle, ContainsCountsTwoSidesAndTheFirstCorner) {
  TwoTriangles m;  // left: p0 (0,0), p1 (10,0), p2 (0,10)
  const ContainsCase cases[] = {
      {2, 2, true},   {5, 0, true},      {0, 5, true},    {0, 0, true},  // inside, p0-p1, p0-p2, p0
      {5, 5, false},  {10, 0, false},    {0, 10, false},                 // side p1-p2 and its ends
      {-0.0001, 1, false}, {4.9999, 4.9999, true}, {11, 0, false},
  };
  // The slanted side is x + y = 10: 4.9999 + 4.9999 = 9.9998 stays under it and counts, while (5,
  // 5) lands on it and does not.
  for (const ContainsCase& c : cases) {
    EXPECT_EQ(m.left.Contains(V(c.x, c.y)), c.inside) << c.x << "," << c.y;
  }
  // The other winding (negative area) draws the same line.
  EXPECT_LT(m.right.Cache_A, IntFloat::zero);
  EXPECT_TRUE(m.right.Contains(V(8, 8)));
  EXPECT_TRUE(m.right.Contains(V(10, 10)));  // its p0
  // Left rejects (5, 5) as well, so a point exactly on the shared side is in neither triangle.
  EXPECT_FALSE(m.right.Contains(V(5, 5)));   // its side p1-p2 is the shared edge
  EXPECT_FALSE(m.right.Contains(V(2, 2)));
}

TEST(NavMesh2D_Triangle, DegenerateTriangleContainsNothing) {
  NavMesh2D_Point p[3];
  p[0].position = V(0, 0), p[1].position = V(5, 5), p[2].position = V(10, 10);
  NavMesh2D_Triangle t;
  t.points = {&p[0], &p[1], &p[2]};
  t.CalcCache();
  EXPECT_EQ(t.Cache_A, IntFloat::zero);
  // Even (0, 0) fails here, though the first corner counts in a triangle that has area.
  for (Vector2 q : {V(0, 0), V(5, 5), V(2, 2), V(1, 0)}) EXPECT_FALSE(t.Contains(q));
}

TEST(NavMesh2D_Edge, SquareDistanceToTheSegment) {
  TwoTriangles m;  // ab: (0,0) -> (10,0)
  struct Case {
    Vector2 pos, closest;
    double d;
  } cases[] = {
      {V(-3, 4), V(0, 0), 25}, {V(13, 4), V(10, 0), 25}, {V(5, 0), V(5, 0), 0},
      {V(4, 3), V(4, 0), 9},   {V(2.5, -0.5), V(2.5, 0), 0.25},
  };
  // Past an end the nearest point is that end: (-3, 4) is 3 across and 4 up from (0, 0), so 9 + 16
  // = 25. Both overloads must agree.
  for (const Case& c : cases) {
    Vector2 closest;
    EXPECT_EQ(m.ab.SquareDistance(c.pos, closest), IntFloat(c.d)) << c.pos.ToString();
    EXPECT_EQ(closest, c.closest) << c.pos.ToString();
    EXPECT_EQ(m.ab.SquareDistance(c.pos), IntFloat(c.d));
  }
}

// In these cases closest is an end of the first segment, not a point along it. Where the segments
// meet it is the first end, and for parallel lines the end nearer to d. Otherwise the side of d
// decides: d = (20, -5) gives (0, 0) although (10, 0) is nearer.
TEST(NavMesh2D_Edge, FindIntersectionAgainstASegment) {
  struct Case {
    const char* name;
    Vector2 c, d;
    bool lines, segments;
    Vector2 closest;
  } cases[] = {
      {"crossing", V(5, -5), V(5, 5), true, true, V(0, 0)},
      {"touching the second end", V(10, 0), V(10, 5), true, true, V(0, 0)},
      {"touching the first end", V(0, 5), V(0, 0), true, true, V(0, 0)},
      {"parallel, nearer the second end", V(0, 1), V(10, 1), false, false, V(10, 0)},
      {"parallel, tie goes to the second end", V(5, 1), V(5, 1), false, false, V(10, 0)},
      {"collinear, nearer the first end", V(20, 0), V(-1, 0), false, false, V(0, 0)},
      {"lines meet beyond, end above", V(20, -5), V(20, 5), true, false, V(10, 0)},
      {"lines meet beyond, end below", V(20, 5), V(20, -5), true, false, V(0, 0)},
  };
  const Vector2 a = V(0, 0), b = V(10, 0);
  for (const Case& c : cases) {
    bool lines = false, segments = false;
    Vector2 intersection, closest;
    NavMesh2D_Edge::FindIntersection(a, b, c.c, c.d, lines, segments, intersection, closest);
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_EQ(segments, c.segments) << c.name;
    EXPECT_EQ(closest, c.closest) << c.name;
  }
  bool lines = false, segments = false;
  Vector2 intersection, closest;
  NavMesh2D_Edge::FindIntersection(a, b, V(2.5, -1), V(2.5, 3), lines, segments, intersection, closest);
  EXPECT_EQ(intersection, V(2.5, 0));
  // The instance form takes the edge as the first segment.
  TwoTriangles m;
  m.bc.FindIntersection(V(0, 0), V(10, 10), lines, segments, intersection, closest);
  EXPECT_TRUE(segments);
  EXPECT_EQ(intersection, V(5, 5));
  EXPECT_EQ(closest, V(10, 0));
}

TEST(NavMesh2D_Edge, WallsNeighboursAndCentre) {
  TwoTriangles m;
  m.bc.wall_mask = 1;
  EXPECT_TRUE(m.ab.IsWall(0));   // boundary: one triangle
  EXPECT_FALSE(m.bc.IsWall(0));  // inner edge, open ground mover
  EXPECT_TRUE(m.bc.IsWall(1));
  // The masks share a bit or they do not: 3 & 1 is nonzero, 2 & 1 is zero.
  EXPECT_TRUE(m.bc.IsWall(3));
  EXPECT_FALSE(m.bc.IsWall(2));

  EXPECT_EQ(m.bc.findOtherTriangle(&m.left), &m.right);
  EXPECT_EQ(m.bc.findOtherTriangle(&m.right), &m.left);
  EXPECT_EQ(m.ab.findOtherTriangle(&m.left), nullptr);
  EXPECT_EQ(m.ab.findOtherTriangle(&m.right), &m.left);  // not on the edge: its first
  EXPECT_TRUE(m.bc.Contains(&m.right));
  EXPECT_FALSE(m.ab.Contains(&m.right));
  EXPECT_TRUE(m.bc.ContainsTriangle(1));
  EXPECT_FALSE(m.ab.ContainsTriangle(1));

  NavMesh2D_Point p, q;
  p.position = V(-1, 0);
  q.position = V(0, -0.0003);
  NavMesh2D_Edge e;
  e.points = {&p, &q};
  // Half of -0.0003 is -0.00015, which four decimals cannot hold; rounding down would give -0.0002
  // instead.
  EXPECT_EQ(e.Center(), V(-0.5, -0.0001));  // each half truncated toward zero
}

TEST(NavMesh2D_Triangle, NearestEdgeAndBoundaryPoint) {
  TwoTriangles m;
  EXPECT_EQ(m.left.FindClosestEdgePoint(V(2, 1)), V(2, 0));   // inside: still the boundary
  EXPECT_EQ(m.left.FindClosestEdgePoint(V(-2, 5)), V(0, 5));
  EXPECT_EQ(m.left.PickNearestEdge(V(4, 1)), &m.ab);
  EXPECT_EQ(m.left.PickNearestEdge(V(1, 1)), &m.ab);  // tie between ab and ca: the earlier
  // Squared distances from (4, 5) are 25 to ab, 0.5 to bc and 16 to ca.
  EXPECT_EQ(m.left.PickNearestEdge(V(4, 5)), &m.bc);
}

}  // namespace
