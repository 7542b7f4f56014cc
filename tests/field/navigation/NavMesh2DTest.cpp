#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "field/navigation/NavMeshFixture.h"
#include "foundation/LogSink.h"

using RVO::Vector2;

namespace {

std::vector<std::string> describe(const NavMesh2D& mesh) {
  std::vector<std::string> out;
  for (const NavMesh2D_Triangle* t : mesh.triangles) {
    std::string s = std::to_string(t->section_id) + "/" + std::to_string(t->wall_mask) + ":";
    for (const NavMesh2D_Point* p : t->points) s.append(" ").append(p->position.ToString());
    out.push_back(s);
  }
  return out;
}

TEST(NavMesh2D_Builder, EmptyFieldIsTheRectangleShrunkByBothMargins) {
  NavMeshFixture f(40, 30, 10, 1, 2);
  NavMesh2D& mesh = f.Build();
  EXPECT_TRUE(mesh.isValid());
  std::vector<std::string> expected{"1/0: (3,3) (3,27) (37,27)", "1/0: (37,27) (37,3) (3,3)"};
  EXPECT_EQ(describe(mesh), expected);
  EXPECT_EQ(mesh.points.size(), 4u);
  EXPECT_EQ(mesh.edges.size(), 5u);
  EXPECT_EQ(mesh.GridCount_X(), 4);
  EXPECT_EQ(mesh.Bound().Max(), V(40, 30));
}

// Indices, sections and corner order of every triangle are part of what all
// clients must agree on, so a small field with a team wall is pinned whole.
TEST(NavMesh2D_Builder, TeamWallFieldIsPinned) {
  NavMeshFixture f(40, 30, 10, 1, 2);
  f.Add(16, 10, 24, 20, 0, true);
  NavMesh2D& mesh = f.Build();
  std::vector<std::string> expected{
      "1/0: (3,3) (3,27) (14,9)",     "1/0: (14,21) (14,9) (3,27)",   "1/0: (3,3) (14,9) (15,8)",
      "1/0: (15,22) (14,21) (3,27)",  "1/0: (37,3) (3,3) (15,8)",     "1/0: (25,22) (15,22) (3,27)",
      "1/0: (37,3) (15,8) (25,8)",    "1/0: (25,22) (3,27) (37,27)",  "1/0: (37,3) (25,8) (26,9)",
      "1/0: (26,21) (25,22) (37,27)", "1/0: (37,27) (37,3) (26,9)",   "1/0: (26,9) (26,21) (37,27)",
      "1/1: (26,21) (14,21) (15,22)", "1/1: (15,22) (25,22) (26,21)", "1/1: (14,9) (26,9) (25,8)",
      "1/1: (25,8) (15,8) (14,9)",    "1/1: (14,21) (26,21) (14,9)",  "1/1: (26,9) (14,9) (26,21)",
  };
  EXPECT_EQ(describe(mesh), expected) << "triangulation library: built with "
                                      << Triangulator::BuiltVersion() << ", loaded "
                                      << Triangulator::LoadedVersion();
  // The wall outline is a hole of the open ground and the outer contour of
  // the wall pass: its points and edges are shared, so its edges carry mask 1
  // and have a triangle on each side.
  EXPECT_EQ(mesh.points.size(), 12u);
  int wall_edges = 0;
  for (const NavMesh2D_Edge* e : mesh.edges) {
    if (e->wall_mask == 0) continue;
    ++wall_edges;
    EXPECT_EQ(e->wall_mask, 1);
    EXPECT_EQ(e->triangles.size(), 2u);
  }
  EXPECT_EQ(wall_edges, 13);  // 8 outline edges and 5 inside the wall
  for (const NavMesh2D_Edge* e : mesh.edges) {
    for (const NavMesh2D_Edge* n : e->edges) EXPECT_NE(n, e);
    EXPECT_EQ(e->edges.size(), 2 * e->triangles.size());
  }
}

TEST(NavMesh2D_Builder, ObstacleAcrossTheFieldSplitsItIntoTwoSections) {
  NavMeshFixture f(40, 30, 10, 1, 2);
  f.Add(18, -5, 22, 35);  // reaches beyond the field at both ends
  NavMesh2D& mesh = f.Build();
  std::vector<std::string> expected{
      "1/0: (24,3) (24,27) (37,27)", "1/0: (37,27) (37,3) (24,3)",
      "2/0: (3,3) (3,27) (16,27)",   "2/0: (16,27) (16,3) (3,3)",
  };
  EXPECT_EQ(describe(mesh), expected);
}

TEST(NavMesh2D_Builder, RebuildReusesTheMeshAndForgetsTheOldOne) {
  NavMeshFixture f(40, 30, 10, 1, 2);
  f.Add(16, 10, 24, 20, 0, true);
  f.Build();
  NavMesh2D_Triangle* first = f.mesh.triangles[0];
  f.obstacles.clear();
  NavMesh2D& mesh = f.Build();
  EXPECT_EQ(mesh.triangles.size(), 2u);
  EXPECT_EQ(mesh.triangles[0], first);  // the same element, taken again
  EXPECT_EQ(mesh.points[0]->triangles.size(), 2u);
  for (const NavMesh2D_Triangle* t : mesh.triangles) EXPECT_EQ(t->wall_mask, 0);
  EXPECT_EQ(mesh.grid_triangles[0].size(), 2u);
}

TEST(NavMesh2D_Builder, TrianglesBeyondTheGridAreBucketedIntoItsEdgeCells) {
  NavMeshFixture f(40, 30, 10, 1, 2);
  f.param.grid_count_x = 2;  // the grid covers x 0..20 of the 40-wide field
  NavMesh2D& mesh = f.Build();
  EXPECT_EQ(mesh.grid_triangles.size(), 6u);
  EXPECT_EQ(mesh.PickTriangle(V(19, 5)), mesh.triangles[1]);
  EXPECT_EQ(mesh.PickTriangle(V(30, 5)), nullptr);  // off the grid
}

TEST(NavMesh2D, PickTriangleCountsAFractionOfACellBeforeTheGridAsOnIt) {
  NavMeshFixture f(40, 30, 10, 1, 2);
  f.param.field_begin = V(5, 5);
  NavMesh2D& mesh = f.Build();
  int gx = 0, gy = 0;
  EXPECT_TRUE(mesh.MakeGridPoint(V(4.5, 10), gx, gy));
  EXPECT_EQ(gx, 0);
  EXPECT_EQ(mesh.PickTriangle(V(4.5, 10)), mesh.triangles[0]);
  EXPECT_FALSE(mesh.MakeGridPoint(V(-6, 10), gx, gy));
  EXPECT_EQ(mesh.PickTriangle(V(-6, 10)), nullptr);
  EXPECT_TRUE(mesh.MakeSafeGridPoint(V(-60, 100), gx, gy));
  EXPECT_EQ(gx, 0);
  EXPECT_EQ(gy, 2);
  EXPECT_EQ(mesh.makeFieldPoint(2, 1), V(25, 15));
  EXPECT_EQ(mesh.PickNearestEdge(V(5, 20))->points[0]->position, V(3, 3));
  EXPECT_EQ(mesh.PickNearestEdge(V(1, 20)), nullptr);
}

TEST(NavMesh2D, SafePositionInsideAnObstacleIsTheNearestBoundaryPointOfTheCell) {
  NavMeshFixture f(40, 30, 10, 1, 2);
  f.Add(18, -5, 22, 35);  // open ground x 3..16 and 24..37
  NavMesh2D& mesh = f.Build();
  NavMesh2D_Triangle* tri = nullptr;
  Vector2 closest;
  ASSERT_TRUE(mesh.FindClosestSafePosition(V(19, 15), tri, closest));
  EXPECT_EQ(closest, V(16, 15));  // cell x 10..20 holds only the left side
  EXPECT_EQ(tri->section_id, 2);
  ASSERT_TRUE(mesh.FindClosestSafePosition(V(21, 15), tri, closest));
  EXPECT_EQ(closest, V(24, 15));
  EXPECT_EQ(tri->section_id, 1);
  ASSERT_TRUE(mesh.FindClosestSafePosition(V(30, 10), tri, closest));  // already safe
  EXPECT_EQ(closest, V(30, 10));
  EXPECT_TRUE(tri->Contains(V(30, 10)));
  // Off the grid: the clamped border cell. Both triangles touch (24, 3) at
  // the same distance; the earlier one wins.
  ASSERT_TRUE(mesh.FindClosestSafePosition(V(23, -40), tri, closest));
  EXPECT_EQ(closest, V(24, 3));
  EXPECT_EQ(tri, mesh.triangles[0]);
}

TEST(NavMesh2D, EmptyCellsGetTheirNearestListOnceOnFirstUse) {
  NavMeshFixture f(60, 60, 10, 1, 2);
  f.Add(12, 12, 48, 48);  // cells (2..3, 2..3) hold no triangle
  NavMesh2D& mesh = f.Build();
  const size_t cell = 2 + 2 * 6;
  ASSERT_TRUE(mesh.grid_triangles[cell].empty());
  EXPECT_TRUE(mesh.need_build_masks[cell]);
  NavMesh2D_Triangle* tri = nullptr;
  Vector2 closest;
  ASSERT_TRUE(mesh.FindClosestSafePosition(V(25, 25), tri, closest));
  EXPECT_EQ(mesh.search_revision, 1);
  EXPECT_FALSE(mesh.need_build_masks[cell]);
  const std::vector<NavMesh2D_Triangle*> list = mesh.grid_nearest_triangles[cell];
  // Every triangle of the ring of cells around the empty block, each once.
  EXPECT_EQ(list.size(), mesh.triangles.size());
  ASSERT_TRUE(mesh.FindClosestSafePosition(V(22, 28), tri, closest));
  EXPECT_EQ(mesh.search_revision, 1);
  EXPECT_EQ(mesh.grid_nearest_triangles[cell], list);
  EXPECT_EQ(closest.x, IntFloat(10));  // onto the hole's side, within rounding of y
  EXPECT_NEAR(static_cast<double>(closest.y), 28.0, 0.01);
  // Cells off the grid have no list: nothing is built and no stamp is spent.
  for (auto [x, y] : {std::pair{-1, 2}, {6, 2}, {2, -1}, {2, 6}}) mesh.buildNearestTriangles(x, y);
  EXPECT_EQ(mesh.search_revision, 1);
}

TEST(NavMesh2D, FullyBlockedFieldHasNoSafePosition) {
  NavMeshFixture f(40, 30, 10, 1, 2);
  f.Add(-10, -10, 50, 40);
  NavMesh2D& mesh = f.Build();
  EXPECT_FALSE(mesh.isValid());
  NavMesh2D_Triangle* tri = nullptr;
  Vector2 closest;
  EXPECT_FALSE(mesh.FindClosestSafePosition(V(20, 15), tri, closest));
  EXPECT_EQ(tri, nullptr);
  EXPECT_EQ(mesh.PickTriangle(V(20, 15)), nullptr);
  NavMesh2D unbuilt;
  EXPECT_FALSE(unbuilt.FindClosestSafePosition(V(0, 0), tri, closest));
  EXPECT_EQ(unbuilt.PickTriangle(V(0, 0)), nullptr);
  // A grid given without its masks and nearest lists is not searched.
  unbuilt.grid_count_x = 2, unbuilt.grid_count_y = 1;
  unbuilt.grid_size_x = unbuilt.grid_size_y = IntFloat(10);
  unbuilt.grid_triangles.resize(2);
  EXPECT_FALSE(unbuilt.FindClosestSafePosition(V(5, 5), tri, closest));
  unbuilt.buildNearestTriangles(1, 0);
  EXPECT_EQ(unbuilt.search_revision, 0);
}

TEST(NavMesh2D, CandidatesBeyondTheSearchRadiusLeaveThePositionAlone) {
  NavMeshFixture f(800, 800, 100, 1, 2);
  f.Add(0, 100, 800, 800);
  f.Add(100, 0, 800, 100);  // open ground only in the corner cell
  NavMesh2D& mesh = f.Build();
  ASSERT_TRUE(mesh.isValid());
  NavMesh2D_Triangle* tri = nullptr;
  Vector2 closest;
  EXPECT_TRUE(mesh.FindClosestSafePosition(V(750, 750), tri, closest));
  EXPECT_EQ(tri, nullptr);
  EXPECT_EQ(closest, V(750, 750));
  EXPECT_TRUE(mesh.FindClosestSafePosition(V(250, 50), tri, closest));
  EXPECT_NE(tri, nullptr);  // within reach
}

TEST(NavMesh2D, DebugExportColoursRunsOfSections) {
  NavMeshFixture f(40, 30, 10, 1, 2);
  f.Add(18, -5, 22, 35);
  NavMesh2D& mesh = f.Build();
  std::vector<Vector2f> verts;
  std::vector<std::vector<int>> tris;
  std::vector<Vector4f> colors;
  mesh.BuildMesh(verts, tris, colors);
  EXPECT_EQ(verts.size(), mesh.points.size());
  ASSERT_EQ(tris.size(), 2u);
  const NavMesh2D_Triangle* t0 = mesh.triangles[0];
  EXPECT_EQ(tris[0][0], t0->points[2]->index);
  EXPECT_EQ(tris[0][2], t0->points[0]->index);
  EXPECT_EQ(colors[0], (Vector4f{0, 0, 1, 1}));
  EXPECT_EQ(colors[1], (Vector4f{0, 1, 0, 1}));
}

}  // namespace
