/*
 * Lists the columns of a shop product with its price and its reward, and keys the row by its own
 * id.
 */
#include "refdata/events/RefEventCoinShopProduct.h"

const RecordType& RefEventCoinShopProduct::Type() {
  using Self = RefEventCoinShopProduct;
  static const RecordType type = RecordType::Of<Self>("RefEventCoinShopProduct", {
      RECORD_FIELD(id),
      RECORD_FIELD(event_coin_ref_id),
      RECORD_FIELD(sequence),
      RECORD_FIELD(icon),
      RECORD_FIELD(payment_type),
      RECORD_FIELD(payment_ref_id),
      RECORD_FIELD(payment_amount),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_value),
  });
  return type;
}

// The coin id is not part of the key, so several products can point at one coin.
int32_t RefEventCoinShopProduct::GetKey() const { return id; }
