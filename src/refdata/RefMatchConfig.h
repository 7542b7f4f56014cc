#pragma once
// A match rule: the value of one configuration key, keyed by the 31-hash of
// the key text.

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefMatchConfig : public RefDataItem {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  int32_t id = 0;
  float value = 0.0f;
};
