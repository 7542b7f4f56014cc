/*
 * Holds one quest row as plain fields that start at zero; GetKey returns id, so rows may share a
 * type or client_id.
 */
#pragma once
// A daily castle quest.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefQuestDailyCastle : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t type = 0;
  int32_t client_id = 0;
  int32_t goal = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
