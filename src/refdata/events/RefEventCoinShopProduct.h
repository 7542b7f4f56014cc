/*
 * Declares a product row that joins the coin it belongs to, the payment asked and the reward
 * given, the last two as a type, a reference id and a quantity.
 */
#pragma once
// A product of an event-coin shop.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefEventCoinShopProduct : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t event_coin_ref_id = 0;
  int32_t sequence = 0;
  std::string icon;
  int32_t payment_type = 0;
  int32_t payment_ref_id = 0;
  int32_t payment_amount = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_value = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
