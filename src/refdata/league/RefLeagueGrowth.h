#pragma once
// A reward growth factor of one league and growth reward type.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefLeagueGrowth : public RefDataItem {
 public:
  int32_t growth_reward_type = 0;
  int32_t reward_type = 0;
  int32_t league_ref_id = 0;
  float growh_ratio = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return makeKey(growth_reward_type, league_ref_id); }

  // league + type x 1000.
  static int32_t makeKey(int32_t growth_reward_type, int32_t league_ref_id);
  // The amount scaled by the league's growth ratio when the type is one of
  // the league-scaled reward types and the league has a growth row for it;
  // the amount itself otherwise. Truncated toward zero.
  static int32_t GetRewardAmount(int32_t growth_reward_type, int32_t league_ref_id, int32_t amount);
};
