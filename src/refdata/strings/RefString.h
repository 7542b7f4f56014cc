#pragma once
// A localized game text of one text kind (12 league names, 101 quest names,
// 102 quest goal formats, 103 quest descriptions, ...).

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/strings/RefLocalizedText.h"

class RefString : public RefLocalizedText {
 public:
  int32_t type = 0;
  int32_t id = 0;

  static const RecordType& Type();
  // type + id x 1000: unique for kinds 0..999.
  static int32_t MakeKey(int32_t type, int32_t id);
  int32_t GetKey() const override { return MakeKey(type, id); }
  // Lets the constant tables find their texts here.
  void PostLink_Static() override;

  // The row of that kind and id, or none (no log).
  static RefString* FindString(int32_t type, int32_t id);
};
