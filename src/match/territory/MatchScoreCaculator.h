#pragma once
// The domination scores of the end request: the share of the territory
// grid, in per mille, that a team's standing buildings cover with their
// domination ranges.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/maths/IntVector2.h"

class BaseActor;
class DominationData;

class MatchScoreCaculator {
 public:
  // The scores of team 0 and team 1 on the session's grid and field.
  static std::array<int32_t, 2> CalcScores();
  // One team's score on the session's grid and field; 0 without either.
  static int32_t CalcScore(int32_t team_type);
  // The score of these actors on a grid of that many cells: only built,
  // living buildings with a domination range count.
  static int32_t CalcScore(const std::vector<BaseActor*>& actors, int32_t grid_count_x, int32_t grid_count_y);
  // Marks the cells within `range` (rounded up to whole cells) of `cell`,
  // in a circle, on the grid of the last CalcScore.
  static void MarkGrid(IntVector2 cell, IntFloat range);
  static void MarkGrid(const BaseActor& building);

  // The flags of the last score, one per cell (index x + y * count_x).
  static const std::vector<bool>& grid() { return grid_; }
  // The session's grid while a team's score runs, none otherwise: no
  // static keeps a match's data past its score.
  static const DominationData* domination() { return domination_; }
  // The team of the last (or running) team score; -1 before any.
  static int32_t team_type() { return team_type_; }

 private:
  // Scratch reused from score to score; it holds nothing between them.
  static inline std::vector<bool> grid_;
  static inline int32_t grid_count_x_ = 0;
  static inline int32_t grid_count_y_ = 0;
  // The cells marked since the grid was last cleared.
  static inline int64_t marked_ = 0;
  static inline const DominationData* domination_ = nullptr;
  static inline int32_t team_type_ = -1;
};
