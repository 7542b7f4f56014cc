#pragma once
// Rebuilds a navigation mesh from the field rectangle and the obstacles:
// grows every obstacle by a margin, subtracts them from the field, and hands
// the free area and each team's wall area to the mesh builder. The owner runs
// Setup, DoAsync and OnComplete back to back inside the simulation step, so
// every client switches to the new mesh in the same frame.

#include <array>
#include <chrono>
#include <span>

#include <polyclipping/clipper.hpp>

#include "field/navigation/NavMesh2D.h"
#include "field/navigation/meshing/NavMesh2D_AsyncJob.h"
#include "field/navigation/meshing/NavMesh2D_BuildParam.h"
#include "field/navigation/meshing/NavMesh2D_Builder.h"
#include "field/navigation/meshing/NavMesh2D_Obstacle.h"
#include "foundation/maths/FloatVector.h"

class NavMesh2D_AsyncJob_Builder : public NavMesh2D_AsyncJob {
 public:
  // Pairs of field corners (left, right, top, bottom side) of the border strips.
  static constexpr int corner_obstacle_indexs[8] = {0, 1, 3, 2, 1, 2, 0, 3};

  // `field_corners` are the field rectangle's corners: bottom left, top left,
  // top right, bottom right. The parameters, obstacles and mesh must stay
  // alive and unchanged until OnComplete.
  void Setup(const std::array<Vector3f, 4>& field_corners, const NavMesh2D_BuildParam& build_param,
             std::span<const NavMesh2D_Obstacle* const> obstacles, NavMesh2D& nav_mesh);
  void DoAsync() override;
  void OnComplete() override;

  const NavMesh2D* NavMesh() const { return nav_mesh; }

 private:
  using Paths = ClipperLib::Paths;

  // The input paths are kept from build to build with their room: the first
  // `input_count_` are this union's, the rest wait for a later one.
  void ClearInput() { input_count_ = 0; }
  ClipperLib::Path& NextInput();
  void AddBorderStrips();
  void AddObstacle(const NavMesh2D_Obstacle& obstacle);
  // The union of the input paths. False when it failed; `out` is then empty.
  bool unionInput(Paths& out);
  void MakeAllObstacles(Paths& out);
  const ClipperLib::PolyTree* MakeWallPath(int team, ClipperLib::PolyTree& tree);

  const NavMesh2D_BuildParam* build_param = nullptr;
  std::span<const NavMesh2D_Obstacle* const> obstacles;
  NavMesh2D* nav_mesh = nullptr;
  std::array<Vector3f, 4> field_corners{};
  ClipperLib::Clipper _clipper;
  ClipperLib::ClipperOffset _clipper_offset{2.0, 0.25};
  std::chrono::steady_clock::time_point start_time;

  NavMesh2D_Builder builder_;
  Paths input_paths_;
  size_t input_count_ = 0;
  Paths union_paths_, obstacle_paths_;
  ClipperLib::Path field_path_;
  ClipperLib::PolyTree solution_, walls_[2];
};
