/*
 * Works out what one team sees. Setup sizes the masks and borrows the fog's shared maps, so it
 * must run before any sight test; Clear hides everything, and Reveal then opens the cells of an
 * ellipse inside a box. Sight tests go through Cached, which asks the map's memo first and walks
 * the line cell by cell only for an unknown pair.
 */
#include "match/MatchFog_Player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "match/DominationCell.h"
#include "match/MatchFog.h"
#include "refdata/RefMatchMap.h"

namespace {

// Never shrinks, so a reused mask can be longer than the grid. Added bytes are 0, which means
// revealed, so the masks start hidden only if Clear follows Setup.
void Grow(std::vector<uint8_t>& v, size_t n) {
  if (v.size() < n) v.resize(n);
}

int32_t Sign(int32_t v) { return (v > 0) - (v < 0); }

}  // namespace

void MatchFog_Player::Setup(MatchFog& fog, int32_t team) {
  owner = &fog;
  team_type = team;
  grid_count_x = fog.grid_count_x;
  grid_count_y = fog.grid_count_y;
  const size_t cells = static_cast<size_t>(grid_count_x) * static_cast<size_t>(grid_count_y);
  Grow(fog_data, cells);
  Grow(fog_data_for_building, cells);
  Grow(fog_data_for_unit, cells);
  // These point at the fog's containers, not their elements, so they survive a resize there, but
  // the fog must outlive this object.
  obstacles = &fog.obstacles;
  obstacles_for_unit = &fog.obstacles_for_pick_unit;
  layer_map = &fog.layer_map;
  incline_map = &fog.incline_map;
  ref_map = fog.ref_map;
}

void MatchFog_Player::Clear() {
  std::fill(fog_data.begin(), fog_data.end(), MatchFog::ALL);
  std::fill(fog_data_for_building.begin(), fog_data_for_building.end(), MatchFog::ALL);
  std::fill(fog_data_for_unit.begin(), fog_data_for_unit.end(), MatchFog::ALL);
}

// The ellipse is measured in double precision from the unclipped box. A box
// of one cell divides 0 by 0: the NaN fails the comparison and the cell is
// revealed (peers and replays rely on it).
void MatchFog_Player::Reveal(std::vector<uint8_t>& mask, IntVector4 box, bool check_obstacle_visible) const {
  if (box.z < 0 || box.w < 0 || box.x >= grid_count_x || box.y >= grid_count_y) return;
  const double mx = (box.x + box.z) * 0.5;
  const double my = (box.y + box.w) * 0.5;
  const double hx = (box.z - box.x) * 0.5;
  const double hy = (box.w - box.y) * 0.5;
  // The sight lines start from the centre cell, rounded toward zero: a box from 3 to 6 has its
  // centre at 4.5 and looks from 4. With the obstacle check on, a centre outside the grid reveals
  // nothing.
  const auto ox = static_cast<int32_t>(mx);
  const auto oy = static_cast<int32_t>(my);
  const int32_t x1 = std::min(box.z, grid_count_x - 1);
  const int32_t y1 = std::min(box.w, grid_count_y - 1);
  for (int32_t x = std::max(box.x, 0); x <= x1; ++x) {
    double dx = std::abs(x - mx);
    // Offsets beyond half a cell are measured to the cell's near edge, which widens the ellipse.
    // In a box 0 to 10 on both axes, cell (0, 3) gives 0.9 and 0.3, sum of squares 0.90, and is
    // revealed; cell (0, 2) gives 0.9 and 0.5, sum 1.06, and is not.
    if (dx > 0.5) dx -= 0.5;
    dx /= hx;
    for (int32_t y = std::max(box.y, 0); y <= y1; ++y) {
      const size_t i = Index(x, y);
      // Revealed cells are skipped before the costlier tests. Reveals only add up; none hides a
      // cell again.
      if (i >= mask.size() || mask[i] == MatchFog::NONE) continue;
      double dy = std::abs(y - my);
      if (dy > 0.5) dy -= 0.5;
      dy /= hy;
      if (dx * dx + dy * dy > 1.0) continue;
      if (check_obstacle_visible && !checkVisible(ox, oy, x, y)) continue;
      mask[i] = MatchFog::NONE;
    }
  }
}

