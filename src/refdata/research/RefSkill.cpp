/*
 * Describes a skill row and keys it by id; view_sequence plays no part in the key.
 */
#include "refdata/research/RefSkill.h"

const RecordType& RefSkill::Type() {
  using Self = RefSkill;
  static const RecordType type = RecordType::Of<Self>("RefSkill", {
      RECORD_FIELD(id),
      RECORD_FIELD(view_sequence),
  });
  return type;
}

int32_t RefSkill::GetKey() const { return id; }
