/*
 * Describes a league package row once and keys it by league_ref_id, so two packages for the same
 * league would share a key.
 */
#include "refdata/shop/RefLeaguePackage.h"

const RecordType& RefLeaguePackage::Type() {
  using Self = RefLeaguePackage;
  static const RecordType type = RecordType::Of<Self>("RefLeaguePackage", {
      RECORD_FIELD(league_ref_id),
      RECORD_FIELD(discount_rate),
      RECORD_FIELD(str_param1),
      RECORD_FIELD(period_min),
      RECORD_FIELD(purchase_limit),
      RECORD_FIELD(cooltime_min),
  });
  return type;
}

int32_t RefLeaguePackage::GetKey() const { return league_ref_id; }
