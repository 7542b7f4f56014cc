/*
 * Describes a setting row once, as an id with its value, and keys it by id.
 */
#include "refdata/research/RefSkillConfig.h"

const RecordType& RefSkillConfig::Type() {
  using Self = RefSkillConfig;
  static const RecordType type = RecordType::Of<Self>("RefSkillConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

int32_t RefSkillConfig::GetKey() const { return id; }
