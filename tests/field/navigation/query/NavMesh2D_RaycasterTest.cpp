#include <gtest/gtest.h>

#include "field/navigation/query/NavMesh2D_Raycaster.h"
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

// Four triangles around (0, 0), built by hand so that in each one the edge
// to the next triangle around the centre comes first.
struct Fan {
  NavMesh2D mesh;
  NavMesh2D_Point v, a, b, c, d;
  NavMesh2D_Edge va, ab, bv, vb, bc, cv, vc, cd, dv, vd, da, av;
  NavMesh2D_Triangle t[4];

  Fan() {
    v.position = V(0, 0), a.position = V(10, 0), b.position = V(0, 10);
    c.position = V(-10, 0), d.position = V(0, -10);
    // Triangle k: (v, p, q) with edges v-p, p-q, q-v; the spokes are shared.
    make(0, &a, &b, &va, &ab, &vb);
    make(1, &b, &c, &vb, &bc, &vc);
    make(2, &c, &d, &vc, &cd, &vd);
    make(3, &d, &a, &vd, &da, &va);
    mesh.grid_count_x = mesh.grid_count_y = 1;
    mesh.grid_size_x = mesh.grid_size_y = IntFloat(20);
    mesh.bound.min = V(-10, -10);
    mesh.grid_triangles.assign(1, {&t[0], &t[1], &t[2], &t[3]});
  }
  void make(int k, NavMesh2D_Point* p, NavMesh2D_Point* q, NavMesh2D_Edge* vp, NavMesh2D_Edge* pq,
            NavMesh2D_Edge* qv) {
    vp->points = {&v, p}, pq->points = {p, q}, qv->points = {&v, q};
    t[k].index = k;
    t[k].points = {&v, p, q};
    t[k].edges = {vp, pq, qv};
    t[k].CalcCache();
    for (NavMesh2D_Edge* e : t[k].edges) e->triangles.push_back(&t[k]);
    mesh.triangles.push_back(&t[k]);
  }
};

// Touching counts as crossing and only the edge just crossed is skipped, so a
// segment through the centre turns round it from spoke to spoke. The walk
// gives up once it has entered more triangles than the mesh holds.
TEST(NavMesh2D_Raycaster, WalkCirclingAVertexEnds) {
  Fan fan;
  NavMesh2D_Raycaster ray;
  EXPECT_FALSE(ray.Raycast(fan.mesh, V(3, 3), V(-30, -30)));
  EXPECT_FALSE(ray.IsReachToEnd());
  EXPECT_FALSE(ray.IsBlocked());
  EXPECT_TRUE(ray.Raycast(fan.mesh, V(3, 3), V(-3, -3)));  // ends in the far triangle
  EXPECT_TRUE(ray.IsReachToEnd());
}

}  // namespace
