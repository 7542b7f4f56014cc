/*
 * Keeps one team's fog masks and answers whether one cell can see another. Setup must come first,
 * as it takes the grid size and the owner's arrays; a rebuild then calls ClearForRebuild once and
 * RevealHidden for its boxes, which turn cells from hidden to revealed and not back. Where a sight
 * test is wanted, a reveal asks checkVisible, which goes through Cached to the map's memo and,
 * when that has no answer, to checkVisibleLine, which walks the cells.
 */
#include "match/fog/MatchFog_Player.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "match/territory/DominationCell.h"
#include "match/fog/FogRevealShapes.h"
#include "match/fog/MatchFog.h"
#include "match/fog/SightBlockers.h"
#include "refdata/match/RefMatchMap.h"

namespace {

void Grow(std::vector<uint8_t>& v, size_t n) {
  if (v.size() < n) v.resize(n);
}

int32_t Sign(int32_t v) { return (v > 0) - (v < 0); }

// The rows of a box's column `i` that its reveal covers: the box clipped to
// the grid (up to row `y1`) and, for a shaped box, to the shape's column.
std::pair<int32_t, int32_t> ColumnRows(IntVector4 box, const FogRevealShapes::Column* columns, int32_t i,
                                       int32_t y1) {
  int32_t y0 = std::max(box.y, 0), y_end = y1;
  if (columns != nullptr) {
    y0 = std::max(y0, box.y + columns[i].first);
    y_end = std::min(y_end, box.y + columns[i].last);
  }
  // A column with no rows comes out as y0 above y_end: box.y 10 with a shape column 2 to 5 gives
  // rows 12 to 15, but 12 and 11 on a grid ending at row 11.
  return {y0, y_end};
}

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
  for (std::vector<RevealedBox>& boxes : _revealed) {
    if (boxes.size() < cells) boxes.resize(cells);
  }
  _words_per_column = (static_cast<size_t>(std::max(grid_count_y, 0)) + 63) / 64;
  for (std::vector<uint64_t>& bits : _hidden) {
    if (bits.size() < static_cast<size_t>(std::max(grid_count_x, 0)) * _words_per_column) {
      bits.resize(static_cast<size_t>(grid_count_x) * _words_per_column);
    }
  }
  // Pointers into the owner, which must outlive their use; the grid counts above are copies, so a
  // changed grid needs a new Setup.
  obstacles = &fog.obstacles;
  obstacles_for_unit = &fog.obstacles_for_pick_unit;
  layer_map = &fog.layer_map;
  incline_map = &fog.incline_map;
  ref_map = fog.ref_map;
  sight_blockers = &fog.sight_blockers;
}

// Leaves the hidden bits alone: after Clear by itself, RevealHidden would still skip the cells
// whose bits an earlier reveal took away.
void MatchFog_Player::Clear() {
  std::fill(fog_data.begin(), fog_data.end(), MatchFog::ALL);
  std::fill(fog_data_for_building.begin(), fog_data_for_building.end(), MatchFog::ALL);
  std::fill(fog_data_for_unit.begin(), fog_data_for_unit.end(), MatchFog::ALL);
}

// The ellipse is measured in double precision from the unclipped box
// (FogRevealShapes::InEllipse). A reveal visits only its ellipse's cells,
// column by column in the same order as a walk over the whole box, and only
// a cell still hidden is tested for sight and changed.
void MatchFog_Player::Reveal(std::vector<uint8_t>& mask, IntVector4 box, bool check_obstacle_visible) const {
  if (box.z < 0 || box.w < 0 || box.x >= grid_count_x || box.y >= grid_count_y) return;
  const int32_t width = box.z - box.x;
  const int32_t height = box.w - box.y;
  // Cut toward zero, so a box from 3 to 8 is centred on cell 5; the unclipped corners keep that
  // centre in place at the grid's edge.
  const auto ox = static_cast<int32_t>((box.x + box.z) * 0.5);
  const auto oy = static_cast<int32_t>((box.y + box.w) * 0.5);
  const int32_t x1 = std::min(box.z, grid_count_x - 1);
  const int32_t y1 = std::min(box.w, grid_count_y - 1);
  const FogRevealShapes::Column* columns = FogRevealShapes::Instance().Columns(width, height);
  for (int32_t x = std::max(box.x, 0); x <= x1; ++x) {
    const int32_t i = x - box.x;
    const auto [y0, y_end] = ColumnRows(box, columns, i, y1);
    for (int32_t y = y0; y <= y_end; ++y) {
      const size_t c = Index(x, y);
      if (c >= mask.size() || mask[c] == MatchFog::NONE) continue;
      if (columns == nullptr && !FogRevealShapes::InEllipse(width, height, i, y - box.y)) continue;
      if (check_obstacle_visible && !checkVisible(ox, oy, x, y)) continue;
      mask[c] = MatchFog::NONE;
    }
  }
}

