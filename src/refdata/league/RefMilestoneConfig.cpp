/*
 * Describes the id and value columns of a milestone setting and keys the row by id.
 */
#include "refdata/league/RefMilestoneConfig.h"

const RecordType& RefMilestoneConfig::Type() {
  using Self = RefMilestoneConfig;
  static const RecordType type = RecordType::Of<Self>("RefMilestoneConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

int32_t RefMilestoneConfig::GetKey() const { return id; }
