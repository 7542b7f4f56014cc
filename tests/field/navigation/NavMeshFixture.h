#pragma once
// Small fields for the navigation tests: a rectangle from (0, 0) with a grid
// of square cells, obstacles given as rectangles, built the way a battlefield
// builds its mesh.

#include <array>
#include <memory>
#include <vector>

#include "field/navigation/NavMesh2D.h"
#include "field/navigation/meshing/NavMesh2D_AsyncJob_Builder.h"

struct NavMeshFixture {
  NavMeshFixture(int width, int height, int cell, int corner_offset = 1, int obstacle_offset = 2) {
    corners = {Vector3f{0, 0, 0}, Vector3f{0, static_cast<float>(height), 0},
               Vector3f{static_cast<float>(width), static_cast<float>(height), 0},
               Vector3f{static_cast<float>(width), 0, 0}};
    param.field_corner_offset = corner_offset;
    param.obstacle_offset = obstacle_offset;
    param.field_begin = RVO::Vector2(0, 0);
    param.grid_size = RVO::Vector2(cell, cell);
    param.grid_count_x = (width + cell - 1) / cell;
    param.grid_count_y = (height + cell - 1) / cell;
  }

  // A rectangle [x0, x1] x [y0, y1], corners anticlockwise.
  NavMesh2D_Obstacle& Add(int x0, int y0, int x1, int y1, int team = -1, bool wall = false) {
    auto& o = *obstacles.emplace_back(std::make_unique<NavMesh2D_Obstacle>());
    o.team_type = team;
    o.is_wall = wall;
    o.paths = {RVO::Vector2(x0, y0), RVO::Vector2(x1, y0), RVO::Vector2(x1, y1), RVO::Vector2(x0, y1)};
    return o;
  }

  NavMesh2D& Build() {
    views.clear();
    for (auto& o : obstacles) views.push_back(o.get());
    job.Setup(corners, param, views, mesh);
    job.DoAsync();
    job.OnComplete();
    return mesh;
  }

  std::array<Vector3f, 4> corners;
  NavMesh2D_BuildParam param;
  std::vector<std::unique_ptr<NavMesh2D_Obstacle>> obstacles;
  std::vector<const NavMesh2D_Obstacle*> views;
  NavMesh2D_AsyncJob_Builder job;
  NavMesh2D mesh;
};

inline RVO::Vector2 V(double x, double y) { return RVO::Vector2(IntFloat(x), IntFloat(y)); }
