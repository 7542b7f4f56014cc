#pragma once
// A forbidden word. Words with an id above RefBlackListManager::slang_filter
// are reported by the check but left visible by the masking when typed as
// written here.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefBlacklist : public RefDataItem {
 public:
  int32_t id = 0;
  std::string text;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
};
