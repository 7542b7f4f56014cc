/*
 * Holds one package row under its league's id; discount_rate is text, so code that calculates with
 * it has to convert it first.
 */
#pragma once
// The package offered on reaching a league.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefLeaguePackage : public RefDataItem {
 public:
  int32_t league_ref_id = 0;
  std::string discount_rate;
  std::string str_param1;
  int32_t period_min = 0;
  int32_t purchase_limit = 0;
  int32_t cooltime_min = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
