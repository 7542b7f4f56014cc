/*
 * Lists the seven columns of a bot row; build_order is absent because linking fills it, not the
 * table.
 */
#include "refdata/bots/RefBot.h"

const RecordType& RefBot::Type() {
  using Self = RefBot;
  static const RecordType type = RecordType::Of<Self>("RefBot", {
      RECORD_FIELD(id),
      RECORD_FIELD(type),
      RECORD_FIELD(castle_level_min),
      RECORD_FIELD(castle_level_max),
      RECORD_FIELD(param1),
      RECORD_FIELD(param2),
      RECORD_FIELD(param3),
  });
  return type;
}
