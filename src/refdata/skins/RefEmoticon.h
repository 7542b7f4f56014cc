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
  // Text: `param1` names the emoticon's asset; a number in either column
  // still reads as its digits rather than as 0.
  std::string param1;
  std::string param2;
  std::string json_param;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
