#pragma once
// How many stages a league has in the single mode.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefSingleModeLeagueInfo : public RefDataItem {
 public:
  int32_t league_id = 0;
  int32_t stages = 0;
  int32_t special_stages = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
