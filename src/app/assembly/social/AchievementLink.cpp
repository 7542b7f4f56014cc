/*
 * Fills the shared callback tables through which the achievements screen, the icon gallery and the
 * rest of the lobby call each other. Install registers the entries by name, then what the
 * achievements screen asks of others, then the gallery; the three steps write different slots, so
 * their order among themselves is free. Callbacks that touch a screen look it up with instance()
 * when called, not at install, so the screen may be created later. A missing screen turns the call
 * into nothing done, or into 0, false or null, and callers have to accept those answers.
 */
#include "app/assembly/social/AchievementLink.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/banner/UIProgressScreens.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/achievements/AchievementHooks.h"
#include "ui/screens/achievements/GameServicesStandIn.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/achievements/UIHonorShop.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/guild/GuildDataManager_Client.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/profile/UIProfileMenu.h"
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

// Null counts as not shown, so an instance() result can go straight in, and a pointer that passes
// is known to be non-null. activeInHierarchy takes the parents into account too: a screen left
// active under a switched-off parent is not shown.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

void InstallEntries() {
  // A lobby screen is three callbacks under one name: a shown test answering 1 or 0, an opener and
  // a closer.
  LobbyHooks::SetScreen(
      "UIAchievement", [] { return Shown(UIAchievement::instance()) ? 1 : 0; },
      [] {
        if (UIAchievement* a = UIAchievement::instance()) a->Show();
      },
      [] {
        // The shown test guards the close, so a second close, or one before the first opening,
        // does nothing.
        if (UIAchievement* a = UIAchievement::instance(); Shown(a)) a->HideNLockAni();
      });
  // The count comes from the same CheckComplete the progress hook below calls, here with show_noti
  // false and wait and type 0. Without the screen it is 0.
  LobbyHooks::SetQuery("UIAchievement.CheckComplete", [] { return UIAchievement::instance() != nullptr ? UIAchievement::instance()->CheckComplete(false, 0, 0) : 0; });
  LobbyHooks::SetQuery("UIAchievement.show_player_icon_noti",
                       [] { return UIAchievement::instance() != nullptr && UIAchievement::instance()->show_player_icon_noti() ? 1 : 0; });
  // The count CheckComplete returns is dropped here; code that needs the number asks the lobby
  // query above.
  UIProgressScreens::hooks().check_complete = [](bool show_noti, int32_t wait, int32_t type) {
    if (UIAchievement* a = UIAchievement::instance()) a->CheckComplete(show_noti, wait, type);
  };
  UIProgressScreens::hooks().setup_player_icon_noti = [](bool on) {
    if (UIAchievement* a = UIAchievement::instance()) a->SetupPlayerIconNoti(on);
  };
}

// The icon gallery: opened from the lobby by name, from the profile for
// the player's own icons or another player's, and its pick shown on the
// top bar, the profile and the guild list.
void InstallHonorShop() {
  LobbyHooks::SetScreen(
      "UIHonorShop", [] { return Shown(UIHonorShop::instance()) ? 1 : 0; },
      [] {
        if (UIHonorShop* shop = UIHonorShop::instance()) shop->Show();
      },
      [] {
        if (UIHonorShop* shop = UIHonorShop::instance(); Shown(shop)) shop->HideNLockAni();
      });
  ProfileHooks& p = ProfileHooks::Get();
  p.honor_shop = [](std::shared_ptr<Profile> profile) {
    UIHonorShop* shop = UIHonorShop::instance();
    if (shop == nullptr) return;
    // A null profile selects Show() without arguments, which is the player's own gallery;
    // otherwise the caller's share of the profile moves on to the gallery.
    profile != nullptr ? shop->Show(std::move(profile)) : shop->Show();
  };
  p.update_needed_for_icons = [] {
    UIPopupRoot* popups = UIPopupRoot::instance();
    // Without a popup root the answer is false, so the caller carries on as if no update were
    // needed.
    return popups != nullptr && popups->CheckInduceUpdates_Client("newicon", 2);
  };
  // The profile opened from a ranking page brings the achievements back.
  p.lister_push_turn_on = [before = p.lister_push_turn_on](int init_class) {
    // UIACHIEVEMENT is the class that the profile_menu hook below hands to the profile menu, and
    // that is how a profile opened from this screen finds its way back. The class is consumed here
    // even when the achievements screen is missing; it never reaches the earlier handler.
    if (init_class == UIProfileMenu::UIACHIEVEMENT) {
      if (UIAchievement* a = UIAchievement::instance()) a->PushTurnOn();
      return;
    }
    // The other classes go to the handler that was in the slot when Install ran. One assigned
    // later replaces this wrapper instead of being chained, so it has to be set before. The slot
    // may have been empty, and calling an empty std::function throws.
    if (before) before(init_class);
  };
  AchievementHooks& h = AchievementHooks::Get();
  h.profile_menu = [](engine::RectTransform* target, int32_t user_id, int32_t level, const std::string& name, int32_t point) {
    if (UIProfileMenu* menu = UIProfileMenu::instance(); menu != nullptr && target != nullptr) {
      menu->Show(target, user_id, level, name, point, false, UIProfileMenu::UIACHIEVEMENT);
    }
  };
  h.account_honor_icon = [](const std::string& sprite) {
    // The account bar can exist without its honor icon, so both are tested.
    if (UIAccount* account = UIAccount::instance(); account != nullptr && account->icon_honor != nullptr) account->icon_honor->set_sprite(sprite);
  };
  h.profile_icon_changed = [](int32_t icon) {
    // Another player's open profile must keep that player's icon, so the new one is applied just
    // when the profile on show is the player's own.
    if (UIProfile* profile = UIProfile::instance(); Shown(profile) && profile->IsMyProfile()) profile->RefreshHonorIcon(icon);
  };
  h.guild_members_refresh = [] {
    // instance() gives a reference that can't be tested for null, so has_instance() has to come
    // first.
    if (GuildDataManager_Client::has_instance()) {
      GuildDataManager_Client::instance().RefreshSelect_Update_GuildData(GameConst::Guild::InfoBase::Index::Guild_Member);
    }
  };
}

