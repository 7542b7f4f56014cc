/*
 * Describes the columns of the skin table. The four param columns are loaded alike for heroes and
 * castles; the accessors give them their meaning.
 */
#include "refdata/skins/RefSkin.h"

const RecordType& RefSkin::Type() {
  using Self = RefSkin;
  static const RecordType type = RecordType::Of<Self>("RefSkin", {
      RECORD_FIELD(skin_id),
      RECORD_FIELD(skin_name),
      RECORD_FIELD(target_actor),
      RECORD_FIELD(promotion_type),
      RECORD_FIELD(view_sequence),
      RECORD_FIELD(team_color),
      RECORD_FIELD(param1),
      RECORD_FIELD(param2),
      RECORD_FIELD(param3),
      RECORD_FIELD(param4),
      RECORD_FIELD(json_param),
  });
  return type;
}
