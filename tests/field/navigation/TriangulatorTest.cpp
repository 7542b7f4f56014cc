/*
 * Pins what the triangulator returns for polygons with and without holes, including the exact
 * order of its output and what it does to the caller's list. The result is a flat list in which
 * each three consecutive corners form one triangle. Two helpers read that list, one regrouping it
 * to compare order and the other adding up its area, which suits a polygon too large to write out
 * triangle by triangle.
 */
#include "field/navigation/Triangulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>


namespace {

using Corners = std::vector<TriangulatorPoint>;

// Turns each run of three corners into one row of x, y pairs without reordering. The bound i + 2 <
// size cannot wrap below zero on an empty list, as size - 2 would, and one or two leftover corners
// are dropped.
std::vector<std::array<double, 6>> flatten(const Corners& c) {
  std::vector<std::array<double, 6>> out;
  for (size_t i = 0; i + 2 < c.size(); i += 3) {
    out.push_back({c[i].x, c[i].y, c[i + 1].x, c[i + 1].y, c[i + 2].x, c[i + 2].y});
  }
  return out;
}

// Mesh indices and tie-breaks follow this order, so it is pinned exactly: a
// different library build that reorders triangles or corners must fail here.
TEST(Triangulator, SquareWithHoleComesOutInThePinnedOrder) {
  Triangulator triangulator;
  ClipperLib::Path outer{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  ClipperLib::Path hole{{4, 4}, {4, 6}, {6, 6}, {6, 4}};
  const ClipperLib::Path* holes[] = {&hole};
  Corners corners;
  ASSERT_TRUE(triangulator.Triangulate(outer, holes, corners));
  // Eight points and one hole give 8 + 2 - 2 = 8 triangles.
  std::vector<std::array<double, 6>> expected{
      {0, 0, 0, 10, 4, 4},   {4, 6, 4, 4, 0, 10},    {10, 0, 0, 0, 4, 4},
      {6, 6, 4, 6, 0, 10},   {10, 0, 4, 4, 6, 4},    {6, 6, 0, 10, 10, 10},
      {10, 10, 10, 0, 6, 4}, {6, 4, 6, 6, 10, 10},
  };
  EXPECT_EQ(flatten(corners), expected);
}

TEST(Triangulator, AppendsAfterWhatTheListHolds) {
  Triangulator triangulator;
  ClipperLib::Path triangle{{0, 0}, {4, 0}, {0, 3}};
  // Three placeholder corners stand for earlier results, so the new triangle starts at index 3.
  // The sums below hold in whatever order its corners come: x is 0 + 4 + 0, y is 0 + 0 + 3.
  Corners corners(3);
  ASSERT_TRUE(triangulator.Triangulate(triangle, {}, corners));
  ASSERT_EQ(corners.size(), 6u);
  EXPECT_EQ(corners[3].x + corners[4].x + corners[5].x, 4.0);
  EXPECT_EQ(corners[3].y + corners[4].y + corners[5].y, 3.0);
}

// Takes half the absolute cross product of each triangle, so winding does not matter: (0, 0), (4,
// 0), (0, 3) gives 12 / 2 = 6. Overlapping triangles would be counted twice.
double area(const Corners& c) {
  double sum = 0;
  for (size_t i = 0; i + 2 < c.size(); i += 3) {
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
  // A refused contour leaves the corners already in the list as they were.
  EXPECT_EQ(corners.size(), 3u);
}

// A free area that the library's hole joining cannot take in one piece: it
// is cut into parts, and the parts still cover exactly the free area.
TEST(Triangulator, CutsAPolygonWhoseHolesTheLibraryCannotJoin) {
  ClipperLib::Path outer{{174,33}, {162,33}, {159,36}, {159,56}, {162,59}, {178,59}, {181,56}, {181,49}, {222,49}, {225,46}, {225,6}, {356,6}, {356,555}, {281,555}, {281,523}, {278,520}, {262,520}, {261,521}, {261,507}, {258,504}, {238,504}, {235,507}, {235,522}, {238,525}, {258,525}, {259,524}, {259,555}, {6,555}, {6,482}, {15,482}, {18,479}, {18,449}, {15,446}, {6,446}, {6,6}, {174,6}};
  std::vector<ClipperLib::Path> holes{
      {{332,526}, {329,529}, {329,539}, {332,542}, {346,542}, {349,539}, {349,529}, {346,526}},
      {{119,504}, {116,507}, {116,536}, {119,539}, {129,539}, {132,536}, {132,507}, {129,504}},
      {{32,469}, {29,472}, {29,497}, {32,500}, {61,500}, {64,497}, {64,472}, {61,469}},
      {{187,448}, {184,451}, {184,479}, {187,482}, {226,482}, {229,479}, {229,451}, {226,448}},
      {{241,394}, {238,397}, {238,428}, {236,430}, {236,457}, {239,460}, {268,460}, {271,457}, {271,432}, {274,432}, {277,429}, {277,397}, {274,394}},
      {{132,401}, {129,404}, {129,416}, {132,419}, {173,419}, {176,416}, {176,404}, {173,401}},
      {{68,340}, {65,343}, {65,363}, {68,366}, {104,366}, {107,363}, {107,343}, {104,340}},
      {{150,261}, {149,262}, {132,262}, {129,265}, {129,302}, {132,305}, {160,305}, {163,302}, {163,291}, {196,291}, {199,288}, {199,264}, {196,261}},
      {{263,233}, {260,236}, {260,281}, {263,284}, {286,284}, {289,281}, {289,236}, {286,233}},
      {{188,158}, {185,161}, {185,183}, {188,186}, {212,186}, {215,183}, {215,161}, {212,158}},
      {{250,99}, {247,102}, {247,144}, {250,147}, {289,147}, {292,144}, {292,102}, {289,99}},
      {{127,68}, {124,71}, {124,85}, {110,85}, {107,88}, {107,123}, {110,126}, {128,126}, {131,123}, {131,90}, {138,90}, {141,87}, {141,71}, {138,68}},
  };
  std::vector<const ClipperLib::Path*> hole_ptrs;
  // The holes lie inside the outline and apart from one another, so the free area is a plain
  // difference; absolute values make it independent of winding.
  double expected = std::abs(ClipperLib::Area(outer));
  for (const ClipperLib::Path& h : holes) {
    // These pointers refer into holes, so that vector must not grow before the call below.
    hole_ptrs.push_back(&h);
    expected -= std::abs(ClipperLib::Area(h));
  }
  Triangulator triangulator;
  Corners corners;
  ASSERT_TRUE(triangulator.Triangulate(outer, hole_ptrs, corners));
  EXPECT_DOUBLE_EQ(area(corners), expected);
  // Corners added by the cutting must fall on whole coordinates too, like those of the input.
  for (const TriangulatorPoint& p : corners) {
    EXPECT_EQ(p.x, std::floor(p.x));
    EXPECT_EQ(p.y, std::floor(p.y));
  }
}

}  // namespace

