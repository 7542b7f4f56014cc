/*
 * Joins one skill's learned record and table rows with the player's points to answer what the
 * research screen asks. One factory builds the view of a learned skill, the other that of an
 * unlearned one, and `user_skill` tells the two apart. Two families of answers follow: those on
 * the learned row, fixed at build time, and those on the row in force, walked over `levels` with
 * the points passed in. The penalty test chooses between them wherever lost league points have
 * pushed a skill below its learned level.
 */
#include "userdata/managers/skills/SkillData.h"

#include <cmath>

#include "refdata/research/RefSkillLevel.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/skills/SkillExtensionClass.h"

namespace {

float Raw(const RefSkillLevel* row) { return row != nullptr ? row->value : 0.0f; }

int32_t Rounded(const RefSkillLevel* row) {
  return row != nullptr ? static_cast<int32_t>(std::nearbyint(SkillExtensionClass::GetSkillLevel_Value(*row))) : 0;
}

int32_t Truncated(const RefSkillLevel* row) {
  return row != nullptr ? static_cast<int32_t>(SkillExtensionClass::GetSkillLevel_Value(*row)) : 0;
}

int32_t Points(const RefSkillLevel* row) { return row != nullptr ? row->league_point : 0; }

}  // namespace

// `skill` must not be null, since it is read before any check.
std::shared_ptr<SkillData> SkillData::Make(const std::shared_ptr<UserSkill>& skill, int32_t max_level) {
  const RefSkillLevel* row = SkillExtensionClass::GetSkillLevel(skill->ref_id, skill->level);
  if (row == nullptr) return nullptr;
  auto data = std::make_shared<SkillData>();
  data->user_skill = skill;
  data->ref_skill_level = row;
  // Null at the last level; the `need_` and `view_` methods test for it.
  data->ref_next_skill_level = SkillExtensionClass::GetSkillLevel(skill->ref_id, skill->level + 1);
  data->skill_id = skill->ref_id;
  data->max_level = max_level;
  data->levels = SkillExtensionClass::GetSortedSkillLevels(data->skill_id);
  return data;
}

std::shared_ptr<SkillData> SkillData::Make(int32_t id, int32_t max_level) {
  const RefSkillLevel* first = SkillExtensionClass::GetSkillLevel(id, 1);
  if (first == nullptr) return nullptr;
  auto data = std::make_shared<SkillData>();
  // `ref_skill_level` stays null, so the current-level reads give 0.
  data->ref_next_skill_level = first;
  data->skill_id = id;
  data->max_level = max_level;
  data->levels = SkillExtensionClass::GetSortedSkillLevels(data->skill_id);
  return data;
}

const RefSkill* SkillData::ref_skill() const { return SkillExtensionClass::GetSkill(skill_id); }

int32_t SkillData::current_level() const { return user_skill != nullptr ? user_skill->level : 0; }

bool SkillData::isMaxLevel() const { return LearnedSkill() && current_level() >= max_level; }

// Penalty means the league points have dropped below what the learned level requires. With level 3
// requiring 300, a player at 250 is in penalty and one at exactly 300 is not.
bool SkillData::isPenalty(const SkillStanding& s) const {
  return LearnedSkill() && ref_skill_level != nullptr && s.cur_point < ref_skill_level->league_point;
}

const RefSkillLevel* SkillData::apply_skill_level(const SkillStanding& s) const {
  return SkillExtensionClass::GetSkillLevelReal(levels, current_level(), s.cur_point);
}

// With requirements 100, 200 and 300 for levels 1 to 3, level 3 learned and 250 points, the walk
// stops at level 2. With 50 points no row is in force and the level is 0.
int32_t SkillData::penalty_level(const SkillStanding& s) const {
  const RefSkillLevel* row = apply_skill_level(s);
  return row != nullptr ? row->level : 0;
}

// The level to win back during a penalty: level 0 in force leads to row 1.
const RefSkillLevel* SkillData::apply_next_skill_level(const SkillStanding& s) const {
  return SkillExtensionClass::GetSkillLevel(skill_id, penalty_level(s) + 1);
}

// -1 stands for no requirement, so a comparison with points of 0 or more never finds them short.
int32_t SkillData::need_league_point() const {
  if (isMaxLevel()) return -1;
  return ref_next_skill_level != nullptr ? ref_next_skill_level->league_point : -1;
}

int32_t SkillData::need_skill_point() const {
  if (isMaxLevel()) return -1;
  return ref_next_skill_level != nullptr ? ref_next_skill_level->skill_point : -1;
}

// The order decides which reason is shown: a penalty hides the last level, and missing league
// points hide missing skill points.
int32_t SkillData::upgrade_state(const SkillStanding& s) const {
  if (isPenalty(s)) return 1;
  if (isMaxLevel()) return 2;
  if (s.cur_point < need_league_point()) return 3;
  if (s.skill_point < need_skill_point()) return 4;
  return 0;
}

// Uses the season best, not the current points, so a skill once unlocked does not lock again when
// the league points fall.
bool SkillData::lock_state(const SkillStanding& s) const { return !LearnedSkill() && s.best_point < need_league_point(); }

int32_t SkillData::view_need_league_point(const SkillStanding& s) const {
  // In the example of 250 points against 100, 200 and 300, this gives 300, the requirement of
  // level 3, while `view_current_league_point` gives 200.
  if (isPenalty(s)) {
    const RefSkillLevel* next = apply_next_skill_level(s);
    return Points(next != nullptr ? next : apply_skill_level(s));
  }
  // At the last level there is no next row, so the learned row's own requirement is shown.
  return Points(ref_next_skill_level != nullptr ? ref_next_skill_level : ref_skill_level);
}

int32_t SkillData::view_current_league_point(const SkillStanding& s) const {
  if (isPenalty(s)) return Points(apply_skill_level(s));
  // An unlearned skill has no current row and shows the requirement of level 1.
  return Points(ref_skill_level != nullptr ? ref_skill_level : ref_next_skill_level);
}

float SkillData::current_level_ori_value() const { return Raw(ref_skill_level); }
float SkillData::next_level_ori_value() const { return Raw(ref_next_skill_level); }
float SkillData::current_apply_level_ori_value(const SkillStanding& s) const { return Raw(apply_skill_level(s)); }
float SkillData::next_apply_level_ori_value(const SkillStanding& s) const { return Raw(apply_next_skill_level(s)); }
int32_t SkillData::current_level_value() const { return Rounded(ref_skill_level); }
int32_t SkillData::next_level_value() const { return Rounded(ref_next_skill_level); }
int32_t SkillData::current_apply_level_value(const SkillStanding& s) const { return Truncated(apply_skill_level(s)); }
int32_t SkillData::next_apply_level_value(const SkillStanding& s) const {
  return Truncated(apply_next_skill_level(s));
}
