/*
 * Builds the cell grid of a match and then serves lookups and placement changes on it. Setup lays
 * out the cells first and marks the map's obstacles and mine fields on them afterwards, so it has
 * to run before any query is useful. Positions are turned into cell indices, a building type into
 * a footprint around a cell, and both checking and occupying walk that same footprint. Dominate
 * does not check placement itself; CanDominateBuilding answers that beforehand. Revision counters,
 * one overall and one per side, tell readers that something changed.
 */
#include "match/territory/DominationData.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"
#include "refdata/match/RefMatchMap.h"

namespace {

// Maps of id 300 or more are the large ones; they carry no shared outline.
bool IsLargeMapRow(const RefMatchMap* map) { return map != nullptr && map->id > 299; }

}  // namespace

void DominationData::Setup(int32_t count_x, int32_t count_y, RVO::Vector2 field_size) {
  MatchManager* m = MatchManager::instance();
  Setup(count_x, count_y, field_size, m != nullptr ? m->ref_map() : nullptr);
}

void DominationData::Setup(int32_t count_x, int32_t count_y, RVO::Vector2 field_size, const RefMatchMap* map) {
  // Negative counts become 0, so the cell vector below is never sized from a negative number.
  _count_x = std::max(count_x, 0);
  _count_y = std::max(count_y, 0);
  // Example: a field 250 wide with 25 columns gives cells 10 wide and a low edge at -125, so
  // column 0 has its centre at -120.
  _size = RVO::Vector2(field_size.x / IntFloat(_count_x), field_size.y / IntFloat(_count_y));
  _field_begin = RVO::Vector2(-field_size.x / IntFloat(2), -field_size.y / IntFloat(2));
  // The counters restart with each grid, so revision numbers can only be compared within one
  // Setup.
  _revision = 0;
  _revision_player = 1;
  _revision_opponent = 0;
  // Stored at x + y * count_x: fill row by row.
  std::vector<DominationCell> cells(static_cast<size_t>(_count_x) * static_cast<size_t>(_count_y));
  const RVO::Vector2 half = half_size();
  for (int32_t x = 0; x < _count_x; ++x) {
    for (int32_t y = 0; y < _count_y; ++y) {
      cells[static_cast<size_t>(x + y * _count_x)] = DominationCell(IntVector2(x, y), MakeCellPos(x, y) + half);
    }
  }
  // Replaces the whole storage: cell pointers obtained from GetCell or PickStepableCells before
  // this point are no longer valid.
  _datas = std::move(cells);
  _static_field_obstacles.clear();
  _static_field_obstacles_for_sky.clear();
  // Must be set before the two Mark calls, which dereference it without a null test; they also
  // need the cells and the cell size from above.
  _ref_map = map;
  if (map == nullptr) return;
  engine::Log("build map domination[{0}] : obstacles:{1} mines:{2}", map->id, map->obstacles.size(),
              map->mines.size());
  MarkObstacles();
  MarkMines();
}

void DominationData::MarkObstacles() {
  const bool large = IsLargeMapRow(_ref_map);
  for (const auto& row : _ref_map->obstacles) {
    if (row == nullptr) continue;
    IntVector4 b(row->begin_x, row->begin_y, row->end_x, row->end_y);
    // Rows with map id 0 are the shared outline: skipped on large maps, widened by 2 cells
    // elsewhere.
    if (row->map_id == 0) {
      if (large) continue;
      b = InflateForOutline(b, 2);
    }
    if (!row->can_construct || !row->can_step) {
      IterateCustom(b, [&](int32_t x, int32_t y) {
        DominationCell* c = GetCell(x, y);
        if (c == nullptr) return;
        // With team -1 and weight 0 a fresh cell stays unoccupied; the two flags below do the
        // blocking. They are assigned, not combined, so where rows overlap the later row decides.
        c->Set(-1, 0, 0);
        c->can_construct = row->can_construct;
        c->can_step = row->can_step;
      });
    }
    if (!row->can_step) {
      _static_field_obstacles.push_back(MakeNavMeshObstacle(b, Vector4f{0, 0, 0, 0}));
      // Only outline rows block the sky list; obstacles of the map itself go to the ground list
      // alone.
      if (row->map_id == 0) _static_field_obstacles_for_sky.push_back(MakeNavMeshObstacle(b, Vector4f{0, 0, 0, 0}));
    }
    // A flat row on layer 0 writes nothing here, so it keeps the layer an earlier overlapping row
    // gave the cell.
    if (row->layer != 0 || row->incline) {
      IterateCustom(b, [&](int32_t x, int32_t y) {
        DominationCell* c = GetCell(x, y);
        if (c == nullptr) return;
        c->layer = row->layer;
        c->layer2 = row->layer2;
        c->incline = row->incline;
      });
    }
  }
}

