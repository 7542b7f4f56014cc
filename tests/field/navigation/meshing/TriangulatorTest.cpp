/*
 * Checks polygon triangulation through its flat corner list, in which three consecutive points
 * make one triangle. One test compares every corner in order, while the others check sums, list
 * sizes or covered area, so those hold for any corner order. Each test builds its own triangulator
 * and passes in its own list, and results are added behind whatever that list already holds.
 */
#include "field/navigation/meshing/Triangulator.h"
#include "field/navigation/meshing/CutPolygonFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>


namespace {

using Corners = std::vector<TriangulatorPoint>;

std::vector<std::array<double, 6>> flatten(const Corners& c) {
  std::vector<std::array<double, 6>> out;
  // Testing i + 2 against the size keeps an empty list from wrapping below zero and drops an
  // incomplete last triple.
  for (size_t i = 0; i + 2 < c.size(); i += 3) {
    out.push_back({c[i].x, c[i].y, c[i + 1].x, c[i + 1].y, c[i + 2].x, c[i + 2].y});
  }
  return out;
}

// The library version the triangles below were pinned with.
constexpr const char* kPinnedLibraryVersion = "3.11.1";

// Mesh indices and tie-breaks follow this order, so it is pinned exactly: a
// different library build that reorders triangles or corners must fail here.
TEST(Triangulator, SquareWithHoleComesOutInThePinnedOrder) {
  Triangulator triangulator;
  ClipperLib::Path outer{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The hole winds the opposite way to the outer square.
  ClipperLib::Path hole{{4, 4}, {4, 6}, {6, 6}, {6, 4}};
  const ClipperLib::Path* holes[] = {&hole};
  Corners corners;
  ASSERT_TRUE(triangulator.Triangulate(outer, holes, corners));
  std::vector<std::array<double, 6>> expected{
      {0, 0, 0, 10, 4, 4},   {4, 6, 4, 4, 0, 10},    {10, 0, 0, 0, 4, 4},
      {6, 6, 4, 6, 0, 10},   {10, 0, 4, 4, 6, 4},    {6, 6, 0, 10, 10, 10},
      {10, 10, 10, 0, 6, 4}, {6, 4, 6, 6, 10, 10},
  };
  EXPECT_EQ(flatten(corners), expected)
      << "triangles pinned with triangulation library " << kPinnedLibraryVersion
      << "; this build found " << Triangulator::BuiltVersion() << " and loaded "
      << Triangulator::LoadedVersion()
      << ". Another version may change the mesh every client must share: review the "
         "difference and pin the new triangles on purpose.";
}

TEST(Triangulator, AppendsAfterWhatTheListHolds) {
  Triangulator triangulator;
  ClipperLib::Path triangle{{0, 0}, {4, 0}, {0, 3}};
  Corners corners(3);
  ASSERT_TRUE(triangulator.Triangulate(triangle, {}, corners));
  ASSERT_EQ(corners.size(), 6u);
  // Sums don't depend on which corner comes first: x gives 0 + 4 + 0 and y gives 0 + 0 + 3.
  EXPECT_EQ(corners[3].x + corners[4].x + corners[5].x, 4.0);
  EXPECT_EQ(corners[3].y + corners[4].y + corners[5].y, 3.0);
}

double area(const Corners& c) {
  double sum = 0;
  for (size_t i = 0; i + 2 < c.size(); i += 3) {
    // Half the absolute cross product, so winding doesn't matter: (0,0), (4,0), (0,3) gives |4 * 3
    // - 0 * 0| / 2 = 6. Overlapping triangles count twice.
    sum += std::abs((c[i + 1].x - c[i].x) * (c[i + 2].y - c[i].y) -
                    (c[i + 2].x - c[i].x) * (c[i + 1].y - c[i].y)) / 2;
  }
  return sum;
}

TEST(Triangulator, RejectsContoursOfFewerThanThreePoints) {
  Triangulator triangulator;
  ClipperLib::Path two_points{{0, 0}, {1, 1}};
  Corners corners(3);
  EXPECT_FALSE(triangulator.Triangulate(two_points, {}, corners));
  // A rejected contour leaves the three earlier entries as the only ones.
  EXPECT_EQ(corners.size(), 3u);
}

// A free area that the library's hole joining cannot take in one piece: it
// is cut into parts, and the parts still cover exactly the free area.
TEST(Triangulator, CutsAPolygonWhoseHolesTheLibraryCannotJoin) {
  const ClipperLib::Path& outer = CutPolygon::Outer();
  const std::vector<ClipperLib::Path>& holes = CutPolygon::Holes();
  std::vector<const ClipperLib::Path*> hole_ptrs;
  double expected = std::abs(ClipperLib::Area(outer));
  for (const ClipperLib::Path& h : holes) {
    hole_ptrs.push_back(&h);
    // Area is signed by winding, hence the absolute values. The subtraction relies on holes that
    // lie inside the outer contour and don't overlap.
    expected -= std::abs(ClipperLib::Area(h));
  }
  Triangulator triangulator;
  Corners corners;
  ASSERT_TRUE(triangulator.Triangulate(outer, hole_ptrs, corners));
  // Without this check the test could pass on a polygon that was never cut.
  EXPECT_TRUE(triangulator.LastCut());
  EXPECT_DOUBLE_EQ(area(corners), expected);
  for (const TriangulatorPoint& p : corners) {
    // Cutting must not bring in corners with fractional coordinates.
    EXPECT_EQ(p.x, std::floor(p.x));
    EXPECT_EQ(p.y, std::floor(p.y));
  }
}

}  // namespace