void MatchFog_Player::ClearForRebuild() {
  Clear();
  if (++_rebuild == 0) {  // the numbers wrapped: forget every box
    for (std::vector<RevealedBox>& boxes : _revealed) std::fill(boxes.begin(), boxes.end(), RevealedBox{});
    // Unused entries hold 0, so no rebuild may carry that number.
    _rebuild = 1;
  }
  if (_words_per_column == 0) return;
  // Every row of every column hidden; the last word of a column only up to
  // the grid's last row.
  const auto rows_in_last = static_cast<uint32_t>(grid_count_y) - 64 * static_cast<uint32_t>(_words_per_column - 1);
  // 100 rows take two words and leave 36 for the second, so its low 36 bits are set; 64 is handled
  // apart because shifting by the full width is undefined.
  const uint64_t last = rows_in_last >= 64 ? ~uint64_t{0} : (uint64_t{1} << rows_in_last) - 1;
  for (std::vector<uint64_t>& bits : _hidden) {
    for (size_t x = 0; x < static_cast<size_t>(grid_count_x); ++x) {
      uint64_t* column = bits.data() + x * _words_per_column;
      std::fill(column, column + _words_per_column - 1, ~uint64_t{0});
      column[_words_per_column - 1] = last;
    }
  }
}

void MatchFog_Player::RevealHidden(Mask which, IntVector4 box, bool check_obstacle_visible) {
  if (box.z < 0 || box.w < 0 || box.x >= grid_count_x || box.y >= grid_count_y) return;
  std::vector<uint8_t>& mask = MaskOf(which);
  uint64_t* const hidden = _hidden[static_cast<size_t>(which)].data();
  const int32_t width = box.z - box.x;
  const int32_t height = box.w - box.y;
  const auto ox = static_cast<int32_t>((box.x + box.z) * 0.5);
  const auto oy = static_cast<int32_t>((box.y + box.w) * 0.5);
  if (IsInBound(ox, oy)) {
    RevealedBox& last = _revealed[static_cast<size_t>(which)][Index(ox, oy)];
    // Cells are only ever revealed during a rebuild, so the same box with the same sight rule adds
    // nothing. Only the latest box per centre is kept: after another box there, the first one is
    // walked again, with the same result.
    if (last.rebuild == _rebuild && last.box == box && last.check_obstacle_visible == check_obstacle_visible) return;
    last = {_rebuild, check_obstacle_visible, box};
  }
  const int32_t x1 = std::min(box.z, grid_count_x - 1);
  const int32_t y1 = std::min(box.w, grid_count_y - 1);
  const FogRevealShapes::Column* columns = FogRevealShapes::Instance().Columns(width, height);
  // A line from the centre that nothing can stop is clear without the memo
  // (none when the centre is off the grid: then no line is clear).
  const int32_t blockers =
      check_obstacle_visible && sight_blockers != nullptr && IsInBound(ox, oy) && layer_map != nullptr
          ? sight_blockers->TableOf((*layer_map)[Index(ox, oy)])
          : -1;
  for (int32_t x = std::max(box.x, 0); x <= x1; ++x) {
    const int32_t i = x - box.x;
    const auto [y0, y_end] = ColumnRows(box, columns, i, y1);
    uint64_t* column = hidden + static_cast<size_t>(x) * _words_per_column;
    for (int32_t w = y0 >> 6; y0 <= y_end && w <= y_end >> 6; ++w) {
      const int32_t lo = std::max(y0 - 64 * w, 0);
      const int32_t hi = std::min(y_end - 64 * w, 63);
      // Keeps the still hidden rows from lo to hi: rows 60 to 70 are bits 60 to 63 of word 0, then
      // bits 0 to 6 of word 1.
      uint64_t cells = column[w] & (~uint64_t{0} << lo) & (~uint64_t{0} >> (63 - hi));
      while (cells != 0) {
        const int32_t bit = std::countr_zero(cells);
        cells &= cells - 1;
        const int32_t y = 64 * w + bit;
        if (columns == nullptr && !FogRevealShapes::InEllipse(width, height, i, y - box.y)) continue;
        // Clear may only say yes early. Its tables know nothing of slopes and count the whole
        // rectangle, so a no means only that the line must be walked or looked up. A cell that
        // fails keeps its bit, and a later reveal from another centre tests it again.
        if (check_obstacle_visible && !(blockers >= 0 && sight_blockers->Clear(blockers, ox, oy, x, y)) &&
            !checkVisible(ox, oy, x, y)) {
          continue;
        }
        mask[Index(x, y)] = MatchFog::NONE;
        column[w] &= ~(uint64_t{1} << bit);
      }
    }
  }
}

