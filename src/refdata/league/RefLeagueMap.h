#pragma once
// A map that a league may play.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefLeagueMap : public RefDataItem {
 public:
  int32_t league_id = 0;
  int32_t map_id = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return KeyAdd(map_id, KeyMul(league_id, 100)); }
  // Adds itself to its league's maps; nothing when the league is missing.
  void PostLink() override;
};
