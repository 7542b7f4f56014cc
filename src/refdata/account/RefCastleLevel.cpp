/*
 * Supplies the castle level columns and rebuilds the ordered level list from the loaded table.
 */
#include "refdata/account/RefCastleLevel.h"

#include "refdata/RefRows.h"

const RecordType& RefCastleLevel::Type() {
  using Self = RefCastleLevel;
  static const RecordType type = RecordType::Of<Self>("RefCastleLevel", {
      RECORD_FIELD(level),
      RECORD_FIELD(exp),
  });
  return type;
}

void RefCastleLevel::PostLink_Static() {
  // Both lists are cleared and refilled together, because the plain pointers are valid only while
  // the shared ones hold the rows.
  level_list.clear();
  _level_rows.clear();
  RefRows::ForEachShared<RefCastleLevel>([](std::shared_ptr<RefCastleLevel> row) {
    // The pointer must be taken before the move below empties row.
    level_list.push_back(row.get());
    _level_rows.push_back(std::move(row));
  });
}
