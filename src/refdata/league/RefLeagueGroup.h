#pragma once
// A group of leagues shown under one name.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefLeagueGroup : public RefDataItem {
 public:
  int32_t id = 0;
  bool view_season_remain_time = false;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
