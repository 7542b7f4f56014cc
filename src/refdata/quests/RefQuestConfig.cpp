/*
 * Reads quest settings by key as a float, a frame count or an IntFloat. The three readers all end
 * in Find, which warns and returns null for a missing key; GetValue turns that null into 0, and
 * the other two convert its result.
 */
#include "refdata/quests/RefQuestConfig.h"

#include <string>

#include "foundation/FrameTime.h"
#include "foundation/LogSink.h"
#include "refdata/RefDataManager.h"

const RecordType& RefQuestConfig::Type() {
  using Self = RefQuestConfig;
  static const RecordType type = RecordType::Of<Self>("RefQuestConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

namespace {
const RefQuestConfig* Find(int32_t key) {
  if (RefDataManager::ContainsRefData<RefQuestConfig>(key)) return RefDataManager::GetRefData<RefQuestConfig>(key);
  LogSink::Warning("can't find common config : " + std::to_string(key));
  return nullptr;
}
}  // namespace

float RefQuestConfig::GetValue(int32_t key) {
  const RefQuestConfig* row = Find(key);
  return row == nullptr ? 0.0f : static_cast<float>(row->value);
}

float RefQuestConfig::GetFrameValueRound(int32_t key) {
  // The rounded frame count is cast back to float, so callers receive a whole number in a float.
  return static_cast<float>(FrameTime::TimeToFrameRound(GetValue(key)));
}

IntFloat RefQuestConfig::GetValueIntFloat(int32_t key) { return IntFloat(GetValue(key)); }
