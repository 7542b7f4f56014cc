// The fog build job on tiny grids: texture sizes, the view grid (both sides'
// sight, mirroring), the soft texels, the margin reveals, sight lines and
// their memo, and the overlay mesh (holes, bands, islands, shared corners).

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "ui/battle/fog/FogViewFixture.h"

namespace {

using fog_test::TinyFog;
using fog_test::TinyJob;
using fog_test::ViewMatch;

TEST(FogBuildJob, TextureIsTheSmallestSquarePowerOfTwo) {
  struct Case {
    int cx, cy, off, side;
    float u, v;
  };
  for (const Case& c : {Case{35, 55, 2, 64, 0.609375f, 0.921875f}, Case{1, 1, 0, 1, 1.0f, 1.0f},
                        Case{6, 2, 1, 8, 1.0f, 0.5f}}) {
    TinyFog fog(c.cx, c.cy);
    TinyJob t(fog, c.off);
    EXPECT_EQ(t.job.texture_size_x(), c.side);
    EXPECT_EQ(t.job.texture_size_y(), c.side);
    EXPECT_FLOAT_EQ(t.job.texture_uv_width(), c.u);
    EXPECT_FLOAT_EQ(t.job.texture_uv_height(), c.v);
    EXPECT_GE(t.job.pixels().size(), static_cast<size_t>(c.side * c.side));
  }
}

TEST(FogBuildJob, BothSidesSightRevealsWhatEitherSideSees) {
  ViewMatch match;
  match.set_render_fog(false);
  TinyFog fog(3, 3);
  fog.Set(0, 0, 7);
  fog.opponent_data.fog_data[fog.At(1, 1)] = 7;
  TinyJob t(fog, 1);
  ASSERT_TRUE(t.job.is_both_sight());
  t.Build();
  EXPECT_EQ(t.Value(0, 0), 0);
  EXPECT_EQ(t.Value(1, 1), 0);
  EXPECT_EQ(t.Value(2, 2), 15);
}

TEST(FogBuildJob, MirroredViewPutsTheFirstMatchCellTopRight) {
  ViewMatch match;
  match.SetMirror(true);
  TinyFog fog(3, 2);
  fog.Set(0, 0, 0);
  TinyJob t(fog, 1);
  t.Build();
  EXPECT_EQ(t.job.fog_value(1 + 2, 1 + 1), 0);
  EXPECT_EQ(t.job.fog_value(1, 1), 15);
}

TEST(FogBuildJob, TexelsSoftenOnlyAroundRevealedCells) {
  TinyFog fog(5, 5);
  fog.Set(2, 2, 0);  // isolated revealed cell
  fog.Set(0, 0, 5);  // partly revealed, no revealed neighbour
  TinyJob t(fog, 1);
  t.Build();
  ASSERT_EQ(t.results, std::vector<bool>{true});
  EXPECT_EQ(t.Alpha(3, 3), 34);  // (0 + 8 * 15) / 9 = 13
  EXPECT_EQ(t.Alpha(2, 3), 34);  // a hidden neighbour: (15 * 8 + 0) / 9 = 13
  EXPECT_EQ(t.Alpha(4, 4), 34);
  EXPECT_EQ(t.Alpha(1, 1), 170);  // 255 - 17 * 5
  EXPECT_EQ(t.Alpha(5, 5), 0);    // hidden, nothing revealed near
  EXPECT_EQ(t.Alpha(0, 0), 0);    // margins stay hidden
}

// A unit on the left edge with a sight box of 11 x 11 cells centred on
// match cell (0, 5).
TEST(FogBuildJob, MarginReveal) {
  TinyFog fog(5, 11);
  fog.AddReveal(1, IntVector4(-5, 0, 5, 10), -1);
  TinyJob wide(fog, 6);
  wide.Build();
  EXPECT_EQ(wide.job.outbound_list().size(), 1u);
  EXPECT_EQ(wide.job.fog_value(6 - 5, 6 + 5), 0);   // in the ellipse: 0.9^2
  EXPECT_EQ(wide.job.fog_value(6 - 1, 6 + 0), 0);   // 0.1^2 + 0.9^2
  EXPECT_EQ(wide.job.fog_value(6 - 5, 6 + 8), 15);  // 0.9^2 + 0.5^2 > 1
  EXPECT_EQ(wide.Value(0, 5), 15);                   // the match grid is the match fog's

  TinyJob edge(fog, 5);
  edge.Build();
  EXPECT_EQ(edge.job.fog_value(0, 10), 15);  // the outermost ring never opens
  EXPECT_EQ(edge.job.fog_value(1, 10), 0);
}

TEST(FogBuildJob, MarginRevealsTakeTheLocalTeamsTimedReveals) {
  struct Case {
    int team;
    bool both;
    size_t taken;
  };
  for (const Case& c : {Case{1, false, 2}, Case{0, false, 2}, Case{1, true, 3}}) {
    ViewMatch match;
    match.set_render_fog(!c.both);
    TinyFog fog(4, 4, c.team);
    fog.AddReveal(1, IntVector4(-2, 0, 1, 2), -1);
    fog.AddReveal(2, IntVector4(-2, 0, 1, 2), 1);
    fog.AddReveal(3, IntVector4(-2, 0, 1, 2), 0);
    fog.AddReveal(4, IntVector4(0, 0, 1, 1), c.team);  // inside the grid: not a margin reveal
    TinyJob t(fog, 2);
    t.Build();
    EXPECT_EQ(t.job.outbound_list().size(), c.taken) << "team " << c.team << " both " << c.both;
  }
}

// Sight lines on a 6 x 3 match grid with no margins: offset coordinates are
// match cells.
TEST(FogBuildJob, SightLines) {
  DominationCell slope;
  slope.layer2 = 1;
  struct Case {
    const char* what;
    int obstacle_from, obstacle_to, cliff;
    bool slope_at_start;
    int end_x;
    bool visible;
  };
  for (const Case& c : {Case{"up a cliff", -1, -1, 3, false, 5, false},
                        Case{"up a cliff from a slope", -1, -1, 3, true, 5, true},
                        Case{"an obstacle is seen", 2, 3, -1, false, 3, true},
                        Case{"the open cell behind it is not", 2, 3, -1, false, 4, false},
                        Case{"open ground", -1, -1, -1, false, 5, true}}) {
    TinyFog fog(6, 3);
    for (int x = c.obstacle_from; x >= 0 && x <= c.obstacle_to; ++x) fog.obstacles[fog.At(x, 1)] = 1;
    if (c.cliff >= 0) fog.layer_map[fog.At(c.cliff, 1)] = 1;
    if (c.slope_at_start) fog.incline_map[fog.At(0, 1)] = &slope;
    TinyJob t(fog, 0);
    EXPECT_EQ(t.job.checkVisible(0, 1, c.end_x, 1), c.visible) << c.what;
  }
}

TEST(FogBuildJob, SightLinesAreMemoisedPerMapInsideTheKeyRange) {
  TinyFog fog(6, 3);
  TinyJob t(fog, 0);
  EXPECT_TRUE(t.job.checkVisible(0, 1, 5, 1));
  EXPECT_TRUE(t.job.checkVisible(0, 1, 5, 1));
  EXPECT_EQ(t.job.memo_hits(), 1);
  EXPECT_EQ(fog.map.fog_obstacle_visible_cache_for_pixel.size(), 1u);
  // Coordinates past 99 would collide with other keys: computed, not filed.
  EXPECT_FALSE(t.job.checkVisible(100, 1, 5, 1));
  EXPECT_EQ(fog.map.fog_obstacle_visible_cache_for_pixel.size(), 1u);
}

// ---- the overlay mesh ----

bool Inside(Vector3f a, Vector3f b, Vector3f c, float x, float y) {
  auto side = [x, y](Vector3f p, Vector3f q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
  const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

bool Covered(const TinyJob& t, float x, float y) {
  for (size_t i = 0; i + 2 < t.indices.size(); i += 3) {
    const auto& v = t.verts;
    if (Inside(v[static_cast<size_t>(t.indices[i])].position, v[static_cast<size_t>(t.indices[i + 1])].position,
               v[static_cast<size_t>(t.indices[i + 2])].position, x, y)) {
      return true;
    }
  }
  return false;
}

// Vertices of the given alpha inside the box.
int CountIn(const TinyJob& t, int alpha, float x0, float y0, float x1, float y1) {
  int n = 0;
  for (const auto& v : t.verts) {
    const bool in = v.position.x > x0 && v.position.x < x1 && v.position.y > y0 && v.position.y < y1;
    if (in && v.color.a == alpha) ++n;
  }
  return n;
}

TEST(FogMesh, EverythingRevealedBuildsNoMeshButTexels) {
  TinyFog fog(5, 5);
  fog.SetAll(0);
  TinyJob t(fog, 2);
  t.Build();
  EXPECT_TRUE(t.job.all_revealed());
  EXPECT_TRUE(t.verts.empty());
  EXPECT_TRUE(t.indices.empty());
  EXPECT_EQ(t.Alpha(4, 4), 255);
  EXPECT_EQ(t.Alpha(1, 1), 34);  // a margin cell beside the revealed grid
  EXPECT_EQ(t.Alpha(0, 0), 0);
}

TEST(FogMesh, NothingRevealedIsOneSmoothedPolygonWithAnOuterBand) {
  TinyFog fog(5, 5);
  TinyJob t(fog, 1);  // 7 x 7 cells: 70 x 70 units
  t.Build();
  ASSERT_FALSE(t.verts.empty());
  EXPECT_TRUE(Covered(t, 35, 35));
  // Fog vertices on the smoothed outline, inside the view; the band around
  // it reaches past the view rectangle; the corners are cut.
  int outside_band = 0;
  for (const auto& v : t.verts) {
    const bool outside = v.position.x < 0 || v.position.y < 0 || v.position.x > 70 || v.position.y > 70;
    if (v.color.a == 127) {
      EXPECT_FALSE(outside) << v.position.x << "," << v.position.y;
    }
    if (outside) ++outside_band;
    EXPECT_FALSE(v.position.x == 0 && v.position.y == 0);
  }
  EXPECT_GT(outside_band, 0);
  EXPECT_EQ(CountIn(t, 0, 10, 10, 60, 60), 0);
}

TEST(FogMesh, ANarrowHoleIsCoveredInFogColour) {
  TinyFog fog(5, 5);
  fog.Set(2, 2, 0);  // view cell (3, 3): [30, 40] x [30, 40]
  TinyJob t(fog, 1);
  t.Build();
  EXPECT_EQ(CountIn(t, 127, 29, 29, 41, 41), 8);  // the smoothed square
  EXPECT_EQ(CountIn(t, 0, 0, 0, 70, 70), 0);
  EXPECT_TRUE(Covered(t, 35, 35));
}

// A hole of 7 x 7 cells, view [30, 100]: smoothing pulls its outline in to
// about [40, 90]; the band reaches 15 units further in.
TEST(FogMesh, AWideHoleHasABandAndAClearMiddle) {
  TinyFog fog(11, 11);
  for (int x = 2; x <= 8; ++x) {
    for (int y = 2; y <= 8; ++y) fog.Set(x, y, 0);
  }
  TinyJob t(fog, 1);
  t.Build();
  EXPECT_FALSE(Covered(t, 65, 65));
  EXPECT_TRUE(Covered(t, 45, 65));
  EXPECT_GT(CountIn(t, 0, 50, 50, 80, 80), 0);
  EXPECT_EQ(CountIn(t, 0, 58, 58, 72, 72), 0);
}

TEST(FogMesh, AnIslandIsFogWithoutSmoothingOrBand) {
  TinyFog fog(11, 11);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) fog.Set(x, y, x == 5 && y == 5 ? 15 : 0);
  }
  TinyJob t(fog, 1);  // the island is view cell (6, 6): [60, 70] x [60, 70]
  t.Build();
  EXPECT_TRUE(Covered(t, 65, 65));
  EXPECT_FALSE(Covered(t, 50, 65));
  EXPECT_EQ(CountIn(t, 0, 52, 52, 78, 78), 0);
  EXPECT_EQ(CountIn(t, 127, 59.9f, 59.9f, 60.1f, 60.1f), 1);  // its cell corner stays
}

TEST(FogMesh, FogCornersOfOneWholeUnitShareAVertex) {
  TinyFog fog(11, 11);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) fog.Set(x, y, x == 5 && y == 5 ? 15 : 0);
  }
  TinyJob t(fog, 1);
  t.Build();
  std::set<std::pair<int, int>> keys;
  for (const auto& v : t.verts) {
    if (v.color.a != 127) continue;
    EXPECT_TRUE(keys.emplace(static_cast<int>(v.position.x), static_cast<int>(v.position.y)).second)
        << v.position.x << "," << v.position.y;
  }
  EXPECT_LT(t.verts.size(), t.indices.size());
}

}  // namespace