bool MatchFog_Player::checkVisible(int32_t bx, int32_t by, int32_t ex, int32_t ey) const {
  return Cached(ref_map != nullptr ? &ref_map->fog_obstacle_visible_cache : nullptr, *obstacles, bx, by, ex, ey);
}

// Needs a memo of its own, since the same pair of cells can have another answer on this obstacle
// grid.
bool MatchFog_Player::checkVisible_For_PickUnit(int32_t bx, int32_t by, int32_t ex, int32_t ey) const {
  return Cached(ref_map != nullptr ? &ref_map->fog_obstacle_visible_cache_for_pick_unit : nullptr,
                *obstacles_for_unit, bx, by, ex, ey);
}

// A cell outside the grid answers false before the memo: its key could
// collide with a real pair, and the memo outlives the match.
bool MatchFog_Player::Cached(SightLineMemo* memo, const std::vector<uint8_t>& obstacle, int32_t bx, int32_t by,
                             int32_t ex, int32_t ey) const {
  if (!IsInBound(bx, by) || !IsInBound(ex, ey)) return false;
  if (memo == nullptr) return checkVisibleLine(obstacle, bx, by, ex, ey);
  const int32_t key = SightLineMemo::MakeKey(bx, by, ex, ey);
  if (std::optional<bool> known = memo->Find(key)) return *known;
  const bool clear = checkVisibleLine(obstacle, bx, by, ex, ey);
  // The key holds only the two cells, so a stored answer is right only while the map's obstacles
  // and heights stay the same.
  memo->Add(key, clear);
  return clear;
}

bool MatchFog_Player::checkVisibleLine(const std::vector<uint8_t>& obstacle, int32_t bx, int32_t by, int32_t ex,
                                       int32_t ey) const {
  if (!IsInBound(bx, by)) return false;
  // Heights are compared with the start cell alone, so the line in the opposite direction can give
  // another answer.
  const int32_t l0 = (*layer_map)[Index(bx, by)];
  const DominationCell* i0 = (*incline_map)[Index(bx, by)];
  const int32_t w = ex - bx;
  const int32_t h = ey - by;
  const bool long_x = std::abs(w) > std::abs(h);
  const int32_t longest = long_x ? std::abs(w) : std::abs(h);
  const int32_t shortest = long_x ? std::abs(h) : std::abs(w);
  // Starting at half the long side spreads the diagonal steps evenly: (0, 0) to (4, 2) visits (0,
  // 0), (1, 1), (2, 1), (3, 2), (4, 2).
  int32_t numerator = longest / 2;
  int32_t x = bx;
  int32_t y = by;
  bool passed_obstacle = false;
  for (int32_t i = 0; i <= longest; ++i) {
    if (!IsInBound(x, y)) return false;
    const size_t c = Index(x, y);
    if (obstacle[c] != 0) {
      // An obstacle is itself visible, as are further ones directly behind it; the first open cell
      // after it blocks the line. A start on an obstacle therefore cannot see out to open ground.
      passed_obstacle = true;
    } else if (passed_obstacle) {
      return false;
    } else {
      const int32_t layer = (*layer_map)[c];
      // Higher ground blocks unless the start is an incline reaching that layer: from layer 0 with
      // layer2 1, layer 1 is visible and layer 2 is not.
      if (layer > l0 && !(i0 != nullptr && i0->layer2 >= layer)) return false;
    }
    numerator += shortest;
    if (numerator >= longest) {
      numerator -= longest;
      x += Sign(w);
      y += Sign(h);
    } else if (long_x) {
      x += Sign(w);
    } else {
      y += Sign(h);
    }
  }
  return true;
}
