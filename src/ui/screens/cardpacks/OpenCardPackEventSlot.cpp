/*
 * Fills the reveal page's shortcut from the player's current event coin and, on a press, leads
 * from the reveal to that coin's shop. Navigation goes through CardPackHooks, where a hook may be
 * unset. When the shop page is not already selected, the opening is handed to a routine on the
 * lobby, which waits for the page behind the screen lock.
 */
#include "ui/screens/cardpacks/OpenCardPackEventSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/events/RefEventCoin.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"

namespace {

constexpr int kShopMenu = 1;

std::string SpriteOf(const std::string& icon) {
  const auto sprite = IconData::GetSprite(icon);
  return sprite != nullptr ? sprite->name : icon;
}

void ShowEventShop(int32_t coin_id) {
  const auto& show = CardPackHooks::Get().event_shop_show;
  if (show) show(coin_id);
}

// Runs on the lobby, which outlives the reveal that started it.
engine::Routine OpenShopLater(int32_t coin_id) {
  // The lock instance is looked up again after the wait, because it may have gone or appeared in
  // between.
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  co_await engine::WaitForSeconds{OpenCardPackEventSlot::kShopWait};
  ShowEventShop(coin_id);
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
}

}  // namespace

void OpenCardPackEventSlot::SetUp() {
  // Once a coin row is found, later calls leave the slot alone; a call that finds none can be
  // repeated.
  if (ref_event_coin_ != nullptr || !UserDataManager::is_instance_created()) return;
  const auto coin = UserDataManager::instance().event_coin_data_manager().GetValidUserEventCoin();
  if (coin == nullptr) return;
  ref_event_coin_ = RefRows::Probe<RefEventCoin>(coin->event_coin_ref_id);
  if (ref_event_coin_ == nullptr) return;
  if (img_coin != nullptr) img_coin->set_sprite(SpriteOf(ref_event_coin_->icon));
  if (img_banner != nullptr) img_banner->set_sprite(SpriteOf(ref_event_coin_->title_icon));
  if (txt_event_shop_name != nullptr) txt_event_shop_name->set_text(StringManager::GetEventCoinShopName(ref_event_coin_->id));
}

void OpenCardPackEventSlot::OnBtnEventShop() {
  const CardPackHooks& hooks = CardPackHooks::Get();
  const int32_t page = hooks.menu_selected ? hooks.menu_selected() : -1;
  // Read before menu_select changes the page, since it decides below whether to wait.
  const bool on_shop = page == kShopMenu;
  if (!on_shop && page >= 0 && hooks.menu_select) hooks.menu_select(kShopMenu);
  CardPackHooks::Run(hooks.package_list_close);
  if (UIOpenCardPack* reveal = UIOpenCardPack::instance()) reveal->OnBackBtnTouch();
  const int32_t coin_id = ref_event_coin_ != nullptr ? ref_event_coin_->id : 0;
  // Without a lobby to run the routine, or if it refuses, the shop opens at once. With no coin the
  // id is 0.
  if (on_shop || !hooks.lobby_start_routine || !hooks.lobby_start_routine(OpenShopLater(coin_id))) ShowEventShop(coin_id);
}
