/*
 * Connects the achievement screen to the rest of the interface in both directions through hook
 * tables, so neither side has to call the other directly. One half registers the screen with the
 * lobby and the progress banners; the other fills the table through which the screen reaches
 * menus, account bar, popups and game services. The hooks capture no screen and look singletons up
 * at call time, so installing may come before the screens exist. With a screen missing, a call
 * does nothing or gives null, zero or false.
 */
#include "app/assembly/AchievementLink.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/banner/UIProgressScreens.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/achievements/AchievementHooks.h"
#include "ui/screens/achievements/GameServicesStandIn.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/collection/crafting/UISelectCardBuy.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/lobby/badges/ProgressBadges.h"

namespace {

// Accepts null, so callers can pass a singleton straight in; an object under an inactive parent
// counts as not shown.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// Registers the achievement screen by name: the three functions answer whether it is shown, open
// it and close it.
void InstallEntries() {
  LobbyHooks::SetScreen(
      "UIAchievement", [] { return Shown(UIAchievement::instance()) ? 1 : 0; },
      [] {
        if (UIAchievement* a = UIAchievement::instance()) a->Show();
      },
      [] {
        // Closing acts only on a visible screen, so the hide animation is not started on one that
        // is already hidden.
        if (UIAchievement* a = UIAchievement::instance(); Shown(a)) a->HideNLockAni();
      });
  // Queries answer with integers: this one passes on the result of CheckComplete, called with its
  // notice flag off, and the next turns a bool into 1 or 0.
  LobbyHooks::SetQuery("UIAchievement.CheckComplete", [] { return UIAchievement::instance() != nullptr ? UIAchievement::instance()->CheckComplete(false, 0, 0) : 0; });
  LobbyHooks::SetQuery("UIAchievement.show_player_icon_noti",
                       [] { return UIAchievement::instance() != nullptr && UIAchievement::instance()->show_player_icon_noti() ? 1 : 0; });
  // Same check as in the query above, but with the caller's own arguments and the result dropped.
  UIProgressScreens::hooks().check_complete = [](bool show_noti, int32_t wait, int32_t type) {
    if (UIAchievement* a = UIAchievement::instance()) a->CheckComplete(show_noti, wait, type);
  };
  UIProgressScreens::hooks().setup_player_icon_noti = [](bool on) {
    if (UIAchievement* a = UIAchievement::instance()) a->SetupPlayerIconNoti(on);
  };
}

// Fills the table the achievement code calls. Entries of screens known to the lobby go by name
// through LobbyHooks, the others straight to the singleton.
void InstallServices() {
  AchievementHooks& h = AchievementHooks::Get();
  h.story_show = [] { LobbyHooks::Show("UIStory"); };
  h.story_close = [] {
    // Tested first so that a story screen that is not open gets no close call.
    if (LobbyHooks::Shown("UIStory")) LobbyHooks::Close("UIStory");
  };
  h.ranking_show = [] { LobbyHooks::Show("UIRanking"); };
  h.menu_press = [](int tab) {
    if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(tab);
  };
  h.challenge_mode = [] { LobbyHooks::Run("UIGameMode.OnBtnGameMode_Challenge"); };
  h.account_lock_save = [] {
    if (UIAccount* account = UIAccount::instance()) account->LockUpdate_SaveValue();
  };
  h.account_obtain_increase = [](int32_t type, int32_t n) {
    if (UIAccount* account = UIAccount::instance()) account->SetupObainIncrease(type, n);
  };
  h.account_icon = [](int32_t type) -> engine::Transform* {
    UIAccount* account = UIAccount::instance();
    if (account == nullptr) return nullptr;
    // Type 30 picks the ruby icon and every other type the gold one, so a new currency would show
    // as gold until it gets a case here.
    engine::Image* icon = type == 30 ? account->icon_ruby : account->icon_gold;
    return icon != nullptr ? &icon->transform() : nullptr;
  };
  h.account_object = []() -> engine::GameObject* { return UIAccount::instance() != nullptr ? UIAccount::instance()->gameObject() : nullptr; };
  // The icon of the bottom menu's castle button. Null when the menu, the button or its icon is
  // missing, so callers must test it.
  h.menu_icon = []() -> engine::Transform* {
    UIMenu* menu = UIMenu::instance();
    UIMenu_Button* first = menu != nullptr ? menu->btns_menu_bottom[UIMenuPage::kCastle] : nullptr;
    return first != nullptr && first->icon != nullptr ? &first->icon->transform() : nullptr;
  };
  h.menu_object = []() -> engine::GameObject* { return UIMenu::instance() != nullptr ? UIMenu::instance()->gameObject() : nullptr; };
  h.menu_move_icon_count = [](int32_t count) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetMoveIconCount(count);
  };
  h.menu_moving_icons = []() -> int32_t { return UIMenu::instance() != nullptr ? UIMenu::instance()->move_icon_count() : 0; };
  h.menu_draw_above = [](int32_t order) {
    UIMenu* menu = UIMenu::instance();
    if (menu == nullptr || menu->canvas == nullptr) return;
    // Override sorting has to be on for a nested canvas to use its own layer and order instead of
    // its parent's.
    menu->canvas->set_overrideSorting(true);
    menu->canvas->set_sortingLayerName("UI");
    menu->canvas->set_sortingOrder(order);
  };
  // Shows a card on the upgrade-complete screen. Everything is tested before the card is moved
  // away, and the item is set up before it is shown, so the screen opens with the new card's
  // contents.
  h.show_new_card = [](std::shared_ptr<CardItem> card) {
    UIUpgradeComplete* result = UIUpgradeComplete::instance();
    if (result == nullptr || result->ui_item_new_card == nullptr || card == nullptr) return;
    result->ui_item_new_card->Setup(std::move(card), {});
    result->Show_NewCard(result->ui_item_new_card);
  };
  h.new_card_shown = [] { return Shown(UIUpgradeComplete::instance()); };
  h.essence_effect = [](int32_t rarity_index, int32_t effect_index) -> engine::GameObject* {
    const UISelectCardBuy* popup = UISelectCardBuy::instance();
    return popup != nullptr ? popup->GetEssenceEffect(rarity_index, effect_index) : nullptr;
  };
  h.honor_shop_show = [] { LobbyHooks::Show("UIHonorShop"); };
  h.badge_complete_state = [](int count) {
    if (UIMenu_Button_Achievement* badge = UIMenu_Button_Achievement::instance()) badge->RefreshCompleteState(count);
  };
  h.castle_recount = [] { LobbyHooks::Run("UIMenu_Button_CastleBottom.RefreshExNotiCount"); };
  // Gives the main screen as the component to run routines on; null while there is no main screen.
  h.routine_host = []() -> engine::Component* { return UIMain::instance(); };
  // True only when the popup root exists and its own check agrees; without a root there is no
  // prompt.
  h.induce_update_new_icon = [] {
    UIPopupRoot* popups = UIPopupRoot::instance();
    return popups != nullptr && popups->CheckInduceUpdates_Client("newicon", 2);
  };
  // No game-services platform in this build: the stand-in answers.
  h.game_services_signed_in = [] { return GameServicesStandIn::instance().signed_in; };
  // The report is stored with its callback first and answered straight after, within the same
  // call, so `done` should be ready to run before this returns.
  h.game_services_report = [](const std::string& id, double progress, std::function<void(bool)> done) {
    GameServicesStandIn::instance().ReportProgress(id, progress, std::move(done));
    GameServicesStandIn::instance().Answer();
  };
}

}  // namespace

namespace AchievementLink {

void Install() {
  InstallEntries();
  InstallServices();
}

// Assigning an empty table clears all achievement hooks at once. The progress hooks are cleared
// one by one, because that table is shared and its other entries must stay.
void Uninstall() {
  AchievementHooks::Get() = {};
  UIProgressScreens::hooks().check_complete = {};
  UIProgressScreens::hooks().setup_player_icon_noti = {};
}

}  // namespace AchievementLink
