/*
 * Describes the interface text rows to the record loader and finds them by the hash they carry as
 * id.
 */
#include "refdata/strings/RefUIString.h"

#include "refdata/RefRows.h"

const RecordType& RefUIString::Type() {
  using Self = RefUIString;
  static const RecordType type = RecordType::Of<Self>("RefUIString", {
      RECORD_FIELD(id),
      RECORD_FIELD(category),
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

// Swapping with a temporary gives the buffer away to be freed; clear() could keep the capacity.
void RefUIString::PostLink() { std::string().swap(category); }

RefUIString* RefUIString::FindString(int32_t id) {
  return RefRows::Probe<RefUIString>(id);
}
