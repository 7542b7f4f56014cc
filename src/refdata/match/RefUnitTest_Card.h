#pragma once
// A card of the unit-test match.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefUnitTest_Card : public RefDataItem {
 public:
  int32_t actor_id = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
