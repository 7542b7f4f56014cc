#pragma once
// A player icon.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/IconData.h"
#include "refdata/RefDataItem.h"

class RefHonorPlayerIcon : public RefDataItem {
 public:
  int32_t id = 0;
  std::string icon;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // The sprite named `icon`, else "icon_profile_01"; cached once found.
  std::shared_ptr<const IconSprite> icon_sprite();
  // The display order; id x 100 until one is set.
  int32_t show_sequence();
  void set_show_sequence(int32_t value) { show_sequence_ = value; }

 private:
  std::shared_ptr<const IconSprite> sprite_;
  int32_t show_sequence_ = -1;
};
