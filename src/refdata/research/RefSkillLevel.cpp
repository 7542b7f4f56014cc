/*
 * Describes a skill level row and packs skill id and level into one key.
 */
#include "refdata/research/RefSkillLevel.h"

const RecordType& RefSkillLevel::Type() {
  using Self = RefSkillLevel;
  static const RecordType type = RecordType::Of<Self>("RefSkillLevel", {
      RECORD_FIELD(id),
      RECORD_FIELD(level),
      RECORD_FIELD(league_point),
      RECORD_FIELD(skill_point),
      RECORD_FIELD(value),
      RECORD_FIELD(relative),
  });
  return type;
}

// Widening to 64 bits keeps the product from overflowing before WrapKey narrows it. Skill 3 at
// level 7 gives 307; a level of 100 would give 400, the key of skill 4 at level 0.
int32_t RefSkillLevel::makeKey(int32_t id, int32_t level) { return WrapKey(int64_t{level} + int64_t{id} * 100); }
