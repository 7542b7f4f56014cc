/*
 * Describes a package content row and keys it by its own id, so several contents can carry the
 * same scheduled_package_ref_id.
 */
#include "refdata/shop/RefScheduledPackageProduct.h"

const RecordType& RefScheduledPackageProduct::Type() {
  using Self = RefScheduledPackageProduct;
  static const RecordType type = RecordType::Of<Self>("RefScheduledPackageProduct", {
      RECORD_FIELD(id),
      RECORD_FIELD(scheduled_package_ref_id),
      RECORD_FIELD(icon),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_value),
  });
  return type;
}

int32_t RefScheduledPackageProduct::GetKey() const { return id; }
