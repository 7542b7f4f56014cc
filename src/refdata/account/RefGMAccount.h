#pragma once
// An operator account grade.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefGMAccount : public RefDataItem {
 public:
  int32_t account_grade = 0;
  std::string grade_icon;  // sprite name of the grade
  std::string grade_name;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
