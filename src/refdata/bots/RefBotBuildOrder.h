#pragma once
// One step of a bot's build order, keyed by bot id and time: id + T * 100,
// T = time * 10 in single precision, truncated toward zero.

#include <cmath>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefBotBuildOrder : public RefDataItem {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override;
  // Hands every step to its bot's build order, in table order; a step of a
  // missing bot fails the load.
  void PostLink_Static() override;

  int32_t id = 0;
  float time = 0.0f;
  int32_t command = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t param3 = 0;
  int32_t param4 = 0;
  int32_t param5 = 0;
  // Set by the AI opponent from `time`.
  int32_t frame_time = 0;
};
