/*
 * Reads client settings by name, hashing the name to the row key, and hands the numeric reader to
 * ConstServices as a hook.
 */
#include "refdata/config/RefClientConfig.h"

#include "foundation/util/Util.h"
#include "refdata/constants/ConstServices.h"
#include "refdata/RefDataManager.h"

const RecordType& RefClientConfig::Type() {
  using Self = RefClientConfig;
  static const RecordType type = RecordType::Of<Self>("RefClientConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(n_value),
      RECORD_FIELD(s_value),
  });
  return type;
}

const RefClientConfig* RefClientConfig::GetConfig(std::string_view name) {
  // A misspelt name is simply another key, so it normally ends as a missing row.
  return RefDataManager::GetRefData<RefClientConfig>(Util::MakeHashCode(name));
}

float RefClientConfig::GetFloat(std::string_view name) {
  const RefClientConfig* row = GetConfig(name);
  return row == nullptr ? 0.0f : row->n_value;
}

std::string RefClientConfig::GetString(std::string_view name) {
  const RefClientConfig* row = GetConfig(name);
  return row == nullptr ? std::string() : row->s_value;
}

void RefClientConfig::InstallServices() {
  ConstServices::Hooks hooks;
  // The hook captures nothing and looks the setting up on each call, so it holds no row pointer
  // across a reload.
  hooks.client_config_float = [](std::string_view name) { return GetFloat(name); };
  ConstServices::Install(std::move(hooks));
}
