#pragma once
// A season reward for ranks up to rank_end.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefLeagueSeasonRankReward : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t rank_end = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_value = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // The first row, in table order, paying that reward id; none otherwise.
  static RefLeagueSeasonRankReward* GetToRewardID(int32_t reward_ref_id);
};
