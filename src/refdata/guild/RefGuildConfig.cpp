/*
 * Reads guild settings by name or by key. A name is hashed to an integer and then takes the same
 * path as a key.
 */
#include "refdata/guild/RefGuildConfig.h"

#include <string>

#include "foundation/LogSink.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataManager.h"

const RecordType& RefGuildConfig::Type() {
  using Self = RefGuildConfig;
  static const RecordType type = RecordType::Of<Self>("RefGuildConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

float RefGuildConfig::GetValue(std::string_view key) { return GetValue(Util::MakeHashCode(key)); }

float RefGuildConfig::GetValue(int32_t key) {
  // Checking first lets an absent key end in the warning below; the fetched row is dereferenced
  // without a null test.
  if (RefDataManager::ContainsRefData<RefGuildConfig>(key)) {
    return RefDataManager::GetRefData<RefGuildConfig>(key)->value;
  }
  LogSink::Warning("can't find guild config : " + std::to_string(key));
  return 0.0f;
}
