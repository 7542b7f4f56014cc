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
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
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
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  co_await engine::WaitForSeconds{OpenCardPackEventSlot::kShopWait};
  ShowEventShop(coin_id);
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
}

}  // namespace

void OpenCardPackEventSlot::SetUp() {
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
  UIMenu* menu = UIMenu::instance();
  const bool on_shop = menu != nullptr && menu->CurrentSelectedMenu() == kShopMenu;
  if (!on_shop && menu != nullptr) menu->OnBtnMenu(kShopMenu);
  if (LobbyHooks::Shown("UIPackageList")) LobbyHooks::Close("UIPackageList");
  if (UIOpenCardPack* reveal = UIOpenCardPack::instance()) reveal->OnBackBtnTouch();
  const int32_t coin_id = ref_event_coin_ != nullptr ? ref_event_coin_->id : 0;
  if (on_shop) {
    ShowEventShop(coin_id);
  } else if (UIMain* lobby = UIMain::instance()) {
    lobby->StartCoroutine(OpenShopLater(coin_id));
  } else {
    ShowEventShop(coin_id);
  }
}
