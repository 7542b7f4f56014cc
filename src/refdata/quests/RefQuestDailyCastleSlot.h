#pragma once
// A slot of the daily castle quests.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefQuestDailyCastleSlot : public RefDataItem {
 public:
  int32_t slot_id = 0;
  int32_t type = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
