/*
 * Reads the skill tables through `RefRows` and the learned records through `UserDataManager`,
 * keeping no state of its own. The returned row pointers refer to table rows and are not owned by
 * the caller. The level walk needs rows sorted by level, which `GetSortedSkillLevels` supplies,
 * while the rate functions work on a row's raw value and not on the shown percentage.
 */
#include "userdata/managers/skills/SkillExtensionClass.h"

#include <algorithm>

#include "refdata/RefRows.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/research/RefSkill.h"
#include "refdata/research/RefSkillConfig.h"
#include "refdata/research/RefSkillLevel.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"

namespace SkillExtensionClass {

const RefSkill* GetSkill(int32_t id) { return RefRows::Probe<RefSkill>(id); }

const RefSkillLevel* GetSkillLevel(int32_t id, int32_t level) {
  return RefRows::Probe<RefSkillLevel>(RefSkillLevel::makeKey(id, level));
}

std::vector<const RefSkillLevel*> GetListSkillLevel(int32_t id) {
  std::vector<const RefSkillLevel*> rows;
  RefRows::ForEach<RefSkillLevel>([&](const RefSkillLevel& row) {
    // Keeps the address of the row handed in, so the list is good only as long as the table's rows
    // stay in place.
    if (row.id == id) rows.push_back(&row);
  });
  return rows;
}

std::vector<const RefSkillLevel*> GetSortedSkillLevels(int32_t id) {
  std::vector<const RefSkillLevel*> rows = GetListSkillLevel(id);
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->level < b->level; });
  return rows;
}

// Scans and sorts the table on each call; a caller that asks often should keep the sorted rows and
// use the other overload, as `SkillData` does.
const RefSkillLevel* GetSkillLevelReal(int32_t id, int32_t level, int32_t point) {
  return GetSkillLevelReal(GetSortedSkillLevels(id), level, point);
}

const RefSkillLevel* GetSkillLevelReal(const std::vector<const RefSkillLevel*>& rows, int32_t level, int32_t point) {
  const RefSkillLevel* in_force = nullptr;
  int32_t expected = 1;
  for (const RefSkillLevel* row : rows) {
    // With `level` 3, 250 points and requirements 100, 200 and 300, rows 1 and 2 pass and row 3
    // ends the walk, so row 2 is returned. A second row of the same level also ends it, because
    // `expected` has already moved on.
    if (row->level != expected || row->league_point > point || row->level > level) break;
    in_force = row;
    ++expected;
  }
  return in_force;
}

float GetSkillLevel_Value(const RefSkillLevel& row) { return row.relative ? row.value * 100.0f : row.value; }

float GetSkillLevelValue(int32_t id, int32_t level) {
  const RefSkillLevel* row = GetSkillLevel(id, level);
  return row != nullptr ? GetSkillLevel_Value(*row) : 0.0f;
}

// Takes the raw value: 0.25 becomes 1.25 for skill 1 and stays 0.25 for skill 3. A new skill id
// must be added to one of the cases, or its rate is 0.
float getValueRate(int32_t id, float value) {
  switch (id) {
    case 1: case 2: case 5: case 6: case 7: case 9: case 10: case 11: case 12:
      return value + 1.0f;
    case 3: case 4: case 8:
      return value;
    default:
      return 0.0f;
  }
}

float getSkillLevel_ValueRate(int32_t skill_id, int32_t level) {
  const RefSkillLevel* row = level == 0 ? nullptr : GetSkillLevel(skill_id, level);
  return row != nullptr ? getValueRate(skill_id, row->value) : 1.0f;
}

std::shared_ptr<UserSkill> GetUserSkill(int32_t id) {
  if (!UserDataManager::is_instance_created()) return nullptr;
  for (const auto& [slot, skill] : UserDataManager::instance().skill_manager().dic_skill()) {
    // Empty slots are passed over before their id is compared. The record is returned shared, so
    // its level can be read live.
    if (skill != nullptr && !skill->isEmpty() && skill->ref_id == id) return skill;
  }
  return nullptr;
}

// A missing row reads as 0, and the reset getters below cut any fraction off the value.
float GetConfigValue(int32_t id) {
  const RefSkillConfig* row = RefRows::Probe<RefSkillConfig>(id);
  return row != nullptr ? row->value : 0.0f;
}

int32_t reset_need_payment_type() {
  return static_cast<int32_t>(GetConfigValue(Const::SkillConfig_Skill_Reset_Payment_Type));
}

int32_t reset_need_payment_ref_id() {
  return static_cast<int32_t>(GetConfigValue(Const::SkillConfig_Skill_Reset_Payment_Ref_ID));
}

int32_t reset_need_payment_amount() {
  return static_cast<int32_t>(GetConfigValue(Const::SkillConfig_Skill_Reset_Payment_Amount));
}

}  // namespace SkillExtensionClass
