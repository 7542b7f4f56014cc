/*
 * Describes the game text rows to the record loader and finds them by a key packed from kind and
 * id. Linking also hands the lookup to ConstServices.
 */
#include "refdata/strings/RefString.h"

#include <utility>

#include "refdata/constants/ConstServices.h"
#include "refdata/RefRows.h"
#include "refdata/strings/StringManager.h"

const RecordType& RefString::Type() {
  using Self = RefString;
  static const RecordType type = RecordType::Of<Self>("RefString", {
      RECORD_FIELD(type),
      RECORD_FIELD(id),
      RECORD_FIELD(ko),
      RECORD_FIELD(en),
      RECORD_FIELD(zhCN),
      RECORD_FIELD(zhTW),
      RECORD_FIELD(th),
      RECORD_FIELD(de),
      RECORD_FIELD(fr),
      RECORD_FIELD(ptPT),
      RECORD_FIELD(esES),
      RECORD_FIELD(ru),
      RECORD_FIELD(it),
      RECORD_FIELD(jp),
  });
  return type;
}

int32_t RefString::MakeKey(int32_t type, int32_t id) {
  // Summed in 64 bits so a large id cannot overflow before WrapKey; kind 12 with id 5 gives 5012.
  return WrapKey(int64_t{type} + int64_t{id} * 1000);
}

void RefString::PostLink_Static() {
  ConstServices::Hooks hooks;
  // Goes through StringManager, so the text comes back in the current language.
  hooks.find_string = [](int32_t t, int32_t i) { return StringManager::FindString(t, i); };
  ConstServices::Install(std::move(hooks));
}

RefString* RefString::FindString(int32_t type, int32_t id) {
  const int32_t key = MakeKey(type, id);
  return RefRows::Probe<RefString>(key);
}
