#pragma once
// The practice list's rules, apart from its widgets: which level of a stage
// may be started, which stage shows the new-stage mark, what a stage's clear
// count going up means (a new star, a first clear), the units a stage lists
// and how tall a stage's level panel opens. The widgets ask these; the
// player's clears come in through a query so the rules read no globals.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class RefSingleModeStageInfo;

namespace PracticeRules {

// The single-mode configuration the list reads once the player's data is in.
struct StageConfig {
  int32_t normal_stage_begin_id = 1;
  int32_t normal_stage_begin_level = 1;
  int32_t special_stage_begin_id = 100;
  int32_t special_stage_begin_level = 4;
  bool IsSpecial(int32_t stage_id) const { return stage_id >= special_stage_begin_id; }
};

// Whether (league, stage, level) is cleared; stage 0 answers cleared when
// the league has a record.
using ClearQuery = std::function<bool(int32_t league_id, int32_t stage_id, int32_t level_id)>;

// The totals a special stage is measured by: cleared levels over all
// leagues, and the league's number of normal-stage levels.
struct StarTotals {
  int32_t total_clear_count = 0;
  int32_t normal_star_count = 0;
  bool SpecialOpen() const { return total_clear_count >= normal_star_count; }
};

// A level may be started (its row has the open look).
bool IsLevelOpen(const StageConfig& cfg, const ClearQuery& cleared, const StarTotals& totals, int32_t league_id,
                 int32_t stage_id, int32_t level_id);

// The new-stage mark of a normal stage: its first level waits for its first
// clear and the stage before (if any) has its first level cleared.
bool ShowsNewStageMark(const StageConfig& cfg, const ClearQuery& cleared, bool noti_active, int32_t league_id,
                       int32_t stage_id);

// What a rise of a stage's clear count found. `pre` is the count shown so
// far and takes the new count when it rose.
struct Product {
  bool star = false;  // the count rose
  bool base = false;  // a normal stage got its first clear (0 -> 1)
};
Product CheckProduct(int32_t& pre, int32_t cur, bool normal_stage);

// The stage's unit reference ids: deck1, deck2, ... up to the first 0.
std::vector<int32_t> StageUnits(const RefSingleModeStageInfo& stage);
// deck1 .. deck10 by index 0..9; 0 for any other index.
int32_t DeckId(const RefSingleModeStageInfo& stage, int index);

// The level panel's open height for its row count (70, 140, 210); a stage
// with more rows than three opens as tall as three (0 with no rows).
int32_t OpenHeight(int row_count);
// Local y of level row i; rows past the third stay where the third is.
float RowY(int index);

// The notice a locked level's start gives, or empty when the start gives
// none (a normal stage's level 4).
std::string_view LockedNotice(bool special_stage, int32_t level_id);

// The difficulty name of levels 1..3; empty (hidden) for any other level.
std::string_view DifficultyName(int32_t level_id);

}  // namespace PracticeRules
