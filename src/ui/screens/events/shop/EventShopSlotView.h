#pragma once
// The cash shop page's entry of the event-coin shop: the shop's name and
// the time left (until the coin's drops end, then until the event ends),
// refreshed once a second; pressing it opens the event shop. Hidden while
// no event coin is running. The page's slot object carries it.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}
class RefEventCoin;
struct UserEventCoin;

class EventShopSlotView : public engine::Component {
 public:
  engine::Text* txt_shop_name = nullptr;  // also shows the time left
  // The page is rebuilt once the event has ended.
  static inline std::function<void()> rebuild_page;

  void Setup();
  void RefreshSellEndTime();
  void OnBtnEventShop();
  void Update() override;

  const RefEventCoin* ref_event_coin() const { return ref_event_coin_; }

 private:
  std::shared_ptr<UserEventCoin> user_event_coin_;
  const RefEventCoin* ref_event_coin_ = nullptr;
  float next_refresh_time_ = 0.0f;
};
