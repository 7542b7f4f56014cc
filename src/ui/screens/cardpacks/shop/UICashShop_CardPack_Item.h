#pragma once
// One card-pack tile of the shop page: the pack's icon, the gacha's name and
// its price for the player's league after the shop-level discount and the
// research rate, in its sale look while a card-pack buff runs. A press opens
// the card-pack screen on it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class RefCardPack;
class RefCardPackGacha;
class RefCardPackGachaPaymentLeague;

class UICashShop_CardPack_Item : public engine::Component {
 public:
  engine::GameObject* tr_event_root = nullptr;
  engine::GameObject* tr_basic_root = nullptr;
  std::array<engine::GameObject*, 3> tr_effect{};
  std::vector<engine::Image*> icon_cardpack_event;
  engine::Image* icon_cardpack_basic = nullptr;
  engine::Image* icon_payment = nullptr;
  engine::Text* txt_cardpack_name = nullptr;
  engine::Text* txt_payment_amount = nullptr;

  const RefCardPackGacha* ref_card_pack_gacha = nullptr;
  const RefCardPack* ref_card_pack = nullptr;
  const RefCardPackGachaPaymentLeague* ref_payment = nullptr;
  int card_pack_price = 0;

  // A pooled copy takes its own parts and its own touch.
  void Awake() override;
  void Setup(const RefCardPackGacha* ref_gacha, bool active_event);
  void OnBtnCardPack();
};