void DominationData::MarkMines() {
  for (const auto& mine : _ref_map->mines) {
    if (mine == nullptr) continue;
    const int32_t key = mine->GetKey();
    IterateOccupy(-1, Const::DominationType_Mine, mine->x, mine->y, [&](int32_t x, int32_t y) {
      DominationCell* c = GetCell(x, y);
      if (c == nullptr) {
        engine::LogError("mine field out side : {0},{1}, mine_pos {2},{3}", x, y, mine->x, mine->y);
        return;
      }
      c->mine_field_index = key;
      c->is_enchaned_mine_field = mine->type == 2;
    });
  }
}

RVO::Vector2 DominationData::half_size() const { return RVO::Vector2(_size.x / IntFloat(2), _size.y / IntFloat(2)); }

RVO::Vector2 DominationData::MakeCellPos(int32_t x, int32_t y) const {
  return RVO::Vector2(_field_begin.x + IntFloat(x) * _size.x, _field_begin.y + IntFloat(y) * _size.y);
}

bool DominationData::MakeCellPos(RVO::Vector2 position, int32_t& x, int32_t& y) const {
  // Guards the integer divisions below against a zero divisor, as on a grid that was never set up.
  if (_size.x.value == 0 || _size.y.value == 0) {
    x = y = 0;
    return false;
  }
  // Both raw values carry the same fixed-point scale, so it cancels out. With raw size 100 and low
  // edge -1000, position -750 gives 250 / 100 = column 2, and -1050 gives -50 / 100 = column 0.
  x = static_cast<int32_t>((position.x.value - _field_begin.x.value) / _size.x.value);
  y = static_cast<int32_t>((position.y.value - _field_begin.y.value) / _size.y.value);
  return IsInside(x, y);
}

// Drops the inside flag, so the returned cell can lie outside the grid; test it with IsInside or a
// null check on GetCell.
IntVector2 DominationData::MakeCellPos(RVO::Vector2 position) const {
  int32_t x = 0;
  int32_t y = 0;
  MakeCellPos(position, x, y);
  return {x, y};
}

// Nearest corner, not the containing cell: the two differ in the upper half
// of a cell. Every footprint is odd-sized, so the result is a cell centre.
bool DominationData::Snap(int32_t type, RVO::Vector2& position) const {
  const int32_t cx = static_cast<int>((position.x - _field_begin.x) / _size.x);
  const int32_t cy = static_cast<int>((position.y - _field_begin.y) / _size.y);
  const bool inside = IsInside(cx, cy);
  // The position is moved even when the result is false.
  position = MakeCellPosSnap(type, IntVector2(cx, cy));
  return inside;
}

RVO::Vector2 DominationData::MakeCellPosSnap(int32_t type, IntVector2 cell) const {
  RVO::Vector2 p = MakeCellPos(cell.x, cell.y);
  const IntVector4 o = OccupyOf(type);
  const RVO::Vector2 half = half_size();
  // Ends are inclusive, so an even difference means an odd number of cells. A wall spans -2..2 by
  // 0..0, 5 by 1 cells, and is shifted by half a cell on both axes.
  if ((o.z - o.x) % 2 == 0) p.x = p.x + half.x;
  if ((o.w - o.y) % 2 == 0) p.y = p.y + half.y;
  return p;
}

