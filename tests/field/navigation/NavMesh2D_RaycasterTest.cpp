/*
 * Casts rays over small built fields and checks where they end. Raycast returns whether there is
 * an answer, which needs a start on the mesh; a blocked ray still returns true, and the outcome is
 * read from the same object afterwards. The margins of 1 and 2 keep the mesh 3 inside the border,
 * so a 40 by 30 field gives x 3..37 and y 3..27.
 */
#include <gtest/gtest.h>

#include "field/navigation/NavMesh2D_Raycaster.h"
#include "field/navigation/NavMeshFixture.h"

using Pathfind::NavMesh2D_Raycaster;

namespace {

TEST(NavMesh2D_Raycaster, SameTriangleReachesTheEnd) {
  NavMeshFixture f(40, 30, 10);
  NavMesh2D& mesh = f.Build();
  NavMesh2D_Raycaster ray;
  EXPECT_TRUE(ray.Raycast(mesh, V(5, 20), V(6, 22)));
  EXPECT_TRUE(ray.IsReachToEnd());
  EXPECT_FALSE(ray.IsBlocked());
  EXPECT_EQ(ray.HitPos(), V(6, 22));
  EXPECT_TRUE(ray.Raycast(mesh, V(5, 20), V(30, 5)));  // across the diagonal
  EXPECT_TRUE(ray.IsReachToEnd());
  EXPECT_EQ(ray.StartPos(), V(5, 20));
  EXPECT_EQ(ray.EndPos(), V(30, 5));
}

TEST(NavMesh2D_Raycaster, EveryTeamsWallStopsTheRay) {
  // Raycast takes no team, so a wall stops the ray whatever its mask: 1 << 0 = 1 for team 0, 1 <<
  // 1 = 2 for team 1.
  for (int team : {0, 1}) {
    NavMeshFixture f(40, 30, 10);
    f.Add(16, 10, 24, 20, team, true);  // grown to x 14..26
    NavMesh2D& mesh = f.Build();
    NavMesh2D_Raycaster ray;
    EXPECT_TRUE(ray.Raycast(mesh, V(5, 15), V(35, 15)));
    EXPECT_TRUE(ray.IsBlocked());
    EXPECT_FALSE(ray.IsReachToEnd());
    EXPECT_EQ(ray.HitPos(), V(14, 15));
    EXPECT_EQ(ray.IntersectedEdge()->wall_mask, 1 << team);
  }
}

TEST(NavMesh2D_Raycaster, BorderAndObstaclesStopTheRay) {
  NavMeshFixture f(40, 30, 10);
  f.Add(18, -5, 22, 35);
  NavMesh2D& mesh = f.Build();
  NavMesh2D_Raycaster ray;
  EXPECT_TRUE(ray.Raycast(mesh, V(5, 15), V(30, 15)));
  EXPECT_TRUE(ray.IsBlocked());
  // The near side at 18 is grown by 2 to 16. No triangles lie inside the obstacle, hence the
  // single one on the edge hit.
  EXPECT_EQ(ray.HitPos(), V(16, 15));
  EXPECT_EQ(ray.IntersectedEdge()->triangles.size(), 1u);
  EXPECT_TRUE(ray.Raycast(mesh, V(10, 15), V(10, 50)));  // end off the mesh
  EXPECT_TRUE(ray.IsBlocked());
  EXPECT_EQ(ray.HitPos().y, IntFloat(27));  // on the border; x within the rounding of t
  EXPECT_NEAR(static_cast<double>(ray.HitPos().x), 10.0, 0.001);
}

TEST(NavMesh2D_Raycaster, StartOffTheMeshIsNoAnswer) {
  NavMeshFixture f(40, 30, 10);
  NavMesh2D& mesh = f.Build();
  NavMesh2D_Raycaster ray;
  EXPECT_FALSE(ray.Raycast(mesh, V(1, 15), V(20, 15)));
  EXPECT_FALSE(ray.IsReachToEnd());
}

// A segment that runs exactly through mesh vertices must still end: the walk
// gives up once it has entered more triangles than the mesh holds.
TEST(NavMesh2D_Raycaster, WalkThroughVerticesEnds) {
  NavMeshFixture f(200, 200, 20);
  for (int i = 0; i < 5; ++i) f.Add(30 + 30 * i, 30 + 30 * i, 40 + 30 * i, 40 + 30 * i);
  NavMesh2D& mesh = f.Build();
  NavMesh2D_Raycaster ray;
  // Each ordered pair of vertices gives one ray, p == q included, which has zero length. No result
  // is checked; a walk that did not end would hang here.
  for (const NavMesh2D_Point* p : mesh.points) {
    for (const NavMesh2D_Point* q : mesh.points) ray.Raycast(mesh, V(100, 5), q->position - p->position + V(100, 5));
  }
  SUCCEED();
}

}  // namespace
