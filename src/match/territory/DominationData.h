#pragma once
// The territory grid of a match: for every cell of the battlefield, which
// team's buildings stand there, whether it is a mine field, its terrain
// layer, and whether units may walk and buildings be built there. It
// answers the placement questions of the rules, the computer and the
// battle screen, converts between field positions and cells, and turns the
// map's blocking obstacles into navigation obstacles.
//
// Every change happens inside the simulation step, so all clients hold the
// same grid. The battlefield is centred on the origin: the corner of cell
// (0, 0) is at -(field size) / 2. Cell (x, y) is stored at x + y * count_x.

#include <array>
#include <cstdint>
#include <vector>

#include "field/navigation/meshing/NavMesh2D_Obstacle.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/maths/IntVector2.h"
#include "foundation/maths/IntVector4.h"
#include "foundation/rvo/Vector2.h"
#include "match/territory/DominationCell.h"

class RefMatchMap;

class DominationData {
 public:
  // Footprint offsets (x0, y0, x1, y1, both ends included) by domination type.
  static constexpr std::array<IntVector4, 9> Occupy = {{{0, 0, 0, 0},
                                                        {-2, -2, 2, 2},
                                                        {-1, -1, 1, 1},
                                                        {-1, -1, 1, 1},
                                                        {-2, 0, 2, 0},
                                                        {-1, -1, 1, 1},
                                                        {-1, -1, 1, 1},
                                                        {0, 0, 0, 0},
                                                        {0, 0, 0, 0}}};
  // The unit of the offsets of MakeNavMeshObstacle.
  static constexpr IntFloat StaticFieldOffset = IntFloat(5);

  // Builds the grid for the session's map.
  void Setup(int32_t count_x, int32_t count_y, RVO::Vector2 field_size);
  // The same for a given map (none: a grid without obstacles or mines).
  void Setup(int32_t count_x, int32_t count_y, RVO::Vector2 field_size, const RefMatchMap* map);

  int32_t revision() const { return _revision; }
  int32_t count_x() const { return _count_x; }
  int32_t count_y() const { return _count_y; }
  IntFloat size_x() const { return _size.x; }
  IntFloat size_y() const { return _size.y; }
  RVO::Vector2 size() const { return _size; }
  IntFloat field_begin_x() const { return _field_begin.x; }
  IntFloat field_begin_y() const { return _field_begin.y; }
  RVO::Vector2 field_begin() const { return _field_begin; }
  const std::vector<DominationCell>& datas() const { return _datas; }
  const std::vector<NavMesh2D_Obstacle>& static_field_obstacles() const { return _static_field_obstacles; }
  const std::vector<NavMesh2D_Obstacle>& static_field_obstacles_for_sky() const {
    return _static_field_obstacles_for_sky;
  }
  const RefMatchMap* ref_map() const { return _ref_map; }
  RVO::Vector2 half_size() const;

  // The corner of cell (x, y), for any x and y.
  RVO::Vector2 MakeCellPos(int32_t x, int32_t y) const;
  RVO::Vector2 MakeCellPos(IntVector2 cell) const { return MakeCellPos(cell.x, cell.y); }
  // The cell containing a position; true when inside the grid. Raw integer
  // division truncating toward zero, so positions less than one cell below
  // the low edges are reported inside, in column or row 0.
  bool MakeCellPos(RVO::Vector2 position, int32_t& x, int32_t& y) const;
  IntVector2 MakeCellPos(RVO::Vector2 position) const;
  // Moves the position to the nearest cell corner, then half a cell on each
  // axis where the footprint has an odd size; true when that cell is inside.
  bool Snap(int32_t type, RVO::Vector2& position) const;
  RVO::Vector2 MakeCellPosSnap(int32_t type, IntVector2 cell) const;

  bool IsInside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < _count_x && y < _count_y; }
  DominationCell* GetCell(int32_t x, int32_t y);
  const DominationCell* GetCell(int32_t x, int32_t y) const;
  bool CanHeroSkillTarget(RVO::Vector2 position) const;
  // The terrain layer of the cell at a position, 0 outside the grid.
  int32_t getFieldLayer(RVO::Vector2 position) const;
  bool getFieldSteppable(RVO::Vector2 position) const;
  bool IsEnhancedMineField(IntVector2 cell) const;

  // Calls handler(x, y) for every cell of the type's footprint at (x, y),
  // x outer, y inner; cells outside the grid are passed too.
  template <class F>
  static void IterateOccupy(int32_t team, int32_t type, int32_t x, int32_t y, F&& handler) {
    (void)team;
    const IntVector4 o = OccupyOf(type);
    for (int32_t dx = o.x; dx <= o.z; ++dx) {
      for (int32_t dy = o.y; dy <= o.w; ++dy) handler(x + dx, y + dy);
    }
  }
  template <class F>
  static void IterateCustom(IntVector4 bound, F&& handler) {
    for (int32_t x = bound.x; x <= bound.z; ++x) {
      for (int32_t y = bound.y; y <= bound.w; ++y) handler(x, y);
    }
  }

  // Occupies (or, with clear, releases) the type's footprint at the cell.
  void Dominate(IntVector2 cell, int32_t type, int32_t team, bool clear);
  bool CanDominateBuilding(int32_t team, IntVector2 cell, int32_t type) const;
  void IsWallConnected(int32_t team, RVO::Vector2 position, bool& left, bool& right) const;
  // The walkable ring of cells around the type's footprint, in scan order.
  void PickStepableCells(IntVector2 cell, int32_t type, std::vector<DominationCell*>& list);

  int32_t GetRevision(int32_t team) const;
  void UpdateRevision(int32_t team);
  void UpdateRevisionAll();

  // Widens a shared outline rectangle lying outside the 25 x 45 grid.
  static IntVector4 InflateForOutline(IntVector4 bound, int32_t d);
  NavMesh2D_Obstacle MakeNavMeshObstacle(IntVector4 bound, Vector4f offsets) const;

  // The footprint of a type; the single cell for an unknown type.
  static IntVector4 OccupyOf(int32_t type) {
    return type >= 0 && type < static_cast<int32_t>(Occupy.size()) ? Occupy[static_cast<size_t>(type)]
                                                                  : Occupy[0];
  }

 private:
  // Occupation weight of a footprint cell: the two ends of a wall weigh 1.
  static int32_t FootprintWeight(int32_t type, int32_t dx) {
    return type == 4 && (dx == -2 || dx == 2) ? 1 : 2;
  }
  bool Joined(int32_t team, int32_t x, int32_t y) const;
  bool IsLocalTeam(int32_t team) const;
  void MarkObstacles();
  void MarkMines();

  int32_t _revision = 0;
  int32_t _count_x = 0;
  int32_t _count_y = 0;
  int32_t _revision_player = 0;
  int32_t _revision_opponent = 0;
  RVO::Vector2 _size;
  RVO::Vector2 _field_begin;
  std::vector<DominationCell> _datas;
  std::vector<NavMesh2D_Obstacle> _static_field_obstacles;
  std::vector<NavMesh2D_Obstacle> _static_field_obstacles_for_sky;
  const RefMatchMap* _ref_map = nullptr;
};
