/*
 * Reads general settings by id; the frame and IntFloat readers build on GetValue, so a missing
 * setting reaches them as 0 after the warning.
 */
#include "refdata/config/RefCommonConfig.h"

#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "refdata/RefRows.h"

const RecordType& RefCommonConfig::Type() {
  using Self = RefCommonConfig;
  static const RecordType type = RecordType::Of<Self>("RefCommonConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

float RefCommonConfig::GetValue(int32_t id) {
  // Probe leaves the null case to this method, which logs its own warning.
  if (const auto* row = RefRows::Probe<RefCommonConfig>(id)) return row->value;
  engine::LogWarning("can't find common config : {0}", id);
  return 0.0f;
}

float RefCommonConfig::GetFrameValueRound(int32_t id) {
  return static_cast<float>(FrameTime::TimeToFrameRound(GetValue(id)));
}

IntFloat RefCommonConfig::GetValueIntFloat(int32_t id) { return IntFloat(GetValue(id)); }
