/*
 * Turns one team's buildings into a per-mille share of covered grid cells. The team overload takes
 * the grid size from the match and the actors from the field, then calls the actor overload, which
 * clears the grid, skips actors that do not count and marks a circle for each that does. Flags,
 * dimensions and the running count are static, so each score overwrites the last and two must not
 * run at the same time.
 */
#include "match/territory/MatchScoreCaculator.h"

#include <cmath>

#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "field/Field.h"
#include "match/session/MatchManager.h"

std::array<int32_t, 2> MatchScoreCaculator::CalcScores() { return {CalcScore(0), CalcScore(1)}; }

int32_t MatchScoreCaculator::CalcScore(int32_t team_type) {
  MatchManager* match = MatchManager::instance();
  Field* field = Field::instance();
  if (match == nullptr || field == nullptr) return 0;
  const DominationData& d = match->domination();
  team_type_ = team_type;
  domination_ = &d;
  const int32_t score = CalcScore(field->GetActorList(team_type), d.count_x(), d.count_y());
  domination_ = nullptr;
  return score;
}

int32_t MatchScoreCaculator::CalcScore(const std::vector<BaseActor*>& actors, int32_t grid_count_x,
                                       int32_t grid_count_y) {
  if (grid_count_x <= 0 || grid_count_y <= 0) return 0;
  grid_count_x_ = grid_count_x;
  grid_count_y_ = grid_count_y;
  const size_t cells = static_cast<size_t>(grid_count_x) * static_cast<size_t>(grid_count_y);
  if (grid_.size() != cells) grid_.assign(cells, false);
  std::fill(grid_.begin(), grid_.end(), false);
  marked_ = 0;
  for (const BaseActor* actor : actors) {
    const auto* building = dynamic_cast<const Building*>(actor);
    if (building == nullptr || building->is_activating()) continue;
    if (building->hp() <= IntFloat::zero || building->domination_range() == IntFloat::zero) continue;
    MarkGrid(*building);
  }
  // The product is taken in 64 bits and the division truncates: 250 marked cells of 2000 give 125,
  // and 1 of 1500 gives 0.
  return static_cast<int32_t>(marked_ * 1000 / static_cast<int64_t>(cells));
}

void MatchScoreCaculator::MarkGrid(const BaseActor& building) {
  MarkGrid(building.CellPosition(), building.domination_range());
}

void MatchScoreCaculator::MarkGrid(IntVector2 cell, IntFloat range) {
  const int32_t r = static_cast<int32_t>(std::ceil(static_cast<float>(range)));
  if (r <= 0) return;
  const int32_t x = cell.x;
  const int32_t y = cell.y;
  for (int32_t i = x - r; i <= x + r; ++i) {
    for (int32_t j = y - r; j <= y + r; ++j) {
      if (i < 0 || j < 0 || i >= grid_count_x_ || j >= grid_count_y_) continue;
      // In double, as every client computes it.
      const double dx = static_cast<double>(i - x) / r;
      const double dy = static_cast<double>(j - y) / r;
      // Offsets are scaled by the radius, so the edge itself counts. With r = 2, (2, 0) gives 1.0
      // and is in, while (2, 1) gives 1.25 and is out.
      if (dx * dx + dy * dy > 1.0) continue;
      // Counted as it is marked: the score needs no pass over the grid.
      std::vector<bool>::reference flag = grid_[static_cast<size_t>(i + j * grid_count_x_)];
      // Overlapping ranges reach the same cell more than once; the flag keeps it from being
      // counted twice.
      if (!flag) {
        flag = true;
        ++marked_;
      }
    }
  }
}
