/*
 * Describes a castle quest row through a static built on the first call of Type and returned by
 * reference afterwards; id alone is the key.
 */
#include "refdata/quests/RefQuestDailyCastle.h"

const RecordType& RefQuestDailyCastle::Type() {
  using Self = RefQuestDailyCastle;
  static const RecordType type = RecordType::Of<Self>("RefQuestDailyCastle", {
      RECORD_FIELD(id),
      RECORD_FIELD(type),
      RECORD_FIELD(client_id),
      RECORD_FIELD(goal),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_amount),
  });
  return type;
}

int32_t RefQuestDailyCastle::GetKey() const { return id; }
