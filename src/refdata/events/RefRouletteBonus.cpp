/*
 * Lists the columns of a spin's bonus reward. Rows are identified by their own key column, so one
 * roulette_id can have several bonuses.
 */
#include "refdata/events/RefRouletteBonus.h"

const RecordType& RefRouletteBonus::Type() {
  using Self = RefRouletteBonus;
  static const RecordType type = RecordType::Of<Self>("RefRouletteBonus", {
      RECORD_FIELD(key),
      RECORD_FIELD(roulette_id),
      RECORD_FIELD(bonus_sequence),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_amount),
  });
  return type;
}

int32_t RefRouletteBonus::GetKey() const { return key; }
