/*
 * Describes a package content row and keys it by its own id rather than by league_ref_id, which
 * can repeat across the contents.
 */
#include "refdata/shop/RefLeaguePackageProduct.h"

const RecordType& RefLeaguePackageProduct::Type() {
  using Self = RefLeaguePackageProduct;
  static const RecordType type = RecordType::Of<Self>("RefLeaguePackageProduct", {
      RECORD_FIELD(id),
      RECORD_FIELD(league_ref_id),
      RECORD_FIELD(icon),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_value),
  });
  return type;
}

int32_t RefLeaguePackageProduct::GetKey() const { return id; }
