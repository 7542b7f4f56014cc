/*
 * Lists the two columns of a widget setting and keys the row by its id column unchanged.
 */
#include "refdata/config/RefNaverPLUG_Config.h"

const RecordType& RefNaverPLUG_Config::Type() {
  using Self = RefNaverPLUG_Config;
  static const RecordType type = RecordType::Of<Self>("RefNaverPLUG_Config", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

int32_t RefNaverPLUG_Config::GetKey() const { return id; }
