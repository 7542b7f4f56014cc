/*
 * Describes a scheduled package row and keys it by product_ref_id; group_ref_id stays outside the
 * key, so many packages can name the same group.
 */
#include "refdata/shop/RefScheduledPackage.h"

const RecordType& RefScheduledPackage::Type() {
  using Self = RefScheduledPackage;
  static const RecordType type = RecordType::Of<Self>("RefScheduledPackage", {
      RECORD_FIELD(product_ref_id),
      RECORD_FIELD(group_ref_id),
      RECORD_FIELD(min_require_league_ref_id),
      RECORD_FIELD(purchase_limit),
      RECORD_FIELD(icon),
      RECORD_FIELD(bonus_rate),
      RECORD_FIELD(str_param1),
  });
  return type;
}

int32_t RefScheduledPackage::GetKey() const { return product_ref_id; }
