#pragma once
// One product row of the event shop: what it grants (gold, a card pack, a
// player icon, essence, a premium package piece), its price in the event
// coin or in essence, and its buy button with the confirmation, the
// request and the reward fly-in.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MsgPackMessage;
class RefEventCoinShopProduct;
class UIEventShop;

class UIEventShopItem : public engine::Component {
 public:
  // ---- set in the scene ----
  engine::Image* icon_coin = nullptr;
  engine::Image* icon_cardpack = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Text* txt_price = nullptr;
  engine::Text* txt_product_count = nullptr;
  engine::Text* txt_product = nullptr;
  engine::Text* txt_name_card = nullptr;
  engine::Button* btn_buy = nullptr;
  engine::GameObject* tr_reward = nullptr;
  engine::GameObject* tr_cardpack = nullptr;
  engine::Animator* effect_ani = nullptr;
  UIEventShop* owner = nullptr;

  void Setup(const RefEventCoinShopProduct* product);
  void OnBtnBuy();
  void EndEvent();

  const RefEventCoinShopProduct* ref_shop_product() const { return ref_shop_product_; }
  bool send_req() const { return send_req_; }
  // The player's holding of the product's currency; none when the event
  // coin has no row of the player's.
  static std::optional<int64_t> Holding(const RefEventCoinShopProduct& product);

 private:
  void Buy();
  void OnBuyReply(const std::shared_ptr<MsgPackMessage>& reply);
  const RefEventCoinShopProduct* ref_shop_product_ = nullptr;
  bool send_req_ = false;
};
