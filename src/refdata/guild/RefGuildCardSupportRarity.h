#pragma once
// Card-support rewards and weekdays of one card rarity.

#include <cstdint>

#include "foundation/RecordType.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataItem.h"

class RefGuildCardSupportRarity : public RefDataItem {
 public:
  int32_t card_rarity = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;
  int32_t statistics_type = 0;
  int32_t statistics_point = 0;
  bool sunday = false;
  bool monday = false;
  bool tuesday = false;
  bool wednesday = false;
  bool thursday = false;
  bool friday = false;
  bool saturday = false;

  static const RecordType& Type();
  int32_t GetKey() const override { return card_rarity; }

  // The flag of today's weekday in UTC.
  bool is_available_day() const;
  // The flag of the UTC weekday of `when`.
  bool IsAvailableOn(Util::DateTime when) const;
  // The statistics point of the rarity's row; 100 when there is none.
  static int32_t GetStaticPoint(int32_t rarity);
};
