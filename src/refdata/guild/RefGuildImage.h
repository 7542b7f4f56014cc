#pragma once
// A guild emblem image: symbol (1) or background (2).

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefGuildImage : public RefDataItem {
 public:
  int32_t image_type = 0;
  int32_t image_id = 0;
  std::string image;

  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(image_type, image_id); }

  // image id + image type x 10000 (1 symbol, 2 background).
  static int32_t MakeKey(int32_t image_type, int32_t image_id);
  static int32_t GetKey_Guild_Symbol(int32_t image_id) { return MakeKey(1, image_id); }
  static int32_t GetKey_Guild_Back(int32_t image_id) { return MakeKey(2, image_id); }
};
