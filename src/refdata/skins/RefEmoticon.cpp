/*
 * Describes the columns of the emoticon table and keys its rows by emoticon_id. The description is
 * built at the first Type call and then shared.
 */
#include "refdata/skins/RefEmoticon.h"

const RecordType& RefEmoticon::Type() {
  using Self = RefEmoticon;
  static const RecordType type = RecordType::Of<Self>("RefEmoticon", {
      RECORD_FIELD(emoticon_id),
      RECORD_FIELD(emoticon_name),
      RECORD_FIELD(promotion_type),
      RECORD_FIELD(view_sequence),
      RECORD_FIELD(param1),
      RECORD_FIELD(param2),
      RECORD_FIELD(json_param),
  });
  return type;
}

int32_t RefEmoticon::GetKey() const { return emoticon_id; }
