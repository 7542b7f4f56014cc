#pragma once
// The navigation world of one field: its mesh, the ground and sky crowds,
// the registered agents and the outlines cut out of the mesh. One doStep per
// simulation frame rebuilds the mesh when outlines changed (synchronously,
// so every client switches in the same frame, and at most once however many
// buildings came or went), refreshes the avoidance obstacles, and moves the
// agents: their preferred velocities, the ground then the sky crowd step,
// and the new positions written back, all in registration order.

#include <array>
#include <memory>
#include <vector>

#include "field/navigation/NavMesh2D.h"
#include "field/navigation/meshing/NavMesh2D_AsyncJob_Builder.h"
#include "field/navigation/meshing/NavMesh2D_BuildParam.h"
#include "field/navigation/meshing/NavMesh2D_Obstacle.h"
#include "field/navigation/crowd/NavMesh2D_SimulatorParam.h"
#include "field/navigation/rvo/Simulator.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"

namespace Pathfind {

class NavMesh2D_Agent;

class NavMesh2D_Simulator {
 public:
  // The field rectangle's corners: bottom left, top left, top right, bottom right.
  using FieldCorners = std::array<Vector3f, 4>;

  NavMesh2D_Simulator();
  // Agents still registered are let go (they keep their positions).
  ~NavMesh2D_Simulator();
  NavMesh2D_Simulator(const NavMesh2D_Simulator&) = delete;
  NavMesh2D_Simulator& operator=(const NavMesh2D_Simulator&) = delete;

  // Prepares a new match or scene: forgets the previous agents and outlines,
  // sets the crowd defaults and builds the bare field mesh. The parameters
  // are copied.
  void Setup(const FieldCorners& rt_field, IntFloat interval, const NavMesh2D_BuildParam& build_param,
             const NavMesh2D_SimulatorParam& param, bool mirror);
  // Empties both crowds and every list; agents still registered are let go.
  // Flags, revision and mesh stay as they are.
  void Clear();

  // The field's static outlines, copied; each marks the mesh for a rebuild.
  void AddNaVMeshObstacles(const NavMesh2D_Obstacle& obstacle);
  // Avoidance obstacles of the sky crowd only, copied; not part of the mesh.
  void AddNaVMeshObstaclesForSky(const NavMesh2D_Obstacle& obstacle);

  void RegisterAgent(NavMesh2D_Agent* agent);
  // Absent agents are no error; an obstacle then costs one more mesh build.
  void UnregisterAgent(NavMesh2D_Agent* agent);

  void doStep();
  void Preprocess();
  void PostProcess();
  void SetupObstacles();
  void SetupObstacles_For_Sky();

  NavMesh2D& nav_mesh() { return *_nav_mesh; }
  const NavMesh2D& nav_mesh() const { return *_nav_mesh; }
  bool mirror() const { return _mirror; }
  int nav_mesh_revision() const { return _nav_mesh_revision; }
  const std::vector<NavMesh2D_Agent*>& agents() const { return _agents; }
  const std::vector<NavMesh2D_Agent*>& obstacle_agents() const { return _obstacle_agents; }
  const std::vector<const NavMesh2D_Obstacle*>& nav_mesh_obstacles() const { return _nav_mesh_obstacles; }

  // Ground and sky crowds.
  RVO::Simulator simulator;
  RVO::Simulator sky_simulator;
  // Pending work for the next Preprocess.
  bool rebuild_navmesh = false;
  bool rebuild_rvo_obstacles = false;
  bool rebuild_rvo_obstacles_for_sky = false;

 private:
  RVO::Simulator& crowdOf(const NavMesh2D_Agent& agent);
  void rebuildMesh();
  void letAgentsGo();
  static bool takesPartInSteps(const NavMesh2D_Agent& agent);
  // How many agents ahead of the one stepped the passes ask for an agent's
  // own lines, its crowd agent, and each stage of a post-step's chain.
  static constexpr size_t kOwnLinesAhead = 6;
  static constexpr size_t kCrowdAgentAhead = 3;
  static constexpr int kPostStages = 3;
  static constexpr size_t kPostStageAhead[kPostStages] = {4, 2, 1};

  bool has_field_ = false;
  FieldCorners _rt_field{};
  NavMesh2D_BuildParam _build_param;
  std::unique_ptr<NavMesh2D> _nav_mesh;
  std::vector<NavMesh2D_Agent*> _agents;
  std::vector<NavMesh2D_Agent*> _obstacle_agents;
  // The static outlines (owned here) and the obstacle agents' outlines
  // (owned by their agents), in the order added.
  std::vector<const NavMesh2D_Obstacle*> _nav_mesh_obstacles;
  std::vector<std::unique_ptr<NavMesh2D_Obstacle>> static_obstacles_;
  std::vector<NavMesh2D_Obstacle> _nav_mesh_obstacles_for_sky;
  int _nav_mesh_revision = 0;
  bool _mirror = false;
  NavMesh2D_AsyncJob_Builder _builder;
};

}  // namespace Pathfind
