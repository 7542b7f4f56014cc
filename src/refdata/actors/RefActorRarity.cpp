/*
 * Describes the fourteen columns of a rarity row, keyed by the rarity itself, in a static built on
 * the first call. The start_level column here is separate from the start levels
 * RefActorLevelConfig converts with, which come from its own named settings.
 */
#include "refdata/actors/RefActorRarity.h"

const RecordType& RefActorRarity::Type() {
  using Self = RefActorRarity;
  static const RecordType type = RecordType::Of<Self>("RefActorRarity", {
      RECORD_FIELD(rarity),
      RECORD_FIELD(trophy_value),
      RECORD_FIELD(start_level),
      RECORD_FIELD(max_level_card_limit),
      RECORD_FIELD(always_sale_payment_type),
      RECORD_FIELD(always_sale_payment_amount),
      RECORD_FIELD(always_sale_pack_size),
      RECORD_FIELD(special_sale_payment_type),
      RECORD_FIELD(special_sale_payment_amount),
      RECORD_FIELD(surplus_convert_gold),
      RECORD_FIELD(making_disassemble_count),
      RECORD_FIELD(making_assemble_count),
      RECORD_FIELD(making_min_count_once),
      RECORD_FIELD(making_max_count_once),
  });
  return type;
}
