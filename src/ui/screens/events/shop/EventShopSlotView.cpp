/*
 * Fills the shop page's event entry from either the running event coin or the treasure board, and
 * keeps its remaining time current. Each set-up clears the other event's record, so the time
 * refresh can tell which one it serves by which record is set. `Update` repeats the refresh once
 * its next time is reached, and a refresh that finds the event over asks the page to rebuild
 * itself. A press follows `show_type_` to the matching screen.
 */
#include "ui/screens/events/shop/EventShopSlotView.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/events/RefEventCoin.h"
#include "refdata/strings/StringManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/plate/UIEventPlate.h"
#include "ui/screens/events/shop/UIEventShop.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"

namespace {

// The cast cuts toward zero: 0.9 s left becomes 0, and an event over for 0.4 s also gives 0, so a
// result below zero means at least one full second has passed.
int64_t Seconds(std::chrono::nanoseconds d) { return std::chrono::duration_cast<std::chrono::seconds>(d).count(); }

// A negative time is shown as zero.
std::string Span(int64_t seconds) {
  return StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds < 0 ? 0 : seconds));
}

}  // namespace

void EventShopSlotView::Setup() {
  show_type_ = 0;
  user_event_treasure_ = nullptr;
  user_event_coin_ = UserDataManager::is_instance_created()
                         ? UserDataManager::instance().event_coin_data_manager().GetValidUserEventCoin()
                         : nullptr;
  // No valid coin hides the whole entry; the refresh timer is not started on this path.
  if (user_event_coin_ == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // The row may be missing: the name and time are still shown, but the images keep what they had
  // and a press opens nothing.
  ref_event_coin_ = RefRows::Probe<RefEventCoin>(user_event_coin_->event_coin_ref_id);
  if (ref_event_coin_ != nullptr) {
    SetIcon(ref_event_coin_->icon);
    if (icon_banner != nullptr) icon_banner->set_sprite(ref_event_coin_->title_icon);
  }
  SetName(StringManager::GetEventCoinShopName(user_event_coin_->event_coin_ref_id));
  RefreshSellEndTime();
}

void EventShopSlotView::SetIcon(const std::string& sprite) {
  if (icon_event != nullptr) icon_event->set_sprite(sprite);
  if (icon_event_shadow != nullptr) icon_event_shadow->set_sprite(sprite);
}

void EventShopSlotView::SetName(const std::string& name) {
  if (txt_shop_name != nullptr && txt_shop_name->text() != name) txt_shop_name->set_text(name);
}

void EventShopSlotView::Setup_EventPlate() {
  user_event_coin_ = nullptr;
  ref_event_coin_ = nullptr;
  const UIEventPlate* plate = UIEventPlate::instance();
  user_event_treasure_ = plate != nullptr ? plate->user_event_treasure() : nullptr;
  // Exactly zero time left still counts as running; only a negative value hides the entry.
  if (user_event_treasure_ == nullptr || user_event_treasure_->remain_end_time() < std::chrono::nanoseconds::zero()) {
    user_event_treasure_ = nullptr;
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  SetName(StringManager::GetEventPlateName(user_event_treasure_->event_id));
  if (const auto& data = plate->client_data()) {
    SetIcon(data->ticket_icon);
    if (icon_banner != nullptr) {
      icon_banner->set_sprite(data->title_icon);
      // This one title image has a local position of its own; with other titles the banner's
      // position is not touched.
      if (data->title_icon == "event_treasure_chocolate_img") icon_banner->transform().SetLocalPosition({2.9f, 47.2f, 0.0f});
    }
  }
  RefreshSellEndTime();
  show_type_ = 1;
}

// Shows the time until the drops end while that is above zero, then the time until the event ends.
// With 3600 s of drops and 90000 s of event left it shows the hour; once the drops reach 0 it
// shows the event's time with the other text.
void EventShopSlotView::RefreshSellEndTime() {
  // Set before the early return, so a view without a record also waits a second between tries.
  next_refresh_time_ = engine().time().time() + 1.0f;
  if (user_event_coin_ == nullptr && user_event_treasure_ == nullptr) return;
  const int64_t drop = Seconds(user_event_coin_ != nullptr ? user_event_coin_->remain_end_drop_time()
                                                           : user_event_treasure_->remain_end_time_drop());
  const int64_t end =
      Seconds(user_event_coin_ != nullptr ? user_event_coin_->remain_end_time() : user_event_treasure_->remain_end_time());
  const std::string time = drop > 0 ? StringManager::Format(StringManager::FindUIString("EVENT_LIMIT_1"), {Span(drop)})
                                    : StringManager::Format(StringManager::FindUIString("EVENT_LIMIT_2"), {Span(end)});
  if (txt_sell_end_time != nullptr && txt_sell_end_time->text() != time) txt_sell_end_time->set_text(time);
  // Comes after the text is written. The callback is optional, and each refresh that still finds
  // the event over calls it again.
  if (end < 0 && rebuild_page) rebuild_page();
}

void EventShopSlotView::OnBtnEventShop() {
  if (EventHooks::Get().play_sound) EventHooks::Get().play_sound("effect_default_touch_01", 1);
  if (show_type_ == 1) {
    // The treasure board needs no argument, while the coin shop is opened for the row this entry
    // was set up with.
    if (UIEventPlate* plate = UIEventPlate::instance()) plate->Show();
  } else if (show_type_ == 0 && ref_event_coin_ != nullptr && UIEventShop::instance() != nullptr) {
    UIEventShop::instance()->Show(ref_event_coin_);
  }
}

void EventShopSlotView::Update() {
  // Zero means no refresh has run yet, so a view that was never set up does nothing here.
  if (next_refresh_time_ > 0.0f && engine().time().time() >= next_refresh_time_) RefreshSellEndTime();
}
