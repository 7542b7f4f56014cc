/*
 * Describes a player icon row and works out its sprite and display order when they are first read,
 * keeping both in the row.
 */
#include "refdata/honor/RefHonorPlayerIcon.h"

const RecordType& RefHonorPlayerIcon::Type() {
  using Self = RefHonorPlayerIcon;
  static const RecordType type = RecordType::Of<Self>("RefHonorPlayerIcon", {
      RECORD_FIELD(id),
      RECORD_FIELD(icon),
  });
  return type;
}

std::shared_ptr<const IconSprite> RefHonorPlayerIcon::icon_sprite() {
  if (sprite_ == nullptr) {
    sprite_ = IconData::GetSprite(icon);
    // The fallback is cached as well, so once it is found the row's own icon is not tried again.
    if (sprite_ == nullptr) sprite_ = IconData::GetSprite("icon_profile_01");
  }
  return sprite_;
}

int32_t RefHonorPlayerIcon::show_sequence() {
  // -1 means not set yet; id 7 then gets 700.
  if (show_sequence_ == -1) show_sequence_ = KeyMul(id, 100);
  return show_sequence_;
}
