#pragma once
// One benefit line of the shop-level popup: a card pack whose price the
// shop level lowers (category 301, named after the pack) or another
// discount category, named after its type.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class UIShopLevel_Discount_Item : public engine::Component {
 public:
  static constexpr int32_t kCardPackCategory = 301;

  engine::Text* txt_discount_info = nullptr;

  // A pooled copy takes its own text (a copy keeps its template's pointer).
  void Awake() override;
  void Setup(int32_t type, int32_t card_pack_id);
  void RefreshText();
  int32_t type() const { return _type; }
  int32_t card_pack_id() const { return _card_pack_id; }

 private:
  int32_t _card_pack_id = -1;
  int32_t _type = 0;
};
