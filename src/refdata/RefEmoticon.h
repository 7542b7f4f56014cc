/*
 * A plain row class whose column fields start at zero or empty, with its column record and table
 * key defined out of line.
 */
#pragma once
// An emoticon.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefEmoticon : public RefDataItem {
 public:
  int32_t emoticon_id = 0;
  std::string emoticon_name;
  int32_t promotion_type = 0;
  int32_t view_sequence = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  std::string json_param;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
