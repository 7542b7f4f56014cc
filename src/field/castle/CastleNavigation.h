#pragma once
// The lobby castle's navigation world: its rectangle cut into the battle's
// 25 x 45 cells, its walls cut out of the mesh, and the crowd defaults of
// the castle (a smaller wall clearance and a quicker pace than the
// battlefield's). It is its own simulator, apart from any match's; a match
// sets its own field up when it starts.

#include <memory>

#include "field/navigation/crowd/NavMesh2D_Simulator.h"
#include "field/navigation/crowd/NavMesh2D_SimulatorParam.h"
#include "field/navigation/meshing/NavMesh2D_BuildParam.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/rvo/Vector2.h"

class CastleData;

class CastleNavigation {
 public:
  static constexpr int kGridCountX = 25;
  static constexpr int kGridCountY = 45;

  CastleNavigation();
  ~CastleNavigation();

  // The castle's rectangle of `size`, centred on the castle's origin, with
  // the wall outlines of `walls` (none: an open yard); the mesh is built.
  void Prepare(Vector2f size, const CastleData* walls);
  bool prepared() const { return _prepared; }

  // The nearest point of the mesh an actor may stand on, or false.
  bool ClosestSafe(RVO::Vector2 pos, RVO::Vector2& safe);
  // The mesh's bounds (min, max), as floats.
  Vector2f bound_min() const;
  Vector2f bound_max() const;

  RVO::Vector2 grid_size() const { return _build_param.grid_size; }
  const NavMesh2D_BuildParam& build_param() const { return _build_param; }
  const Pathfind::NavMesh2D_SimulatorParam& param() const { return _param; }
  Pathfind::NavMesh2D_Simulator& simulator() { return *_simulator; }

 private:
  std::unique_ptr<Pathfind::NavMesh2D_Simulator> _simulator;
  NavMesh2D_BuildParam _build_param;
  Pathfind::NavMesh2D_SimulatorParam _param;
  bool _prepared = false;
};
