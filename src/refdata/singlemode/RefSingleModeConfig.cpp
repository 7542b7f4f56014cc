/*
 * Describes the table of single-mode settings and reads one setting by key.
 */
#include "refdata/singlemode/RefSingleModeConfig.h"

#include <string>

#include "foundation/LogSink.h"
#include "refdata/RefDataManager.h"

const RecordType& RefSingleModeConfig::Type() {
  using Self = RefSingleModeConfig;
  static const RecordType type = RecordType::Of<Self>("RefSingleModeConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

int32_t RefSingleModeConfig::GetValue(int32_t key) {
  // Checked first because the row is dereferenced at once.
  if (RefDataManager::ContainsRefData<RefSingleModeConfig>(key)) {
    return RefDataManager::GetRefData<RefSingleModeConfig>(key)->value;
  }
  LogSink::Warning("can't find singlemode config : " + std::to_string(key));
  // Callers can't tell this 0 from a stored 0; only the warning marks a missing key.
  return 0;
}
