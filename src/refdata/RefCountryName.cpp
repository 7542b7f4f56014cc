/*
 * Describes the row's five fields to the record system once, on the first call of Type.
 */
#include "refdata/RefCountryName.h"

const RecordType& RefCountryName::Type() {
  using Self = RefCountryName;
  static const RecordType type = RecordType::Of<Self>("RefCountryName", {
      RECORD_FIELD(code),
      RECORD_FIELD(name),
      RECORD_FIELD(ranking_content_id),
      RECORD_FIELD(sort_index),
      RECORD_FIELD(is_area),
  });
  return type;
}
