/*
 * Cuts the castle's rectangle into cells, derives the mesh and crowd settings from the cell size,
 * adds the walls and has the simulator build the mesh. Prepare comes first: until it has run,
 * ClosestSafe answers false and CastleWalkers adds and steps nobody. Queries and walkers then
 * share the one simulator held here.
 */
#include "field/castle/CastleNavigation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "field/CastleData.h"
#include "field/navigation/NavMesh2D.h"
#include "field/navigation/NavMesh2D_Triangle.h"
#include "field/navigation/meshing/NavMesh2D_Obstacle.h"
#include "refdata/constants/Const.h"

namespace {

// Shoelace sum, twice the signed area with y pointing up; below zero means clockwise. The corners
// (0,0), (0,1), (1,1), (1,0) add up to 0 - 1 - 1 + 0 = -2, so true. An empty outline sums to 0 and
// gives false.
bool Clockwise(const std::vector<Vector2f>& outline) {
  double twice_area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2f& a = outline[i];
    const Vector2f& b = outline[(i + 1) % outline.size()];
    twice_area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return twice_area < 0;
}

}  // namespace

CastleNavigation::CastleNavigation() : _simulator(std::make_unique<Pathfind::NavMesh2D_Simulator>()) {}

CastleNavigation::~CastleNavigation() = default;

void CastleNavigation::Prepare(Vector2f size, const CastleData* walls) {
  // Several lengths below scale with the cell. A yard of 500 x 900 has cells of 20 x 20, which
  // gives an obstacle offset of 7 (6.67 rounded), a neighbour distance of 60, a wall radius of 5
  // and a top speed of 100; the walker radius stays 15 whatever the size.
  const RVO::Vector2 cell(IntFloat(size.x) / IntFloat(kGridCountX), IntFloat(size.y) / IntFloat(kGridCountY));
  _build_param = {};
  _build_param.field_corner_offset = Const::NavMesh_FieldOffset;
  // The nearest whole unit, ties to even (the default rounding mode).
  _build_param.obstacle_offset = static_cast<int>(std::nearbyint(static_cast<double>(cell.x / IntFloat::three)));
  _build_param.field_begin = RVO::Vector2(IntFloat(-size.x / 2), IntFloat(-size.y / 2));
  _build_param.grid_size = cell;
  _build_param.grid_count_x = kGridCountX;
  _build_param.grid_count_y = kGridCountY;

  _param = {};
  _param.neighborDist = cell.x * IntFloat::three;
  _param.maxNeighbors = 6;
  _param.timeHorizon = IntFloat::half;
  _param.timeHorizonObst = IntFloat::half;
  _param.radius = IntFloat(15);
  // The castle's own two: closer to the walls, and quicker.
  _param.radius_for_obstacle = cell.x / IntFloat(4);
  _param.maxSpeed = cell.x * IntFloat(5);

  const float x0 = -size.x / 2, x1 = size.x / 2, y0 = -size.y / 2, y1 = size.y / 2;
  const Pathfind::NavMesh2D_Simulator::FieldCorners corners = {Vector3f{x0, y0, 0}, Vector3f{x0, y1, 0},
                                                               Vector3f{x1, y1, 0}, Vector3f{x1, y0, 0}};
  _simulator->Setup(corners, IntFloat(0.1f), _build_param, _param, false);
  if (walls != nullptr) {
    for (const FieldObstacleData& outline : walls->obstacles) {
      NavMesh2D_Obstacle obstacle;
      obstacle.is_wall = true;
      for (const Vector2f& p : outline.paths) obstacle.paths.emplace_back(IntFloat(p.x), IntFloat(p.y));
      // The crowd keeps walkers out of an outline only when it runs
      // counter-clockwise; a clockwise one would catch them at its corners.
      if (Clockwise(outline.paths)) std::reverse(obstacle.paths.begin(), obstacle.paths.end());
      _simulator->AddNaVMeshObstacles(obstacle);
    }
  }
  // The outlines must be in before this call, since the mesh is built from them; the flag follows
  // it, so ClosestSafe does not query an unbuilt mesh.
  _simulator->Preprocess();
  _prepared = true;
}

bool CastleNavigation::ClosestSafe(RVO::Vector2 pos, RVO::Vector2& safe) {
  if (!_prepared) return false;
  NavMesh2D_Triangle* triangle = nullptr;
  return _simulator->nav_mesh().FindClosestSafePosition(pos, triangle, safe);
}

Vector2f CastleNavigation::bound_min() const {
  const RVO::Vector2& v = _simulator->nav_mesh().Bound().Min();
  return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

Vector2f CastleNavigation::bound_max() const {
  const RVO::Vector2& v = _simulator->nav_mesh().Bound().Max();
  return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