bool MatchFog_Player::checkVisible(int32_t bx, int32_t by, int32_t ex, int32_t ey) const {
  return Cached(ref_map != nullptr ? &ref_map->fog_obstacle_visible_cache : nullptr, *obstacles, bx, by, ex, ey);
}

bool MatchFog_Player::checkVisible_For_PickUnit(int32_t bx, int32_t by, int32_t ex, int32_t ey) const {
  return Cached(ref_map != nullptr ? &ref_map->fog_obstacle_visible_cache_for_pick_unit : nullptr,
                *obstacles_for_unit, bx, by, ex, ey);
}

// A cell outside the grid answers false before the memo: its index could
// name a real cell, and the memo outlives the match.
bool MatchFog_Player::Cached(SightLineMemo* memo, const std::vector<uint8_t>& obstacle, int32_t bx, int32_t by,
                             int32_t ex, int32_t ey) const {
  if (!IsInBound(bx, by) || !IsInBound(ex, ey)) return false;
  if (memo == nullptr) return checkVisibleLine(obstacle, bx, by, ex, ey);
  // The order of the pair matters: the walk back can cross other cells, and the start sets the
  // layer. The key does not name the obstacle array, which is why each array has a memo of its
  // own.
  const size_t begin = Index(bx, by), end = Index(ex, ey);
  if (std::optional<bool> known = memo->Find(begin, end)) return *known;
  const bool clear = checkVisibleLine(obstacle, bx, by, ex, ey);
  memo->Add(begin, end, clear);
  return clear;
}

bool MatchFog_Player::checkVisibleLine(const std::vector<uint8_t>& obstacle, int32_t bx, int32_t by, int32_t ex,
                                       int32_t ey) const {
  if (!IsInBound(bx, by)) return false;
  const int32_t l0 = (*layer_map)[Index(bx, by)];
  const DominationCell* i0 = (*incline_map)[Index(bx, by)];
  const int32_t w = ex - bx;
  const int32_t h = ey - by;
  const bool long_x = std::abs(w) > std::abs(h);
  const int32_t longest = long_x ? std::abs(w) : std::abs(h);
  const int32_t shortest = long_x ? std::abs(h) : std::abs(w);
  // Starting at half makes the sideways steps fall evenly: from (0, 0) to (4, 2) it goes 2, 0, 2,
  // 0 and the cells are (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
  int32_t numerator = longest / 2;
  int32_t x = bx;
  int32_t y = by;
  bool passed_obstacle = false;
  for (int32_t i = 0; i <= longest; ++i) {
    if (!IsInBound(x, y)) return false;
    const size_t c = Index(x, y);
    if (obstacle[c] != 0) {
      // An obstacle is seen whatever its layer, and so is an unbroken run of them; the first free
      // cell after the run ends the sight.
      passed_obstacle = true;
    } else if (passed_obstacle) {
      return false;
    } else {
      const int32_t layer = (*layer_map)[c];
      // Tested on each free cell, not just the last, so high ground midway hides lower ground
      // beyond. From layer 0, a start slope with layer2 1 lets the line over layer 1 but not layer
      // 2.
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
