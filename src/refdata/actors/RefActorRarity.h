#pragma once
// The economy of one card rarity: trophy value, level range, sale offers,
// surplus conversion and card making.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefActorRarity : public RefDataItem {
 public:
  int32_t rarity = 0;
  float trophy_value = 0.0f;
  int32_t start_level = 0;
  int32_t max_level_card_limit = 0;
  int32_t always_sale_payment_type = 0;
  int32_t always_sale_payment_amount = 0;
  int32_t always_sale_pack_size = 0;
  int32_t special_sale_payment_type = 0;
  int32_t special_sale_payment_amount = 0;
  int32_t surplus_convert_gold = 0;
  int32_t making_disassemble_count = 0;
  int32_t making_assemble_count = 0;
  int32_t making_min_count_once = 0;
  int32_t making_max_count_once = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return rarity; }
};
