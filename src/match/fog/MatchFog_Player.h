#pragma once
// One team's fog masks: what it sees, where it may build and where it may
// deploy units; one byte per cell at x + y * grid_count_x, 15 hidden and 0
// revealed. The obstacles, layers and slopes are the owner's, shared.

#include <cstdint>
#include <vector>

#include "foundation/maths/IntVector4.h"

class DominationCell;
class MatchFog;
class RefMatchMap;
class SightBlockers;
class SightLineMemo;

class MatchFog_Player {
 public:
  MatchFog* owner = nullptr;
  int32_t team_type = 0;
  int32_t grid_count_x = 0;
  int32_t grid_count_y = 0;
  std::vector<uint8_t> fog_data;
  std::vector<uint8_t> fog_data_for_building;
  std::vector<uint8_t> fog_data_for_unit;
  const std::vector<uint8_t>* obstacles = nullptr;
  const std::vector<uint8_t>* obstacles_for_unit = nullptr;
  const std::vector<int32_t>* layer_map = nullptr;
  const std::vector<const DominationCell*>* incline_map = nullptr;
  const RefMatchMap* ref_map = nullptr;
  const SightBlockers* sight_blockers = nullptr;

  // Takes the owner's grid and shared arrays; the masks grow to the cell
  // count and never shrink.
  void Setup(MatchFog& fog, int32_t team);
  // Every mask hidden, over its whole length.
  void Clear();
  // Reveals the cells of the box inside the grid whose offset from the
  // unclipped box's centre lies in its ellipse; with check_obstacle_visible
  // only cells in sight of the centre cell.
  void Reveal(std::vector<uint8_t>& mask, IntVector4 box, bool check_obstacle_visible) const;
  // The rebuild's Clear and Reveal. Beside each mask sits one bit per cell
  // that is set while the cell is hidden (a column's rows in 64-bit words),
  // so a reveal over cells already revealed, the usual case where armies
  // stand together, reads a word per column instead of every cell. Reveals
  // take the same cells in the same order as Reveal. The bits hold only
  // while nothing else writes the masks: from ClearForRebuild to the
  // rebuild's last reveal.
  enum class Mask : uint8_t { kSight, kBuilding, kUnit };
  void ClearForRebuild();
  void RevealHidden(Mask which, IntVector4 box, bool check_obstacle_visible);
  // Line of sight between two cells against sight (or walking) obstacles,
  // memoised per map.
  bool checkVisible(int32_t bx, int32_t by, int32_t ex, int32_t ey) const;
  bool checkVisible_For_PickUnit(int32_t bx, int32_t by, int32_t ex, int32_t ey) const;
  // The line test itself: obstacle cells are seen, free cells behind them
  // are not, and a higher layer only from a slope that reaches it.
  bool checkVisibleLine(const std::vector<uint8_t>& obstacle, int32_t bx, int32_t by, int32_t ex, int32_t ey) const;

  bool IsInBound(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < grid_count_x && y < grid_count_y; }
  void startGame() {}
  void cleanUp() {}

 private:
  bool Cached(SightLineMemo* memo, const std::vector<uint8_t>& obstacle, int32_t bx, int32_t by, int32_t ex,
              int32_t ey) const;
  std::vector<uint8_t>& MaskOf(Mask which) {
    return which == Mask::kSight ? fog_data : which == Mask::kBuilding ? fog_data_for_building : fog_data_for_unit;
  }
  std::vector<uint64_t> _hidden[3];  // by Mask
  size_t _words_per_column = 0;
  // The last box a rebuild revealed around each centre cell, by Mask: a
  // box revealed again (actors standing in one cell) takes nothing more, so
  // it is skipped. Valid for the rebuild whose number it holds.
  struct RevealedBox {
    uint32_t rebuild = 0;
    bool check_obstacle_visible = false;
    IntVector4 box;
  };
  std::vector<RevealedBox> _revealed[3];
  uint32_t _rebuild = 0;
  size_t Index(int32_t x, int32_t y) const {
    return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(grid_count_x);
  }
};
