/*
 * Supplies the item columns, built once, and keys each row by its id, not by its type.
 */
#include "refdata/account/RefItem.h"

const RecordType& RefItem::Type() {
  using Self = RefItem;
  static const RecordType type = RecordType::Of<Self>("RefItem", {
      RECORD_FIELD(id),
      RECORD_FIELD(type),
      RECORD_FIELD(icon),
      RECORD_FIELD(param1),
      RECORD_FIELD(param2),
      RECORD_FIELD(param3),
      RECORD_FIELD(param4),
      RECORD_FIELD(param5),
  });
  return type;
}

int32_t RefItem::GetKey() const { return id; }
