#pragma once
// A general setting under the 31-hash of its name (GameConst::ConfigKey).

#include <cstdint>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefCommonConfig : public RefDataItem {
 public:
  int32_t id = 0;
  float value = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // 0 with a warning when the setting is missing.
  static float GetValue(int32_t id);
  // The value in seconds as a whole number of frames.
  static float GetFrameValueRound(int32_t id);
  static IntFloat GetValueIntFloat(int32_t id);
};
