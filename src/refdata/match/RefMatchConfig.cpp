/*
 * Looks up match rules by hashed key and converts the stored float to the form the caller needs.
 * The integer GetValue does the lookup; the text overload and the frame, IntFloat and challenge
 * reads go through it and share its handling of a missing rule.
 */
#include "refdata/match/RefMatchConfig.h"

#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "foundation/util/Util.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/challenge/RefChallengeActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefNumbers.h"

const RecordType& RefMatchConfig::Type() {
  using Self = RefMatchConfig;
  static const RecordType type = RecordType::Of<Self>("RefMatchConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

const RefMatchConfig* RefMatchConfig::GetConfig(std::string_view key_text) {
  return RefDataManager::GetRefData<RefMatchConfig>(Util::MakeHashCode(key_text));
}

float RefMatchConfig::GetValue(std::string_view key_text) { return GetValue(Util::MakeHashCode(key_text)); }

float RefMatchConfig::GetValue(int32_t key) {
  // Both checks must precede the read, because the row pointer is dereferenced at once.
  if (RefDataManager::ContainsRefData<RefMatchConfig>() && RefDataManager::ContainsRefData<RefMatchConfig>(key)) {
    return RefDataManager::GetRefData<RefMatchConfig>(key)->value;
  }
  engine::LogWarning("can't find match config : {0}", key);
  return 0.0f;
}

float RefMatchConfig::GetValueWithDefault(int32_t key, float default_value) {
  // Same lookup as GetValue but silent, for keys that may be absent.
  if (RefDataManager::ContainsRefData<RefMatchConfig>() && RefDataManager::ContainsRefData<RefMatchConfig>(key)) {
    return RefDataManager::GetRefData<RefMatchConfig>(key)->value;
  }
  return default_value;
}

int32_t RefMatchConfig::GetFrameValueRound(int32_t key) { return FrameTime::TimeToFrameRound(GetValue(key)); }

IntFloat RefMatchConfig::GetValueIntFloat(int32_t key) { return IntFloat(GetValue(key)); }

bool RefMatchConfig::useChallengeData() {
  // Truncation means the switch needs a full 1: 0.9 becomes 0 and leaves it off, as does a missing
  // rule.
  if (RefNumbers::TruncateToInt32(GetValue(Const::MatchConfig_ReplayRevision_Varuvezi)) < 1) return false;
  if (!RefDataManager::ContainsRefData<RefChallengeActor>()) return false;
  const auto* table = RefDataManager::GetRefDataDic<RefChallengeActor>();
  // A challenge table that is present but empty also counts as off.
  return table != nullptr && !table->empty();
}
