/*
 * Turns the field rectangle and the obstacle outlines into polygons of free ground and of each
 * team's walls, which the mesh builder then triangulates. Setup keeps pointers to the caller's
 * data, DoAsync does the clipping and the build, and OnComplete lets go of the mesh and reports a
 * slow run. The unions share one input list, one clipper and one offsetter, so the steps must run
 * one after another, each clearing what the last one left.
 */
#include "field/navigation/meshing/NavMesh2D_AsyncJob_Builder.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "foundation/LogSink.h"

using ClipperLib::IntPoint;

namespace {

// Field corners come as floats, truncated toward zero. A corner that is not a
// number counts as 0 and one beyond the int range is held at its edge, so the
// clipping library never sees a coordinate it rejects.
ClipperLib::cInt truncateCorner(float v) {
  return std::clamp<int64_t>(intfloat_detail::TruncToInt64(v), INT32_MIN, INT32_MAX);
}

}  // namespace

void NavMesh2D_AsyncJob_Builder::Setup(const std::array<Vector3f, 4>& corners,
                                       const NavMesh2D_BuildParam& param,
                                       std::span<const NavMesh2D_Obstacle* const> obstacle_list,
                                       NavMesh2D& mesh) {
  build_param = &param;
  obstacles = obstacle_list;
  nav_mesh = &mesh;
  field_corners = corners;
  start_time = std::chrono::steady_clock::now();
}

void NavMesh2D_AsyncJob_Builder::DoAsync() {
  if (nav_mesh == nullptr || build_param == nullptr) return;
  nav_mesh->Reset();
  field_path_.clear();
  for (const Vector3f& c : field_corners) {
    field_path_.push_back(IntPoint(truncateCorner(c.x), truncateCorner(c.y)));
  }
  // Must come after the field path is filled, which the border strips read, and before the field
  // is added to the clipper, which the union inside clears.
  MakeAllObstacles(obstacle_paths_);
  _clipper.Clear();
  _clipper.AddPath(field_path_, ClipperLib::ptSubject, true);
  _clipper.AddPaths(obstacle_paths_, ClipperLib::ptClip, true);
  // The result is a tree, not flat paths, because the builder attaches each hole to its parent
  // node.
  _clipper.Execute(ClipperLib::ctDifference, solution_, ClipperLib::pftNonZero,
                   ClipperLib::pftNonZero);
  const ClipperLib::PolyTree* wall0 = MakeWallPath(0, walls_[0]);
  const ClipperLib::PolyTree* wall1 = MakeWallPath(1, walls_[1]);
  const NavMesh2D_BuildParam& p = *build_param;
  builder_.Build(solution_, wall0, wall1, *nav_mesh, p.field_begin, p.grid_size, p.grid_count_x,
                 p.grid_count_y);
  // Only cleared after Build, which holds pointers to the contours inside these trees.
  solution_.Clear();
  walls_[0].Clear();
  walls_[1].Clear();
  _clipper.Clear();
  _clipper_offset.Clear();
}

// With the mesh pointer gone, DoAsync returns at once until the next Setup.
void NavMesh2D_AsyncJob_Builder::OnComplete() {
  nav_mesh = nullptr;
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_time;
  if (took.count() > 0.1) LogSink::Warning(fmt::format("rebuild navmesh : {}", took.count()));
}

// The reference holds only until the next call, since growing the list may move its paths.
ClipperLib::Path& NavMesh2D_AsyncJob_Builder::NextInput() {
  if (input_count_ == input_paths_.size()) input_paths_.emplace_back();
  ClipperLib::Path& path = input_paths_[input_count_++];
  path.clear();
  return path;
}

// Strips along the four sides, 2o wide and o longer at both ends. The
// vertical ones run clockwise and the horizontal ones anticlockwise, so their
// corner overlaps cancel under non-zero fill.
void NavMesh2D_AsyncJob_Builder::AddBorderStrips() {
  // Each pair runs left to right or bottom to top, so subtracting at a and adding at b lengthens
  // the strip.
  const ClipperLib::cInt o = build_param->field_corner_offset;
  for (int side = 0; side < 4; ++side) {
    const IntPoint& a = field_path_[corner_obstacle_indexs[side * 2]];
    const IntPoint& b = field_path_[corner_obstacle_indexs[side * 2 + 1]];
    ClipperLib::Path& strip = NextInput();
    strip.push_back(IntPoint(a.X - o, a.Y - o));
    if (side < 2) {
      strip.push_back(IntPoint(b.X - o, b.Y + o));
      strip.push_back(IntPoint(b.X + o, b.Y + o));
      strip.push_back(IntPoint(a.X + o, a.Y - o));
    } else {
      strip.push_back(IntPoint(b.X + o, b.Y - o));
      strip.push_back(IntPoint(b.X + o, b.Y + o));
      strip.push_back(IntPoint(a.X - o, a.Y + o));
    }
  }
}

void NavMesh2D_AsyncJob_Builder::AddObstacle(const NavMesh2D_Obstacle& obstacle) {
  ClipperLib::Path& path = NextInput();
  for (const RVO::Vector2& corner : obstacle.paths) {
    path.push_back(IntPoint(static_cast<int>(corner.x), static_cast<int>(corner.y)));
  }
}

bool NavMesh2D_AsyncJob_Builder::unionInput(Paths& out) {
  _clipper.Clear();
  // Path by path, as adding the whole list would.
  for (size_t i = 0; i < input_count_; ++i) _clipper.AddPath(input_paths_[i], ClipperLib::ptSubject, true);
  if (!_clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) {
    LogSink::Error("clipper.Execute failed");
    out.clear();
    return false;
  }
  return true;
}

void NavMesh2D_AsyncJob_Builder::MakeAllObstacles(Paths& out) {
  ClearInput();
  AddBorderStrips();
  for (const NavMesh2D_Obstacle* obstacle : obstacles) AddObstacle(*obstacle);
  out.clear();
  // If the union fails, the list stays empty and nothing is cut from the field.
  if (!unionInput(union_paths_)) return;
  _clipper_offset.Clear();
  _clipper_offset.AddPaths(union_paths_, ClipperLib::jtSquare, ClipperLib::etClosedPolygon);
  // With a half width of 1 and a margin of 10, free ground starts 11 units inside the field's
  // edge. Growing also closes the cancelled corner overlaps.
  _clipper_offset.Execute(out, build_param->obstacle_offset);
}

const ClipperLib::PolyTree* NavMesh2D_AsyncJob_Builder::MakeWallPath(int team,
                                                                     ClipperLib::PolyTree& tree) {
  ClearInput();
  for (const NavMesh2D_Obstacle* obstacle : obstacles) {
    if (obstacle->team_type == team && obstacle->is_wall) AddObstacle(*obstacle);
  }
  // Null makes the builder skip this team's pass.
  if (input_count_ == 0) return nullptr;
  unionInput(union_paths_);
  _clipper_offset.Clear();
  _clipper_offset.AddPaths(union_paths_, ClipperLib::jtSquare, ClipperLib::etClosedPolygon);
  // The same margin as for all obstacles, so a wall standing alone gets the outline of the hole it
  // leaves in the free ground.
  _clipper_offset.Execute(tree, build_param->obstacle_offset);
  return &tree;
}
