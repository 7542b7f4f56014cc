#pragma once
// An event coin with the schedules that drop and sell it.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefEventCoin : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t drop_schedule_content_type = 0;
  int32_t shop_schedule_content_type = 0;
  int32_t main_payment_type = 0;
  int32_t main_payment_ref_id = 0;
  std::string icon;
  std::string title_icon;
  std::string card_icon;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
