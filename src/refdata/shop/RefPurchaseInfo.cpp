/*
 * Describes store product rows and searches them by fields other than their id. The lookups scan
 * the table through FindFirst and compare text through Same, so a row with an empty platform or
 * purchase_key is passed over.
 */
#include "refdata/shop/RefPurchaseInfo.h"

#include <string>

#include "refdata/RefRows.h"

const RecordType& RefPurchaseInfo::Type() {
  using Self = RefPurchaseInfo;
  static const RecordType type = RecordType::Of<Self>("RefPurchaseInfo", {
      RECORD_FIELD(id),
      RECORD_FIELD(name),
      RECORD_FIELD(platform),
      RECORD_FIELD(purchase_key),
      RECORD_FIELD(product_type),
      RECORD_FIELD(product_ref_id),
      RECORD_FIELD(need_league_ref_id),
      RECORD_FIELD(need_castle_level),
      RECORD_FIELD(price),
  });
  return type;
}

namespace {
// A text cell the row lacks reads as empty and never matches, not even an
// empty argument.
bool Same(const std::string& cell, std::string_view text) { return !cell.empty() && cell == text; }
}  // namespace

// Type, product and platform must all match; the same product on another platform is a different
// row.
RefPurchaseInfo* RefPurchaseInfo::GetPurchaseInfo(int32_t product_type, int32_t product_ref_id,
                                                  std::string_view platform) {
  return RefRows::FindFirst<RefPurchaseInfo>([&](const RefPurchaseInfo& row) {
    return row.product_type == product_type && row.product_ref_id == product_ref_id && Same(row.platform, platform);
  });
}

// The platform is not checked, so if two platforms used the same key, the earlier row would be
// returned.
RefPurchaseInfo* RefPurchaseInfo::GetPurchaseInfo(std::string_view purchase_key) {
  return RefRows::FindFirst<RefPurchaseInfo>(
      [&](const RefPurchaseInfo& row) { return Same(row.purchase_key, purchase_key); });
}

// This ignores product_ref_id: where a type has several products on the platform, the first one in
// the table stands for them all.
RefPurchaseInfo* RefPurchaseInfo::GetPurchaseInfo_CheckType(int32_t product_type, std::string_view platform) {
  return RefRows::FindFirst<RefPurchaseInfo>(
      [&](const RefPurchaseInfo& row) { return row.product_type == product_type && Same(row.platform, platform); });
}
