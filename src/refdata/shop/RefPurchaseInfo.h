#pragma once
// A store product with its purchase key on one platform.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefPurchaseInfo : public RefDataItem {
 public:
  int32_t id = 0;
  std::string name;
  std::string platform;
  std::string purchase_key;
  int32_t product_type = 0;
  int32_t product_ref_id = 0;
  int32_t need_league_ref_id = 0;
  int32_t need_castle_level = 0;
  float price = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // First matches in table order; the Android callers pass "google".
  static RefPurchaseInfo* GetPurchaseInfo(int32_t product_type, int32_t product_ref_id, std::string_view platform);
  static RefPurchaseInfo* GetPurchaseInfo(std::string_view purchase_key);
  static RefPurchaseInfo* GetPurchaseInfo_CheckType(int32_t product_type, std::string_view platform);
};
