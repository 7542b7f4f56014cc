#pragma once
// A quest configuration value under the 31-hash of its key text.

#include <cstdint>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefQuestConfig : public RefDataItem {
 public:
  int32_t id = 0;
  float value = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // The value under the key; 0 and a warning when there is none.
  static float GetValue(int32_t key);
  // The value read as seconds, in whole frames.
  static float GetFrameValueRound(int32_t key);
  static IntFloat GetValueIntFloat(int32_t key);
};
