/*
 * Builds the record description of a battle quest slot once, on the first call of Type, and keys
 * the row by slot_id.
 */
#include "refdata/quests/RefQuestDailyBattleSlot.h"

const RecordType& RefQuestDailyBattleSlot::Type() {
  using Self = RefQuestDailyBattleSlot;
  static const RecordType type = RecordType::Of<Self>("RefQuestDailyBattleSlot", {
      RECORD_FIELD(slot_id),
      RECORD_FIELD(unlock_min),
      RECORD_FIELD(renew_cycle_min),
      RECORD_FIELD(renew_limit),
  });
  return type;
}

int32_t RefQuestDailyBattleSlot::GetKey() const { return slot_id; }
