#pragma once
// A match rule: the value of one configuration key, keyed by the 31-hash of
// the key text (the keys are the MatchConfig_ fields of Const). A missing
// rule reads as 0 with one warning per read, except through
// GetValueWithDefault.

#include <cstdint>
#include <string_view>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefMatchConfig : public RefDataItem {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  int32_t id = 0;
  float value = 0.0f;

  // The row of the key text (the manager warns when it is missing).
  static const RefMatchConfig* GetConfig(std::string_view key_text);
  static float GetValue(std::string_view key_text);
  static float GetValue(int32_t key);
  static float GetValueWithDefault(int32_t key, float default_value);
  // The value in seconds as whole simulation frames, rounded.
  static int32_t GetFrameValueRound(int32_t key);
  static IntFloat GetValueIntFloat(int32_t key);
  // Challenge matches use the challenge copies of the actor tables when the
  // configuration enables them and there are challenge actors.
  static bool useChallengeData();
};
