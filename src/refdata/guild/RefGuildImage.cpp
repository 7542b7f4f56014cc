/*
 * Describes a guild image row and packs its type and id into one key.
 */
#include "refdata/guild/RefGuildImage.h"

const RecordType& RefGuildImage::Type() {
  using Self = RefGuildImage;
  static const RecordType type = RecordType::Of<Self>("RefGuildImage", {
      RECORD_FIELD(image_type),
      RECORD_FIELD(image_id),
      RECORD_FIELD(image),
  });
  return type;
}

int32_t RefGuildImage::MakeKey(int32_t image_type, int32_t image_id) {
  // Adding in 64 bits avoids signed overflow before WrapKey. Type 2 with image 15 gives 20015.
  return WrapKey(int64_t{image_id} + int64_t{image_type} * 10000);
}
