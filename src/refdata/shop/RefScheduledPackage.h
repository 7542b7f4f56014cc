/*
 * Holds one package row under its product_ref_id; bonus_rate is text, and the numeric fields start
 * at zero until the row is filled.
 */
#pragma once
// A package sold in a schedule window.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefScheduledPackage : public RefDataItem {
 public:
  int32_t product_ref_id = 0;
  int32_t group_ref_id = 0;
  int32_t min_require_league_ref_id = 0;
  int32_t purchase_limit = 0;
  std::string icon;
  std::string bonus_rate;
  std::string str_param1;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
