/*
 * Opens the card buying popup for the collection and for the shop's daily portraits, and answers
 * what that popup asks of the lobby. InstallEntries sets the ways in, by card id or by daily slot;
 * InstallServices fills CraftingHooks with lambdas that look up their screen on each call and do
 * nothing, or give a neutral answer, when it is absent. Nothing is cached here, so the hooks can
 * be installed before the screens exist.
 */
#include "app/assembly/shop/CraftingLink.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/collection/crafting/CraftingHooks.h"
#include "ui/screens/collection/crafting/UISelectCardBuy.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/quests/daily/UIDailyQuest.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/level/UIShopLevelUp.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "userdata/UserDataManager.h"

namespace {

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

void ShowDaily(int32_t slot_id) {
  UISelectCardBuy* popup = UISelectCardBuy::instance();
  // The user data is used only if it has already been created, so a portrait pressed without it
  // does nothing.
  if (popup == nullptr || !UserDataManager::is_instance_created()) return;
  const auto& slots = UserDataManager::instance().daily_card_shop_manager().ShopDailyCardSlot();
  // find leaves the slot table unchanged for an unknown id, and a slot may also be stored as null;
  // in both cases the popup stays closed. The popup receives a shared pointer to const, so it
  // shares ownership of the slot but cannot change it.
  if (auto it = slots.find(slot_id); it != slots.end() && it->second != nullptr) popup->Show(std::shared_ptr<const UserShopDailyCardSlot>(it->second));
}

void InstallEntries() {
  // Showing by name is left empty, because the popup needs a card id or a daily slot to show. The
  // two hooks set below supply one.
  LobbyHooks::SetScreen(
      "UISelectCardBuy", [] { return Shown(UISelectCardBuy::instance()) ? 1 : 0; }, [] {},
      [] {
        if (UISelectCardBuy* p = UISelectCardBuy::instance(); Shown(p)) p->OnBtnClose();
      });
  CardViewHooks::Get().card_crafting = [](int32_t ref_id) {
    if (UISelectCardBuy* p = UISelectCardBuy::instance()) p->Show(ref_id);
  };
  // Installed after the shop's link: the daily portraits open this popup.
  ShopHooks::Get().select_card_buy_daily = ShowDaily;
}

void InstallServices() {
  CraftingHooks& h = CraftingHooks::Get();
  h.discount_rate = [](int32_t id, int32_t payment_type) {
    UIShopLevel* level = UIShopLevel::instance();
    return level != nullptr ? level->GetDiscountRate(id, payment_type) : 1.0f;
  };
  h.unlock_card_discount_rate = [](int32_t ref_id, int32_t payment_type) {
    UIShopLevel* level = UIShopLevel::instance();
    return level != nullptr ? level->GetUnlockCard_Discount_Rate(ref_id, payment_type) : 1.0f;
  };
  h.check_update_user_shop = [] {
    if (UIShopLevel* level = UIShopLevel::instance()) level->CheckUpdateUserShop();
  };
  h.cash_shop_daily_portraits = [] {
    if (UICashShop* shop = UICashShop::instance()) shop->SetupGoblinShopPortrait();
  };
  h.shop_level_up_shown = [] { return Shown(UIShopLevelUp::instance()); };
  h.menu_icon = []() -> engine::Transform* {
    UIMenu* menu = UIMenu::instance();
    // The local is called first, but the button is picked by kCastle and not by its position.
    UIMenu_Button* first = menu != nullptr ? menu->btns_menu_bottom[UIMenuPage::kCastle] : nullptr;
    return first != nullptr && first->icon != nullptr ? &first->icon->transform() : nullptr;
  };
  h.menu_object = []() -> engine::GameObject* { return UIMenu::instance() != nullptr ? UIMenu::instance()->gameObject() : nullptr; };
  h.menu_move_icon_count = [](int32_t count) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetMoveIconCount(count);
  };
  h.menu_draw_above = [](int32_t order) {
    UIMenu* menu = UIMenu::instance();
    if (menu == nullptr || menu->canvas == nullptr) return;
    menu->canvas->set_overrideSorting(true);
    menu->canvas->set_sortingLayerName("UI");
    menu->canvas->set_sortingOrder(order);
  };
  // The caller supplies the slot and must have filled it already. The card-pack and event links
  // differ: they fill the popup's own slot and then show that.
  h.show_new_card = [](UIDeck_SlotRow_Item* slot) {
    if (UIUpgradeComplete* result = UIUpgradeComplete::instance()) result->Show_NewCard(slot);
  };
  // A plain question. The hook of the same name in CardPackHooks also clears the new-card lock,
  // while this one changes nothing.
  h.new_card_shown = [] { return Shown(UIUpgradeComplete::instance()); };
  h.daily_quest_banner = [](int32_t kind, float delay) {
    if (UIDailyQuest* daily = UIDailyQuest::instance()) daily->CheckNShowCompleteBanner(kind, delay);
  };
  // Null while there is no lobby, so test the host before starting a routine on it.
  h.routine_host = []() -> engine::Component* { return UIMain::instance(); };
  h.show_stacked = [] { TurnOnManager::Show_UI(); };
  // The flag is read on each call, so a value set after Install is still seen.
  h.regional_edition = [] { return UIMain::ui_brenlow; };
}

}  // namespace

namespace CraftingLink {

void Install() {
  // The two halves write to different tables, so their order does not matter. What does matter is
  // that the shop's link has run before this one.
  InstallEntries();
  InstallServices();
}

void Uninstall() {
  CraftingHooks::Get() = {};
  // This link sets a single field of CardViewHooks, so only that one is cleared and the rest of
  // the table stays. CraftingHooks is emptied as a whole.
  CardViewHooks::Get().card_crafting = {};
}

}  // namespace CraftingLink
