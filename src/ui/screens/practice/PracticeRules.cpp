/*
 * Answers the practice list's questions from its arguments alone and keeps no state between calls.
 * IsLevelOpen and ShowsNewStageMark follow the same chain, in which a normal stage hangs on the
 * first level of the stage before it. CheckProduct is the one function that writes to an argument.
 */
#include "ui/screens/practice/PracticeRules.h"

#include <array>

#include "refdata/singlemode/RefSingleModeStageInfo.h"

namespace PracticeRules {

namespace {
constexpr std::array<int32_t, 3> kPreferredSizes = {70, 140, 210};
constexpr std::array<float, 3> kInitPosY = {-4.0f, -99.0f, -194.0f};
}  // namespace

bool IsLevelOpen(const StageConfig& cfg, const ClearQuery& cleared, const StarTotals& totals, int32_t league_id,
                 int32_t stage_id, int32_t level_id) {
  // Special stages go by the star totals alone and ignore the level.
  if (cfg.IsSpecial(stage_id)) return totals.SpecialOpen();
  const int32_t first = cfg.normal_stage_begin_level;
  if (stage_id == cfg.normal_stage_begin_id && level_id == first) return true;
  if (cleared(league_id, stage_id, level_id)) return true;
  // With first level 1, stage 3 level 2 needs stage 2 level 1 and stage 3 level 1 cleared. For
  // stage 1 this asks about stage 0.
  const bool pre_stage = cleared(league_id, stage_id - 1, first);
  if (level_id == first) return pre_stage;
  return pre_stage && cleared(league_id, stage_id, level_id - 1);
}

bool ShowsNewStageMark(const StageConfig& cfg, const ClearQuery& cleared, bool noti_active, int32_t league_id,
                       int32_t stage_id) {
  if (!noti_active || cfg.IsSpecial(stage_id)) return false;
  const int32_t first = cfg.normal_stage_begin_level;
  if (cleared(league_id, stage_id, first)) return false;
  if (stage_id == cfg.normal_stage_begin_id) return true;
  return cleared(league_id, stage_id - 1, first);
}

Product CheckProduct(int32_t& pre, int32_t cur, bool normal_stage) {
  Product p;
  // An equal or lower count leaves pre untouched. Going from 1 to 3 reports a star without base.
  if (pre >= cur) return p;
  p.star = true;
  p.base = normal_stage && pre == 0 && cur == 1;
  pre = cur;
  return p;
}

int32_t DeckId(const RefSingleModeStageInfo& s, int index) {
  const std::array<int32_t, 10> deck = {s.deck1, s.deck2, s.deck3, s.deck4, s.deck5,
                                        s.deck6, s.deck7, s.deck8, s.deck9, s.deck10};
  return index >= 0 && index < 10 ? deck[static_cast<size_t>(index)] : 0;
}

std::vector<int32_t> StageUnits(const RefSingleModeStageInfo& stage) {
  std::vector<int32_t> units;
  for (int i = 0; i < 10; ++i) {
    const int32_t id = DeckId(stage, i);
    // Ids 5, 8, 0, 9 give 5 and 8; the 9 behind the gap is not read.
    if (id == 0) break;
    units.push_back(id);
  }
  return units;
}

int32_t OpenHeight(int row_count) {
  if (row_count <= 0) return 0;
  const size_t i = static_cast<size_t>(row_count) - 1;
  // Two rows read index 1, which is 140; five rows fall back to the last entry, 210.
  return i < kPreferredSizes.size() ? kPreferredSizes[i] : kPreferredSizes.back();
}

float RowY(int index) {
  // Tested before the cast, which would turn a negative index into a huge one and pick the last
  // row's y.
  if (index < 0) return kInitPosY.front();
  const size_t i = static_cast<size_t>(index);
  return i < kInitPosY.size() ? kInitPosY[i] : kInitPosY.back();
}

std::string_view LockedNotice(bool special_stage, int32_t level_id) {
  if (special_stage) return "MODE_PRACTICE_UNLOCK_FINAL";
  switch (level_id) {
    case 1: return "MODE_PRACTICE_UNLOCK_NORMAL";
    case 2: return "MODE_PRACTICE_UNLOCK_NORMAL_2";
    case 3: return "MODE_PRACTICE_UNLOCK_HARD";
    default: return {};
  }
}

std::string_view DifficultyName(int32_t level_id) {
  switch (level_id) {
    case 1: return "MODE_PRACTICE_DIFFICULTY_1";
    case 2: return "MODE_PRACTICE_DIFFICULTY_2";
    case 3: return "MODE_PRACTICE_DIFFICULTY_3";
    default: return {};
  }
}

}  // namespace PracticeRules
