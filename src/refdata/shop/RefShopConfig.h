#pragma once
// A shop configuration value under the 31-hash of its key text.

#include <cstdint>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefShopConfig : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t value = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // The value under the key; 0 and a warning when there is none.
  static float GetValue(int32_t key);
  static int32_t GetIntValue(int32_t key);
  // Lets the constant tables read shop values.
  void PostLink_Static() override;
  // The value read as seconds, in whole frames.
  static float GetFrameValueRound(int32_t key);
  static IntFloat GetValueIntFloat(int32_t key);
};
