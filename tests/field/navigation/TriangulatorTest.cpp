#include "field/navigation/Triangulator.h"

#include <gtest/gtest.h>

#include <vector>


namespace {

using Corners = std::vector<TriangulatorPoint>;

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
  Corners corners(3);
  ASSERT_TRUE(triangulator.Triangulate(triangle, {}, corners));
  ASSERT_EQ(corners.size(), 6u);
  EXPECT_EQ(corners[3].x + corners[4].x + corners[5].x, 4.0);
  EXPECT_EQ(corners[3].y + corners[4].y + corners[5].y, 3.0);
}

TEST(Triangulator, RejectsPolygonsItCannotTriangulate) {
  Triangulator triangulator;
  ClipperLib::Path bow_tie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
  ClipperLib::Path two_points{{0, 0}, {1, 1}};
  Corners corners(3);
  EXPECT_FALSE(triangulator.Triangulate(bow_tie, {}, corners));
  EXPECT_FALSE(triangulator.Triangulate(two_points, {}, corners));
  EXPECT_EQ(corners.size(), 3u);
}

}  // namespace

