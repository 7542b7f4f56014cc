/*
 * Reads shop settings by key and offers them as float, integer, frame count or IntFloat. The
 * readers all go through Find, so a missing key logs one warning and counts as zero.
 * PostLink_Static hands the integer reader to ConstServices.
 */
#include "refdata/shop/RefShopConfig.h"

#include <string>
#include <utility>

#include "foundation/FrameTime.h"
#include "foundation/LogSink.h"
#include "refdata/constants/ConstServices.h"
#include "refdata/RefDataManager.h"

const RecordType& RefShopConfig::Type() {
  using Self = RefShopConfig;
  static const RecordType type = RecordType::Of<Self>("RefShopConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

namespace {
const RefShopConfig* Find(int32_t key) {
  if (RefDataManager::ContainsRefData<RefShopConfig>(key)) return RefDataManager::GetRefData<RefShopConfig>(key);
  LogSink::Warning("can't find shop config : " + std::to_string(key));
  return nullptr;
}
}  // namespace

float RefShopConfig::GetValue(int32_t key) {
  const RefShopConfig* row = Find(key);
  // The stored integer converts exactly up to 16777216; beyond that a float may round it, so large
  // values belong in GetIntValue.
  return row == nullptr ? 0.0f : static_cast<float>(row->value);
}

int32_t RefShopConfig::GetIntValue(int32_t key) {
  const RefShopConfig* row = Find(key);
  return row == nullptr ? 0 : row->value;
}

void RefShopConfig::PostLink_Static() {
  ConstServices::Hooks hooks;
  // The hook captures no row and looks the key up again at each call, so it follows the table's
  // current contents.
  hooks.shop_config_int = [](int32_t key) { return GetIntValue(key); };
  ConstServices::Install(std::move(hooks));
}

float RefShopConfig::GetFrameValueRound(int32_t key) {
  return static_cast<float>(FrameTime::TimeToFrameRound(GetValue(key)));
}

IntFloat RefShopConfig::GetValueIntFloat(int32_t key) { return IntFloat(GetValue(key)); }
