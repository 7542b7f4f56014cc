#pragma once
// The cash shop page's entry of the event-coin shop or of the treasure
// board: its icon and banner, the name and the time left (until the drops end, then until the
// event ends), refreshed once a second; pressing it opens the shop or the
// board. Hidden while no such event is running. The page's slot object
// carries it.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class RefEventCoin;
struct UserEventCoin;
struct UserEventTreasure;

class EventShopSlotView : public engine::Component {
 public:
  engine::Text* txt_shop_name = nullptr;
  engine::Text* txt_sell_end_time = nullptr;
  engine::Image* icon_event = nullptr;
  engine::Image* icon_event_shadow = nullptr;  // drawn with the same sprite
  engine::Image* icon_banner = nullptr;
  // The page is rebuilt once the event has ended.
  static inline std::function<void()> rebuild_page;

  void Setup();
  // The treasure board's entry.
  void Setup_EventPlate();
  void RefreshSellEndTime();
  void OnBtnEventShop();
  void Update() override;

  const RefEventCoin* ref_event_coin() const { return ref_event_coin_; }
  // 0 the event-coin shop, 1 the treasure board.
  int show_type() const { return show_type_; }

 private:
  void SetIcon(const std::string& sprite);
  void SetName(const std::string& name);

  std::shared_ptr<UserEventCoin> user_event_coin_;
  const RefEventCoin* ref_event_coin_ = nullptr;
  std::shared_ptr<UserEventTreasure> user_event_treasure_;
  int show_type_ = 0;
  float next_refresh_time_ = 0.0f;
};
