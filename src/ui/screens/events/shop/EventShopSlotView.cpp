#include "ui/screens/events/shop/EventShopSlotView.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/events/RefEventCoin.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/shop/UIEventShop.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"

namespace {

int64_t Seconds(std::chrono::nanoseconds d) { return std::chrono::duration_cast<std::chrono::seconds>(d).count(); }

std::string Span(int64_t seconds) {
  return StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds < 0 ? 0 : seconds));
}

}  // namespace

void EventShopSlotView::Setup() {
  user_event_coin_ = UserDataManager::is_instance_created()
                         ? UserDataManager::instance().event_coin_data_manager().GetValidUserEventCoin()
                         : nullptr;
  if (user_event_coin_ == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  ref_event_coin_ = RefRows::Probe<RefEventCoin>(user_event_coin_->event_coin_ref_id);
  RefreshSellEndTime();
}

void EventShopSlotView::RefreshSellEndTime() {
  next_refresh_time_ = engine().time().time() + 1.0f;
  if (user_event_coin_ == nullptr) return;
  const int64_t drop = Seconds(user_event_coin_->remain_end_drop_time());
  const int64_t end = Seconds(user_event_coin_->remain_end_time());
  const std::string time = drop > 0 ? StringManager::Format(StringManager::FindUIString("EVENT_LIMIT_1"), {Span(drop)})
                                    : StringManager::Format(StringManager::FindUIString("EVENT_LIMIT_2"), {Span(end)});
  if (txt_shop_name != nullptr) {
    const std::string text = StringManager::GetEventCoinShopName(user_event_coin_->event_coin_ref_id) + "\n" + time;
    if (txt_shop_name->text() != text) txt_shop_name->set_text(text);
  }
  if (end < 0 && rebuild_page) rebuild_page();
}

void EventShopSlotView::OnBtnEventShop() {
  if (EventHooks::Get().play_sound) EventHooks::Get().play_sound("effect_default_touch_01");
  if (ref_event_coin_ != nullptr && UIEventShop::instance() != nullptr) UIEventShop::instance()->Show(ref_event_coin_);
}

void EventShopSlotView::Update() {
  if (next_refresh_time_ > 0.0f && engine().time().time() >= next_refresh_time_) RefreshSellEndTime();
}
