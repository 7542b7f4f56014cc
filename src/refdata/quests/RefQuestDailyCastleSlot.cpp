/*
 * Describes a castle slot row and keys it by slot_id, so several slots can have the same type.
 */
#include "refdata/quests/RefQuestDailyCastleSlot.h"

const RecordType& RefQuestDailyCastleSlot::Type() {
  using Self = RefQuestDailyCastleSlot;
  static const RecordType type = RecordType::Of<Self>("RefQuestDailyCastleSlot", {
      RECORD_FIELD(slot_id),
      RECORD_FIELD(type),
  });
  return type;
}

int32_t RefQuestDailyCastleSlot::GetKey() const { return slot_id; }
