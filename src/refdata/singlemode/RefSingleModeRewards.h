#pragma once
// The rewards of one level of a single-mode stage.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefSingleModeRewards : public RefDataItem {
 public:
  int32_t league_id = 0;
  int32_t stage_id = 0;
  int32_t level_id = 0;
  int32_t reward_type_0 = 0;
  int32_t reward_id_0 = 0;
  int32_t reward_amount_0 = 0;
  int32_t reward_type_1 = 0;
  int32_t reward_id_1 = 0;
  int32_t reward_amount_1 = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(league_id, stage_id, level_id); }

  // stage x 100 + league x 100000 + level x 10 (levels 0..9).
  static int32_t MakeKey(int32_t league_id, int32_t stage_id, int32_t level_id);
};
