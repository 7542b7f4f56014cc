// A free area the triangulation library cannot take whole is cut in two; the
// cut's corners on a team wall's outline must reach the wall pass too, or
// the outline's two sides meet in T-junctions and block every mover.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "field/navigation/meshing/CutPolygonFixture.h"
#include "field/navigation/NavMesh2D.h"
#include "field/navigation/meshing/NavMesh2D_Builder.h"
#include "field/navigation/query/NavMesh2D_PathFinder.h"
#include "field/navigation/NavMeshFixture.h"
#include "field/navigation/meshing/Triangulator.h"
#include "foundation/rvo/RVOMath.h"

using Pathfind::NavMesh2D_PathFinder;
using Pathfind::NavMesh2D_PathNode;

namespace {

constexpr size_t kWallHole = 8;  // the hole the first cut runs through

double length(ClipperLib::IntPoint a, ClipperLib::IntPoint b) {
  return std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
}

double perimeter(const ClipperLib::Path& path) {
  double sum = 0;
  for (size_t i = 0; i < path.size(); ++i) sum += length(path[i], path[(i + 1) % path.size()]);
  return sum;
}

// Within a unit of the contour's segment a-b: cut corners are rounded to
// whole units.
bool onContour(const ClipperLib::Path& path, const RVO::Vector2& p) {
  const double x = static_cast<double>(p.x), y = static_cast<double>(p.y);
  for (size_t i = 0; i < path.size(); ++i) {
    const ClipperLib::IntPoint a = path[i], b = path[(i + 1) % path.size()];
    const double dx = static_cast<double>(b.X - a.X), dy = static_cast<double>(b.Y - a.Y);
    const double t = ((x - a.X) * dx + (y - a.Y) * dy) / (dx * dx + dy * dy);
    if (t < 0 || t > 1) continue;
    if (std::hypot(a.X + t * dx - x, a.Y + t * dy - y) < 1.0) return true;
  }
  return false;
}

struct CutWallMesh {
  CutWallMesh() {
    ClipperLib::Clipper clipper;
    clipper.AddPath(CutPolygon::Outer(), ClipperLib::ptSubject, true);
    for (const ClipperLib::Path& hole : CutPolygon::Holes()) clipper.AddPath(hole, ClipperLib::ptClip, true);
    clipper.Execute(ClipperLib::ctDifference, free_area, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    clipper.Clear();
    clipper.AddPath(CutPolygon::Holes()[kWallHole], ClipperLib::ptSubject, true);
    clipper.Execute(ClipperLib::ctUnion, wall, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    builder.Build(free_area, &wall, nullptr, mesh, RVO::Vector2(0, 0), RVO::Vector2(20, 20), 19, 29);
  }

  // Length of the path found from a to b by a mover of the given wall bits.
  double pathLength(RVO::Vector2 a, RVO::Vector2 b, int mask) {
    NavMesh2D_PathFinder finder;
    const NavMesh2D_PathNode* node = finder.Search(mesh, a, b, mask);
    if (node == nullptr) return -1;
    double sum = 0;
    for (; node->child != nullptr; node = node->child) {
      sum += static_cast<double>(RVO::RVOMath::abs(node->child->position - node->position));
    }
    return sum;
  }

  ClipperLib::PolyTree free_area, wall;
  NavMesh2D_Builder builder;
  NavMesh2D mesh;
};

TEST(NavMesh2D_BuilderCut, TeamWallOutlineSharesTheCutCornersOfTheOpenGround) {
  CutWallMesh m;
  {
    // The premise: the open ground of this field is cut.
    const ClipperLib::PolyNode* node = m.free_area.GetFirst();
    ASSERT_NE(node, nullptr);
    std::vector<const ClipperLib::Path*> holes;
    for (const ClipperLib::PolyNode* child : node->Childs) holes.push_back(&child->Contour);
    std::vector<TriangulatorPoint> corners;
    Triangulator triangulator;
    ASSERT_TRUE(triangulator.Triangulate(node->Contour, holes, corners));
    ASSERT_TRUE(triangulator.LastCut());
  }
  const ClipperLib::Path& outline = CutPolygon::Holes()[kWallHole];
  // An edge with one triangle is a boundary of the walkable area: the field
  // outline or an obstacle, never the wall outline, and together they add up
  // to exactly the boundary's length.
  double single_length = 0;
  int wall_outline_edges = 0;
  for (const NavMesh2D_Edge* e : m.mesh.edges) {
    const bool on_outline = onContour(outline, e->points[0]->position) && onContour(outline, e->points[1]->position);
    if (on_outline) {
      ++wall_outline_edges;
      EXPECT_EQ(e->triangles.size(), 2u) << e->points[0]->position.ToString() << " " << e->points[1]->position.ToString();
      EXPECT_EQ(e->wall_mask, 1);
    }
    if (e->triangles.size() == 1) {
      single_length += static_cast<double>(RVO::RVOMath::abs(e->points[1]->position - e->points[0]->position));
    }
  }
  EXPECT_GT(wall_outline_edges, 8);  // the outline's eight sides, cut where the cut crosses them
  double boundary = perimeter(CutPolygon::Outer());
  for (size_t i = 0; i < CutPolygon::Holes().size(); ++i) {
    if (i != kWallHole) boundary += perimeter(CutPolygon::Holes()[i]);
  }
  EXPECT_NEAR(single_length, boundary, 0.01);

  // A mover that may cross wall area goes straight over the outline on both
  // sides of the cut; one of the wall's team goes round.
  struct Case {
    RVO::Vector2 a, b;
  };
  const Case straight[] = {
      {V(250, 278), V(275, 278)},  // into the wall below the cut
      {V(275, 282), V(300, 282)},  // out of the wall above it
      {V(250, 270), V(300, 290)},  // through the wall and across the cut
  };
  for (const Case& c : straight) {
    const double direct = static_cast<double>(RVO::RVOMath::abs(c.b - c.a));
    EXPECT_NEAR(m.pathLength(c.a, c.b, 0), direct, 0.01) << c.a.ToString() << " -> " << c.b.ToString();
  }
  EXPECT_GT(m.pathLength(V(250, 270), V(300, 290), 1), 54.0);  // the line is 53.85
}

}  // namespace
