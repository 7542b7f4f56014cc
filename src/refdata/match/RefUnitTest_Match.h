/*
 * Holds the time, population, build slots and mana figures of one test-match row.
 */
#pragma once
// A tier of the unit-test match.

#include <cstdint>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefUnitTest_Match : public RefDataItem {
 public:
  int32_t id = 0;
  float time = 0.0f;
  int32_t tier = 0;
  // Population and both mana figures are IntFloat, while time stays a plain float.
  IntFloat population;
  int32_t build_slot_count = 0;
  IntFloat mana_per_sec;
  IntFloat mana_max;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
