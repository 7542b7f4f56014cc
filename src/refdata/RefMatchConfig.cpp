/*
 * Describes the two columns of a match rule, once, on the first call.
 */
#include "refdata/RefMatchConfig.h"

const RecordType& RefMatchConfig::Type() {
  using Self = RefMatchConfig;
  static const RecordType type = RecordType::Of<Self>("RefMatchConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}