DominationCell* DominationData::GetCell(int32_t x, int32_t y) {
  return IsInside(x, y) ? &_datas[static_cast<size_t>(x + y * _count_x)] : nullptr;
}

const DominationCell* DominationData::GetCell(int32_t x, int32_t y) const {
  return IsInside(x, y) ? &_datas[static_cast<size_t>(x + y * _count_x)] : nullptr;
}

bool DominationData::CanHeroSkillTarget(RVO::Vector2 position) const {
  int32_t x = 0;
  int32_t y = 0;
  return MakeCellPos(position, x, y);
}

int32_t DominationData::getFieldLayer(RVO::Vector2 position) const {
  int32_t x = 0;
  int32_t y = 0;
  if (!MakeCellPos(position, x, y)) return 0;
  // No null test needed: MakeCellPos returned true only after IsInside accepted the cell.
  return GetCell(x, y)->layer;
}

bool DominationData::getFieldSteppable(RVO::Vector2 position) const {
  int32_t x = 0;
  int32_t y = 0;
  if (!MakeCellPos(position, x, y)) return false;
  const DominationCell* c = GetCell(x, y);
  // A building of either team blocks the cell, since its weight is above 0.
  return c->can_step && c->weight == 0;
}

bool DominationData::IsEnhancedMineField(IntVector2 cell) const {
  const DominationCell* c = GetCell(cell.x, cell.y);
  return c != nullptr && c->mine_field_index != 0 && c->is_enchaned_mine_field;
}

// A release must repeat the cell and type of the occupation, because it subtracts the same
// weights. Walls centred at columns 5 and 9 share column 7 with weight 1 + 1; releasing one leaves
// 1, and the cell keeps its team.
void DominationData::Dominate(IntVector2 cell, int32_t type, int32_t team, bool clear) {
  ++_revision;
  if (IsLocalTeam(team)) {
    ++_revision_player;
  } else {
    ++_revision_opponent;
  }
  const IntVector4 o = OccupyOf(type);
  for (int32_t dx = o.x; dx <= o.z; ++dx) {
    for (int32_t dy = o.y; dy <= o.w; ++dy) {
      DominationCell* c = GetCell(cell.x + dx, cell.y + dy);
      if (c == nullptr) continue;
      const int32_t w = FootprintWeight(type, dx);
      if (clear) {
        c->Clear(w);
      } else {
        c->Set(team, type, w);
      }
    }
  }
}

// All cells of a mine must lie in one and the same mine field: the first
// passing cell names it for the rest.
bool DominationData::CanDominateBuilding(int32_t team, IntVector2 cell, int32_t type) const {
  // Type 0 has a one-cell footprint in the table but is never placeable.
  if (type == 0) return false;
  int32_t mi = -1;
  const IntVector4 o = OccupyOf(type);
  for (int32_t dx = o.x; dx <= o.z; ++dx) {
    for (int32_t dy = o.y; dy <= o.w; ++dy) {
      const DominationCell* c = GetCell(cell.x + dx, cell.y + dy);
      if (c == nullptr || !c->CanBuild(team, type, FootprintWeight(type, dx), mi)) return false;
      if (type == Const::DominationType_Mine) mi = c->mine_field_index;
    }
  }
  return true;
}

bool DominationData::Joined(int32_t team, int32_t x, int32_t y) const {
  // The outermost columns never count as a joint. Elsewhere a lone wall end weighs 1, so a weight
  // above 1 at that spot means another wall overlaps it.
  if (x == 0 || x == _count_x - 1) return false;
  const DominationCell* c = GetCell(x, y);
  return c != nullptr && c->dominate_type == Const::DominationType_Wall && c->weight > 1 && c->team_type == team;
}

void DominationData::IsWallConnected(int32_t team, RVO::Vector2 position, bool& left, bool& right) const {
  left = right = false;
  int32_t x = 0;
  int32_t y = 0;
  if (!MakeCellPos(position, x, y)) return;
  // The ends of a wall lie 2 columns from its centre. With walls at columns 5 and 9 in one row,
  // the wall at 5 finds weight 2 in column 7 (right joined) and 1 in column 3 (left not).
  left = Joined(team, x - 2, y);
  right = Joined(team, x + 2, y);
}

