#pragma once
// A single-mode configuration value under the 31-hash of its key text.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefSingleModeConfig : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t value = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // The value under the key; 0 and a warning when there is none.
  static int32_t GetValue(int32_t key);
};
