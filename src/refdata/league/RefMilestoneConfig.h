#pragma once
// A milestone configuration value under the 31-hash of its key text.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefMilestoneConfig : public RefDataItem {
 public:
  int32_t id = 0;
  float value = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
