/*
 * Declares a bonus row: ref_id names the mission that collects it, and show_sequence sets its
 * place in that mission's list.
 */
#pragma once
// A bonus reward of a player-icon mission.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefHonorPlayerIconMissionBonus : public RefDataItem {
 public:
  int32_t key = 0;
  int32_t ref_id = 0;
  int32_t show_sequence = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
