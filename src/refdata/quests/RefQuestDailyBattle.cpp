/*
 * Describes the daily battle quest row, with five condition columns and a single reward, and keys
 * it by id.
 */
#include "refdata/quests/RefQuestDailyBattle.h"

const RecordType& RefQuestDailyBattle::Type() {
  using Self = RefQuestDailyBattle;
  static const RecordType type = RecordType::Of<Self>("RefQuestDailyBattle", {
      RECORD_FIELD(id),
      RECORD_FIELD(type),
      RECORD_FIELD(client_id),
      RECORD_FIELD(cond1),
      RECORD_FIELD(cond2),
      RECORD_FIELD(cond3),
      RECORD_FIELD(cond4),
      RECORD_FIELD(cond5),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_amount),
  });
  return type;
}

// type and client_id take no part in the key, so they may repeat between rows.
int32_t RefQuestDailyBattle::GetKey() const { return id; }
