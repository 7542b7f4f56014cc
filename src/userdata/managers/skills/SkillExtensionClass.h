#pragma once
// Look-ups over the research-skill tables: rows, the level in force for a
// number of league points, the reset price, and the rule that turns a
// skill's value into a multiplier or an amount to add.

#include <cstdint>
#include <memory>
#include <vector>

class RefSkill;
class RefSkillLevel;
struct UserSkill;

namespace SkillExtensionClass {

const RefSkill* GetSkill(int32_t id);
const RefSkillLevel* GetSkillLevel(int32_t id, int32_t level);
// The skill's level rows in table order.
std::vector<const RefSkillLevel*> GetListSkillLevel(int32_t id);
// The highest row, walking up from level 1, whose requirement `point` meets
// and whose level is at most `level`; the walk ends at the first row that
// fails, so a level is in force only with every level below it. A gap in the
// levels ends it too. Null when level 1 already fails.
const RefSkillLevel* GetSkillLevelReal(int32_t id, int32_t level, int32_t point);
// The same over rows already sorted by level.
const RefSkillLevel* GetSkillLevelReal(const std::vector<const RefSkillLevel*>& sorted, int32_t level, int32_t point);
// The skill's level rows by level.
std::vector<const RefSkillLevel*> GetSortedSkillLevels(int32_t id);
// The shown value: a relative value as a percentage.
float GetSkillLevel_Value(const RefSkillLevel& row);
float GetSkillLevelValue(int32_t id, int32_t level);
// Multiplier skills give value + 1, additive skills the value, others 0.
float getValueRate(int32_t id, float value);
// 1 at level 0 or without the row.
float getSkillLevel_ValueRate(int32_t skill_id, int32_t level);
std::shared_ptr<UserSkill> GetUserSkill(int32_t id);
float GetConfigValue(int32_t id);
int32_t reset_need_payment_type();
int32_t reset_need_payment_ref_id();
int32_t reset_need_payment_amount();

}  // namespace SkillExtensionClass
