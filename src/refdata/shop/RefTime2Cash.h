#pragma once
// One point of the price curve for finishing a wait with premium currency.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefTime2Cash : public RefDataItem {
 public:
  int32_t key = 0;
  float minute = 0.0f;
  int32_t cost = 0;
  int32_t base_cost = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return key; }

  // A wait given in whole minutes always costs 1.
  static int32_t CalcCost(int32_t minutes);
  // The price of finishing a wait with the remaining-time ratio r: within
  // each segment of the curve it rises linearly from the segment's base
  // cost by up to its cost. A ratio on a point is priced as the top of the
  // segment that point ends; a ratio above the last point as the last point.
  static int32_t CalcCost(double ratio);
};