void DominationData::PickStepableCells(IntVector2 cell, int32_t type, std::vector<DominationCell*>& list) {
  list.clear();
  const IntVector4 o = OccupyOf(type);
  // The scan is one cell wider than the footprint on each side, corners included; a one-cell
  // footprint yields up to 8 cells. Only terrain is tested, so cells under other buildings are
  // listed too.
  for (int32_t x = cell.x + o.x - 1; x <= cell.x + o.z + 1; ++x) {
    for (int32_t y = cell.y + o.y - 1; y <= cell.y + o.w + 1; ++y) {
      const bool in_footprint = x >= cell.x + o.x && x <= cell.x + o.z && y >= cell.y + o.y && y <= cell.y + o.w;
      if (in_footprint) continue;
      DominationCell* c = GetCell(x, y);
      if (c != nullptr && c->can_step) list.push_back(c);
    }
  }
}

bool DominationData::IsLocalTeam(int32_t team) const {
  MatchManager* m = MatchManager::instance();
  // Without a session every team counts as local and uses the player counter.
  return m == nullptr || m->isMyTeam(team);
}

int32_t DominationData::GetRevision(int32_t team) const {
  return IsLocalTeam(team) ? _revision_player : _revision_opponent;
}

void DominationData::UpdateRevision(int32_t team) {
  if (IsLocalTeam(team)) {
    ++_revision_player;
  } else {
    ++_revision_opponent;
  }
  ++_revision;
}

void DominationData::UpdateRevisionAll() {
  ++_revision_player;
  ++_revision_opponent;
  ++_revision;
}

// The bounds 25 and 45 are fixed: the shared outline exists only on maps of
// that grid. Each test sees the values left by the previous ones.
IntVector4 DominationData::InflateForOutline(IntVector4 b, int32_t d) {
  // Example with d = 2: the column {-1, 0, -1, 44} becomes {-3, -2, -1, 46}, growing outwards and
  // past both ends. It is then no longer one cell wide, so the next test cannot widen it again.
  if (b.x == b.z && b.x < 0) {
    b.x -= d;
    b.y -= d;
    b.w += d;
  }
  if (b.x == b.z && b.x >= 25) {
    b.z += d;
    b.y -= d;
    b.w += d;
  }
  if (b.y >= 45 && b.y == b.w) {
    b.x -= d;
    b.z += d;
    b.w = b.y + d;
  } else if (b.y < 0 && b.y == b.w) {
    b.x -= d;
    b.z += d;
    b.y -= d;
  }
  return b;
}

NavMesh2D_Obstacle DominationData::MakeNavMeshObstacle(IntVector4 b, Vector4f offsets) const {
  const RVO::Vector2 a = MakeCellPos(b.x, b.y) + RVO::Vector2(IntFloat(offsets.x) * StaticFieldOffset,
                                                              IntFloat(offsets.y) * StaticFieldOffset);
  // The end cell is included, so the far corner is that of the next cell: cells 2..4 reach from
  // corner 2 to corner 5.
  const RVO::Vector2 c = MakeCellPos(b.z + 1, b.w + 1) + RVO::Vector2(IntFloat(offsets.z) * StaticFieldOffset,
                                                                      IntFloat(offsets.w) * StaticFieldOffset);
  // Sorting the corners keeps the path's winding the same even if offsets or bounds swap the two.
  const IntFloat x0 = a.x < c.x ? a.x : c.x;
  const IntFloat x1 = a.x < c.x ? c.x : a.x;
  const IntFloat y0 = a.y < c.y ? a.y : c.y;
  const IntFloat y1 = a.y < c.y ? c.y : a.y;
  NavMesh2D_Obstacle obstacle;
  obstacle.paths = {RVO::Vector2(x0, y0), RVO::Vector2(x1, y0), RVO::Vector2(x1, y1), RVO::Vector2(x0, y1)};
  return obstacle;
}
