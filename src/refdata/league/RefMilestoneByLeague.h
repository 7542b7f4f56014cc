/*
 * Holds one league-point milestone and its rewards as three parallel slots.
 */
#pragma once
// A milestone of the league road with up to three rewards.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefMilestoneByLeague : public RefDataItem {
 public:
  int32_t league_point = 0;
  bool reset_by_season = false;
  // The columns ending in the same digit belong together: type, id and amount of slot 0, then of
  // slots 1 and 2.
  int32_t reward_type_0 = 0;
  int32_t reward_ref_id_0 = 0;
  int32_t reward_amount_0 = 0;
  int32_t reward_type_1 = 0;
  int32_t reward_ref_id_1 = 0;
  int32_t reward_amount_1 = 0;
  int32_t reward_type_2 = 0;
  int32_t reward_ref_id_2 = 0;
  int32_t reward_amount_2 = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
