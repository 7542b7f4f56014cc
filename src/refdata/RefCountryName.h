#pragma once
// A country or area, keyed by the 31-hash of its code.

#include <string>

#include "foundation/RecordType.h"
#include "foundation/Util.h"
#include "refdata/RefDataItem.h"

class RefCountryName : public RefDataItem {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return Util::MakeHashCode(code); }

  std::string code;
  std::string name;
  int32_t ranking_content_id = 0;
  // Set when the table is linked (country order, area flag).
  int32_t sort_index = 0;
  bool is_area = false;
};