void InstallServices() {
  AchievementHooks& h = AchievementHooks::Get();
  // A trophy reaching its next tier drops its banner in.
  h.trophy_banner = [](std::shared_ptr<const UserTrophy> trophy, float delay) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->SpawnNotiBanner(std::move(trophy), delay);
  };
  h.story_show = [] { LobbyHooks::Show("UIStory"); };
  h.story_close = [] {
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
    // Type 30 picks the ruby icon and every other type the gold one, so a new currency type would
    // point at gold until it gets its own case.
    engine::Image* icon = type == 30 ? account->icon_ruby : account->icon_gold;
    // The pointer belongs to the account bar. It is null when the bar or the icon is missing, and
    // a caller must test it before aiming an effect there.
    return icon != nullptr ? &icon->transform() : nullptr;
  };
  h.account_object = []() -> engine::GameObject* { return UIAccount::instance() != nullptr ? UIAccount::instance()->gameObject() : nullptr; };
  h.menu_icon = []() -> engine::Transform* {
    UIMenu* menu = UIMenu::instance();
    // The menu is tested before its button array is indexed; the button and its icon are then
    // tested in turn, as each of them may be missing.
    UIMenu_Button* first = menu != nullptr ? menu->btns_menu_bottom[UIMenuPage::kCastle] : nullptr;
    return first != nullptr && first->icon != nullptr ? &first->icon->transform() : nullptr;
  };
  h.menu_object = []() -> engine::GameObject* { return UIMenu::instance() != nullptr ? UIMenu::instance()->gameObject() : nullptr; };
  h.menu_move_icon_count = [](int32_t count) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetMoveIconCount(count);
  };
  // Reads back the count that menu_move_icon_count sets; with no menu there are no moving icons,
  // hence 0.
  h.menu_moving_icons = []() -> int32_t { return UIMenu::instance() != nullptr ? UIMenu::instance()->move_icon_count() : 0; };
  h.menu_draw_above = [](int32_t order) {
    UIMenu* menu = UIMenu::instance();
    if (menu == nullptr || menu->canvas == nullptr) return;
    // A nested canvas follows its parent's sorting until overrideSorting is on, so without this
    // line the layer and order below would have no effect. The menu keeps the override afterwards;
    // a later call just changes the order.
    menu->canvas->set_overrideSorting(true);
    menu->canvas->set_sortingLayerName("UI");
    menu->canvas->set_sortingOrder(order);
  };
  h.show_new_card = [](std::shared_ptr<CardItem> card) {
    UIUpgradeComplete* result = UIUpgradeComplete::instance();
    // All three are checked before anything changes, so the result screen never opens around an
    // empty card.
    if (result == nullptr || result->ui_item_new_card == nullptr || card == nullptr) return;
    // The card view is filled before Show_NewCard presents it; the other way round it would appear
    // with its previous content. The card is moved from here, so it can't be used below.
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
  // The achievements screen gets the lobby's main component to run its routines on; it is null
  // while there is no lobby.
  h.routine_host = []() -> engine::Component* { return UIMain::instance(); };
  h.induce_update_new_icon = [] {
    UIPopupRoot* popups = UIPopupRoot::instance();
    return popups != nullptr && popups->CheckInduceUpdates_Client("newicon", 2);
  };
  // No game-services platform in this build: the stand-in answers.
  h.game_services_signed_in = [] { return GameServicesStandIn::instance().signed_in; };
  h.game_services_report = [](const std::string& id, double progress, std::function<void(bool)> done) {
    // The report and its callback are handed over first, then Answer() is called at once, so the
    // caller needs no separate step to get its reply.
    GameServicesStandIn::instance().ReportProgress(id, progress, std::move(done));
    GameServicesStandIn::instance().Answer();
  };
}

}  // namespace

namespace AchievementLink {

// Run this after whatever sets ProfileHooks::lister_push_turn_on, since the gallery step wraps the
// handler it finds there.
void Install() {
  InstallEntries();
  InstallServices();
  InstallHonorShop();
}

void Uninstall() {
  // The achievements table is emptied whole, while the profile and progress tables lose single
  // slots, so that handlers other links put there stay in place.
  AchievementHooks::Get() = {};
  ProfileHooks::Get().honor_shop = {};
  ProfileHooks::Get().update_needed_for_icons = {};
  UIProgressScreens::hooks().check_complete = {};
  UIProgressScreens::hooks().setup_player_icon_noti = {};
}

}  // namespace AchievementLink
