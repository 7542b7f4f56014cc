#pragma once
// A slot of the daily battle quests; times in minutes.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefQuestDailyBattleSlot : public RefDataItem {
 public:
  int32_t slot_id = 0;
  int32_t unlock_min = 0;
  int32_t renew_cycle_min = 0;
  int32_t renew_limit = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
