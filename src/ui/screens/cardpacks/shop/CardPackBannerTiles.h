#pragma once
// The card-pack section of the shop page: one tile per purchasable gacha in
// the reference data's order, the sale header while a card-pack buff runs,
// and its countdown refreshed once a second (stopping at zero). The shop's
// banner hands its set-up here.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class RefCardPackGacha;
class UICashShop_CardPack_Item;
class UserBuffInfo;

class CardPackBannerTiles : public engine::Component {
 public:
  engine::GameObject* tr_event_root = nullptr;
  engine::Transform* tr_item_root = nullptr;
  engine::Text* txt_remain_cardpack_buff_time = nullptr;
  UICashShop_CardPack_Item* item_source = nullptr;

  std::vector<const RefCardPackGacha*> list_gacha;
  std::vector<UICashShop_CardPack_Item*> list_cardpack_item;
  std::shared_ptr<UserBuffInfo> cardpack_buff_info;
  float next_updage_time = 0.0f;

  // `rebuild`: the gacha list is read again (the first set-up after login).
  void Setup(bool rebuild);
  void InitRefdata();
  void RefreshCardPackBuff();
  void RefreshItem();
  void Update() override;

 private:
  void ShowCountdown();
  bool active_event_ = false;
};
