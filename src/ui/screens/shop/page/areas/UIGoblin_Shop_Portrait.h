#pragma once
// A plain portrait of one daily card offer: the card's picture, type and
// rarity ribbon, its name and count, the price with its currency, and a
// sold-out label over a greyed look. The shop page draws its daily offers
// with the collection's portrait rows; this widget is the shop's own form
// of one, set up from a daily slot alone.

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
struct UserShopDailyCardSlot;

class UIGoblin_Shop_Portrait : public engine::Component {
 public:
  engine::Image* img_card = nullptr;
  engine::Image* img_type = nullptr;
  engine::Image* img_ribbon = nullptr;
  engine::Image* img_payment = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_buy_count = nullptr;
  engine::Text* txt_price = nullptr;
  engine::Text* txt_soldout = nullptr;

  // Nothing without the card's actor row.
  void Setup(const UserShopDailyCardSlot& slot);
  // Sold out: greyed pictures and texts, no currency, the sold-out label.
  void SetState(bool soldout);
};
