/*
 * Declares the settings of one spin as plain integers that start at zero, so a row with no data
 * filled in reads as zero. Its roulette_id doubles as the row key.
 */
#pragma once
// A lucky spin.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefRoulette : public RefDataItem {
 public:
  int32_t roulette_id = 0;
  int32_t slot_size = 0;
  int32_t daily_roulette_count = 0;
  int32_t daily_roulette_count_free = 0;
  int32_t times_roulette_count = 0;
  int32_t times_roulette_interval_time_sec = 0;
  int32_t bonus_roulette_interval = 0;
  int32_t variable_amount_calc_param1 = 0;
  int32_t variable_amount_calc_param2 = 0;
  int32_t variable_amount_calc_param3 = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
