/*
 * Describes the two columns of the word table that RefBlackListManager::Setup reads.
 */
#include "refdata/strings/RefBlacklist.h"

const RecordType& RefBlacklist::Type() {
  using Self = RefBlacklist;
  static const RecordType type = RecordType::Of<Self>("RefBlacklist", {
      RECORD_FIELD(id),
      RECORD_FIELD(text),
  });
  return type;
}
