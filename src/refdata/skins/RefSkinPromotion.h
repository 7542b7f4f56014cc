/*
 * Holds both sale windows of a skin in one row keyed by the skin id. The `outgame` window comes
 * with a product id, the `ingame` one with a payment type, id, amount and discount rate.
 */
#pragma once
// The sale windows of a skin.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataItem.h"

class RefSkinPromotion : public RefDataItem {
 public:
  int32_t skin_id = 0;
  int32_t protocol_date = 0;
  Util::DateTime outgame_promotion_begin{};
  Util::DateTime outgame_promotion_end{};
  int32_t outgame_product_id = 0;
  Util::DateTime ingame_promotion_begin{};
  Util::DateTime ingame_promotion_end{};
  int32_t ingame_payment_type = 0;
  int32_t ingame_payment_id = 0;
  int32_t ingame_payment_amount = 0;
  float ingame_discount_rate = 0.0f;
  std::string json_param;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
