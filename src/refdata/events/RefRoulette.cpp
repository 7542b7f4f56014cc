/*
 * Describes the settings row of a spin and keys it by roulette_id.
 */
#include "refdata/events/RefRoulette.h"

const RecordType& RefRoulette::Type() {
  using Self = RefRoulette;
  // The names given here must match members of the class; a member left out of the list would not
  // be part of the description.
  static const RecordType type = RecordType::Of<Self>("RefRoulette", {
      RECORD_FIELD(roulette_id),
      RECORD_FIELD(slot_size),
      RECORD_FIELD(daily_roulette_count),
      RECORD_FIELD(daily_roulette_count_free),
      RECORD_FIELD(times_roulette_count),
      RECORD_FIELD(times_roulette_interval_time_sec),
      RECORD_FIELD(bonus_roulette_interval),
      RECORD_FIELD(variable_amount_calc_param1),
      RECORD_FIELD(variable_amount_calc_param2),
      RECORD_FIELD(variable_amount_calc_param3),
  });
  return type;
}

int32_t RefRoulette::GetKey() const { return roulette_id; }
