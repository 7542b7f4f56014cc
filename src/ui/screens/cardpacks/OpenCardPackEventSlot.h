#pragma once
// The event-shop shortcut on the reveal page: the current event coin's
// picture, banner and shop name; pressing it leaves the reveal for the shop
// page and opens the event shop of that coin.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RefEventCoin;

class OpenCardPackEventSlot : public engine::Component {
 public:
  // Seconds the lobby takes to bring the shop page in before the event shop opens.
  static constexpr float kShopWait = 1.3f;

  engine::Image* img_coin = nullptr;
  engine::Image* img_banner = nullptr;
  engine::Text* txt_event_shop_name = nullptr;

  // Only the first call that finds a current event coin fills the slot.
  void SetUp();
  void OnBtnEventShop();
  const RefEventCoin* ref_event_coin() const { return ref_event_coin_; }

 private:
  const RefEventCoin* ref_event_coin_ = nullptr;
};
