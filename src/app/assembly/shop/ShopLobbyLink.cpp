/*
 * Ties the cash shop and its popups to the rest of the client in both directions. Towards the
 * shop, screens, actions and queries are registered in LobbyHooks under string names, so the lobby
 * can open, close or ask without knowing the classes. Away from it, entries in ShopHooks and a few
 * neighbouring tables lead to the menu, account bar, store and user data. Screens are looked up
 * when a callback runs, and a missing one means no action or a fallback value. The names are the
 * contract: change a string here and wherever it is run.
 */
#include "app/assembly/shop/ShopLobbyLink.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>

#include "app/config/AppConfig.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "app/platform/PlatformUi.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "net/http/ServerConfig.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/account/AccountHooks.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "userdata/shop/PremiumShopData.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/notice/UIShopNotice.h"
#include "ui/screens/shop/popups/UICashShopMultipackBuy.h"
#include "ui/screens/shop/popups/UIMonthlyAmount.h"
#include "ui/screens/shop/popups/UIPackageList.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/mail/UIMail.h"
#include "ui/screens/social/mail/UIMail_RequestHelp.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/RouletteAttendanceData.h"

namespace {
// Declared ahead because LinkAreas fills the portraits with its other hooks, while the definition
// stands further down beside the cast it relies on.
void FillDailyPortraits(ShopHooks& hooks);

// A page that exists may still be hidden, so its own active flag is tested too. The parents' state
// is not looked at, unlike in the UIMain.Shown query.
bool Shown() { return UICashShop::instance() != nullptr && UICashShop::instance()->gameObject()->activeSelf(); }

template <class F>
void OnShop(F f) {
  // Runs f on the page if there is one and does nothing otherwise, which is what allows the names
  // below to be registered before the page is built. The page is fetched afresh at each call, so f
  // should not keep the reference.
  if (UICashShop* shop = UICashShop::instance()) f(*shop);
}

// The callbacks of SetScreen are, in order, the state as 1 or 0, the opening and the closing. This
// page passes a fourth that shows it as well; the popups further down pass three.
void LinkLobby() {
  LobbyHooks::SetScreen(
      "UICashShop", [] { return Shown() ? 1 : 0; }, [] { OnShop([](UICashShop& s) { s.Show(); }); },
      [] {
        OnShop([](UICashShop& s) {
          // Only an active page is hidden, so a close sent to a page that is already away does not
          // start the hiding again.
          if (s.gameObject()->activeSelf()) s.HideNLockAni();
        });
      },
      [] { OnShop([](UICashShop& s) { s.Show(); }); });
  LobbyHooks::SetAction("UICashShop.Setup", [] { OnShop([](UICashShop& s) { s.Setup(); }); });
  LobbyHooks::SetAction("UICashShop.CheckNewPackageProduct",
                        [] { OnShop([](UICashShop& s) { s.CheckNewPackageProduct(); }); });
  LobbyHooks::SetAction("UICashShop.SetupSeasonPackage", [] { OnShop([](UICashShop& s) { s.SetupSeasonPackage(); }); });
  // The lobby's buff and lucky-spin checks, and a profile opened over the page.
  LobbyHooks::SetAction("UICashShop.MonthlyRefreshState", [] { OnShop([](UICashShop& s) { s.MonthlyRefreshState(); }); });
  LobbyHooks::SetAction("UICashShop.SetupMonthlyAmount", [] { OnShop([](UICashShop& s) { s.SetupMonthlyAmount(-1); }); });
  LobbyHooks::SetAction("UICashShop.SetupRoulletRemainTime",
                        [] { OnShop([](UICashShop& s) { s.SetupRoulletRemainTime(); }); });
  LobbyHooks::SetAction("UICashShop.LockShowAni", [] { OnShop([](UICashShop& s) { s.LockShowAni(true); }); });
  // The account bar's ways into the shop: a plus button scrolls it to its
  // row; a profile opened over it pushes it aside until the profile closes.
  AccountHooks::Get().shop_set_scroll = [](float at) { OnShop([at](UICashShop& s) { s.SetScroll(at); }); };
  LobbyHooks::SetAction("UICashShop.PushTurnOn", [] {
    OnShop([](UICashShop& s) {
      // A profile opened while the shop is closed must not touch the page, so the push goes only
      // to an active one.
      if (s.gameObject()->activeSelf()) s.PushTurnOn();
    });
  });
}

// The shop level: the lobby closes its popup on a page change, re-reads
// the discounts after its refreshes and watches the new-card discount that
// ends first; the shop tab announces new cards on discount; the level-up
// popup waits for the lobby's other presentations.
void LinkShopLevel() {
  LobbyHooks::SetScreen(
      "UIShopLevel",
      [] { return UIShopLevel::instance() != nullptr && UIShopLevel::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {
        if (UIShopLevel* level = UIShopLevel::instance()) level->Show();
      },
      [] {
        if (UIShopLevel* level = UIShopLevel::instance()) level->Hide();
      });
  LobbyHooks::SetAction("UIShopLevel.CheckUpdateUserShop", [] {
    if (UIShopLevel* level = UIShopLevel::instance()) level->CheckUpdateUserShop();
  });
  LobbyHooks::SetQuery("UIShopLevel.DiscountRemainMs", [] {
    const UIShopLevel* level = UIShopLevel::instance();
    // Null covers both a missing popup and a popup with no discount to watch. The conditional
    // yields a temporary pointer, and binding it to a const reference keeps it alive to the end of
    // the lambda.
    const auto& watched = level != nullptr ? level->discounts().renew_check_info() : nullptr;
    if (watched == nullptr) return INT_MIN;  // nothing to watch
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(watched->discount_end_remain_time()).count();
    // INT_MIN is reserved for nothing to watch, so real times start at INT_MIN + 1. With 30 days
    // left the count is 2,592,000,000 ms, which does not fit an int and is reported as
    // 2,147,483,647, just under 25 days. A value of -5000 passes unchanged.
    return static_cast<int>(std::clamp<int64_t>(ms, INT_MIN + 1, INT_MAX));
  });
  ShopHooks& hooks = ShopHooks::Get();
  hooks.announce_new_cards = [] {
    // Page and badge are handled apart, so the badge lights even while the page is not built. Its
    // two flags are set before OnBtnNewPackageProduct, the call that shop_badge_refresh makes on
    // its own.
    if (UICashShop* page = UICashShop::instance()) page->show_new_card(true);
    if (UIMenu_Button_Shop* badge = UIMenu_Button_Shop::instance()) {
      badge->set_package_noti_active(true);
      badge->set_noti_active_compulsion(true);
      badge->OnBtnNewPackageProduct();
    }
  };
  hooks.package_list_product_reduction = [] { LobbyHooks::Run("UIPackageList.ProductReduction"); };
  // The collection's card offers are priced with the shop level's discounts.
  CardViewHooks::Get().shop_discount_rate = [](int32_t discount_id, int32_t payment_type) {
    const UIShopLevel* level = UIShopLevel::instance();
    // The rate is read from the popup's own data; without the popup the answer is 1.0f.
    return level != nullptr ? level->GetDiscountRate(discount_id, payment_type) : 1.0f;
  };
  // Busy means either a screen that is up now or a season end whose is_product query is not 0,
  // which can hold while its screen is closed. The tests stop at the first hit. A query that
  // stayed at a value other than 0 would hold the level-up popup back.
  hooks.presentation_busy = [] {
    return LobbyHooks::Shown("UIOpenCardPack") || LobbyHooks::Shown("UIRankUp") || LobbyHooks::Shown("UISeasonEnd") ||
           LobbyHooks::Ask("UISeasonEnd.is_product") != 0 || LobbyHooks::Shown("UIChallengeSeasonEnd") ||
           LobbyHooks::Ask("UIChallengeSeasonEnd.is_product") != 0;
  };
}

void LinkHooks() {
  ShopHooks& hooks = ShopHooks::Get();
  hooks.start_store_purchase = [](const std::string& key, int slot) -> int {
    IAP_PurchaseManager* store = IAP_PurchaseManager::instance();
    // The result is PurchaseItemReq's own code. With no purchase manager nothing is sent and the
    // answer is 2.
    return store != nullptr ? store->PurchaseItemReq(key, slot) : 2;
  };
  hooks.store_price = [](const std::string& key) {
    IAP_PurchaseManager* store = IAP_PurchaseManager::instance();
    // Without the store the price is the literal text -null-, not an empty string, so a caller
    // testing for empty will not catch it.
    return store != nullptr ? store->GetLocalizedPriceString(key) : std::string("-null-");
  };
  // Server and country are two separate answers, left to the caller to combine. Both are asked at
  // each call, so a changed configuration counts without linking again.
  hooks.server_can_buy_ruby = [] { return ServerConfig::current().can_buy_ruby; };
  hooks.country_can_buy_ruby = [] { return AppConfig::current_contry_can_buy_ruby(); };
  hooks.menu_move = [](int page) {
    if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(page);
  };
  // Null while no lobby exists, so the caller has to test it before starting a routine on it.
  hooks.routine_host = []() -> engine::Component* { return UIMain::instance(); };
  hooks.tutorial_remaining = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
  hooks.shop_badge = [](bool on) {
    if (UIMenu_Button_Shop* badge = UIMenu_Button_Shop::instance()) {
      // Switching on also calls OnBtnNewPackageProduct, as announce_new_cards does. Switching off
      // clears the package flag only and leaves the compulsion flag as it was.
      badge->set_package_noti_active(on);
      if (on) badge->OnBtnNewPackageProduct();
    }
  };
  hooks.shop_badge_refresh = [] {
    if (UIMenu_Button_Shop* badge = UIMenu_Button_Shop::instance()) badge->OnBtnNewPackageProduct();
  };
  hooks.account_lock_save = [] {
    if (UIAccount* account = UIAccount::instance()) account->LockUpdate_SaveValue();
  };
  hooks.account_count_up = [](int32_t type, int32_t steps) {
    if (UIAccount* account = UIAccount::instance()) account->SetupObainIncrease(type, steps);
  };
  hooks.account_icon = [](int32_t type) -> engine::Transform* {
    UIAccount* account = UIAccount::instance();
    if (account == nullptr) return nullptr;
    // Makes the same choice as account_target of the reward fly-in, 30 for ruby and anything else
    // for gold, and moves the same shared landing point. A bar without that point gives null here,
    // where the fly-in falls back to the icon itself.
    engine::Image* icon = type == 30 ? account->icon_ruby : account->icon_gold;
    if (icon == nullptr || account->tr_icon_target == nullptr) return nullptr;
    account->tr_icon_target->SetPosition(icon->transform().position());
    return account->tr_icon_target;
  };
  hooks.account_object = []() -> engine::GameObject* {
    UIAccount* account = UIAccount::instance();
    return account != nullptr ? account->gameObject() : nullptr;
  };
  hooks.prepare_card_state = [] { LobbyHooks::Run("UIOpenCardPack.PrepareCardState"); };
  hooks.prepare_upgrade_info = [] { LobbyHooks::Run("UIUpgradeComplete.PrepareUpgradeInfo"); };
  hooks.skin_buy_complete = [](int32_t purchase_id) {
    if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->SkinBuy_Complete(nullptr, purchase_id);
  };
  hooks.wardrobe_show = [](int tab) {
    if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->Show(tab);
  };
  // An emoticon bought (a free one claimed) may leave no free one to offer.
  WardrobeHooks::Get().shop_skin_banner = [] {
    if (UICashShop* shop = UICashShop::instance()) shop->SetupSkinBanner();
  };
}

// Goes from the outside in: the menu turns to page 0, the mail screen shows its help, and the help
// form gets the billing category. Each step tests its own screen, so a missing one is passed over
// and the later steps still run.
void OpenBillingHelp() {
  if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(0);
  if (UIMail* mail = UIMail::instance()) mail->Show_Help();
  if (UIMail_RequestHelp* help = UIMail_RequestHelp::instance()) help->SetCategoryItem(2, "MAIL_HELP_CATEGORY_BILLING");
}

void LinkStore() {
  PlatformUi& ui = PlatformUi::current();
  ui.send_shop_purchase = [](const std::string& platform, const std::string& product_id, const std::string& receipt,
                             int slot, std::function<void(bool)> on_reply) {
    UICashShop* shop = UICashShop::instance();
    // Without the page the purchase stays open in the store for the next start.
    if (shop != nullptr) shop->SendShop_Purchase(platform, product_id, receipt, slot, std::move(on_reply));
  };
  ui.reset_data_load = [] { OnShop([](UICashShop& s) { s.ResetDataLoad(); }); };
  ui.open_billing_help = OpenBillingHelp;
}

// The page's areas whose screens are built elsewhere reach them through the
// lobby's registry, so each does nothing until its screen installs it.
ShopHooks::LuckySpinState LuckySpinState() {
  ShopHooks::LuckySpinState state;
  state.free_spin = LobbyHooks::Ask("UILuckySpin.free_roulette") != 0;
  const auto& roulettes = UserDataManager::instance().roulette_manager().dic_roulette();
  // Only the first roulette of the map is looked at. The free spin is filled in before this test,
  // so with an empty map or a null entry it is still reported, while the waiting flag and the
  // seconds keep their defaults.
  if (roulettes.empty() || roulettes.begin()->second == nullptr) return state;
  state.waiting = LobbyHooks::Ask("UILuckySpin.use_delay") != 0 || LobbyHooks::Ask("UILuckySpin.use_max") != 0;
  // Cut to whole seconds toward zero: 59.9 seconds left give 59, and anything under one second
  // gives 0.
  state.remain_seconds = static_cast<int32_t>(
      std::chrono::duration_cast<std::chrono::seconds>(roulettes.begin()->second->available_remain_time()).count());
  return state;
}

void LinkAreas() {
  ShopHooks& hooks = ShopHooks::Get();
  hooks.castle_backdrop = [](bool shown) { LobbyHooks::Run(shown ? "Castle.ShowBlurredBG" : "Castle.HideBlurredBG"); };
  hooks.lucky_spin_show = [] { LobbyHooks::Show("UILuckySpin"); };
  hooks.lucky_spin_push_turn_on = [] { LobbyHooks::Run("UILuckySpin.PushTurnOn"); };
  hooks.lucky_spin_state = LuckySpinState;
  hooks.regional_edition = [] { return UIMain::ui_brenlow; };
  hooks.show_season_package = [] { return LobbyHooks::Ask("UIPackageList.show_season_package") != 0; };
  // The shop season's own clock, which the lobby renews from the server.
  hooks.season_remain_seconds = []() -> int64_t {
    // Before the user data exists the answer is 0, the same as for a season in its last second, so
    // 0 alone does not prove that a season has ended.
    if (!UserDataManager::is_instance_created()) return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(
               UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kShop))
        .count();
  };
  hooks.is_group_package = [](int32_t shop_id) {
    const UIPackageList* list = UIPackageList::instance();
    // Without the list no package counts as a group package, so the answer can change once the
    // list is built.
    return list != nullptr && list->CheckGroupPackage(shop_id);
  };
  // A failed purchase gives the player's way back to the first of these open.
  hooks.purchase_source_restore = [] {
    // The order decides when several are open: with the detail popup over the package list, only
    // the detail's buttons come back and the list stays. The first two popups are made usable
    // again, whereas the list is closed. The names tested are those registered by
    // LinkPackageDetail, LinkMonthlyAmount and LinkPackageList further down, and must stay equal
    // to them.
    if (LobbyHooks::Shown("UIPackageDetail")) {
      LobbyHooks::Run("UIPackageDetail.EnableButtons");
    } else if (LobbyHooks::Shown("UIMonthlyAmount")) {
      LobbyHooks::Run("UIMonthlyAmount.BtnEnable");
      LobbyHooks::Run("UIMonthlyAmount.EffectOn");
    } else if (LobbyHooks::Shown("UIPackageList")) {
      LobbyHooks::Close("UIPackageList");
    }
  };
  hooks.monthly_effect_off = [] { LobbyHooks::Run("UIMonthlyAmount.EffectOff"); };
  // The card-buy popup is another screen's work, reached by name.
  hooks.select_card_buy_daily = [](int32_t) { LobbyHooks::Run("UISelectCardBuy.Show"); };
  FillDailyPortraits(hooks);
  hooks.card_pack_buy = [] { LobbyHooks::Run("UIOpenCardPack.OnBtnOk"); };
  hooks.card_pack_tap = [] { LobbyHooks::Run("UIOpenCardPack.OnClickScreen"); };
  hooks.card_pack_busy = [] { return LobbyHooks::Ask("UIOpenCardPack.Busy") != 0; };
}

// ---- the shop's popups ----

template <class Screen>
bool Open() {
  // The test of Shown for any popup class that has a static instance() and a gameObject().
  return Screen::instance() != nullptr && Screen::instance()->gameObject()->activeSelf();
}

template <class Screen, class F>
void On(F f) {
  // The popups' counterpart of OnShop: f runs at once on the live screen, or not at all.
  if (Screen* screen = Screen::instance()) f(*screen);
}

void LinkPackageList() {
  LobbyHooks::SetScreen(
      "UIPackageList", [] { return Open<UIPackageList>() ? 1 : 0; },
      [] { On<UIPackageList>([](UIPackageList& l) { l.Show(UIPackageList::ShowType::Season_Package); }); },
      [] { On<UIPackageList>([](UIPackageList& l) { l.OnBtnClose(); }); });
  LobbyHooks::SetQuery("UIPackageList.ShowType", [] {
    const UIPackageList* list = UIPackageList::instance();
    // -1 stands for no list, which works as long as no ShowType has that value.
    return list != nullptr ? static_cast<int>(list->show_type()) : -1;
  });
  // Read by the show_season_package hook set in LinkAreas, which turns the 1 or 0 back into a
  // bool.
  LobbyHooks::SetQuery("UIPackageList.show_season_package", [] {
    const UIPackageList* list = UIPackageList::instance();
    return list != nullptr && list->show_season_package() ? 1 : 0;
  });
  // SetupCrownPackage and PackageBuyMove are run by name from the package hooks, and
  // ProductReduction from package_list_product_reduction, so renaming one here cuts that path
  // without a compile error.
  LobbyHooks::SetAction("UIPackageList.SetupCrownPackage", [] { On<UIPackageList>([](UIPackageList& l) { l.SetupCrownPackage(); }); });
  LobbyHooks::SetAction("UIPackageList.SetupUserSeasonPackage",
                        [] { On<UIPackageList>([](UIPackageList& l) { l.SetupUserSeasonPackage(); }); });
  LobbyHooks::SetAction("UIPackageList.RefreshUserSeasonPackage",
                        [] { On<UIPackageList>([](UIPackageList& l) { l.RefreshUserSeasonPackage(); }); });
  LobbyHooks::SetAction("UIPackageList.ProductReduction", [] { On<UIPackageList>([](UIPackageList& l) { l.ProductReduction(); }); });
  LobbyHooks::SetAction("UIPackageList.PackageBuyMove", [] { On<UIPackageList>([](UIPackageList& l) { l.PackageBuyMove(); }); });
  LobbyHooks::SetAction("UIMenu_Button_Shop.ForcePackageBadge", [] {
    if (UIMenu_Button_Shop* badge = UIMenu_Button_Shop::instance()) {
      // Sets the same two flags as announce_new_cards but does not call OnBtnNewPackageProduct
      // afterwards.
      badge->set_noti_active_compulsion(true);
      badge->set_package_noti_active(true);
    }
  });
}

// The detail popup under both the name the lobby closes it by and the one
// the purchase's failure path gives the buttons back by.
void LinkPackageDetail() {
  for (const char* name : {"UICashShopMultipackBuy", "UIPackageDetail"}) {
    // The opening is left empty because the popup needs a product to show and a name cannot carry
    // one; it is opened through the detail hooks of the package offers. State and closing work
    // alike under both names.
    LobbyHooks::SetScreen(
        name, [] { return Open<UICashShopMultipackBuy>() ? 1 : 0; }, [] {},
        [] { On<UICashShopMultipackBuy>([](UICashShopMultipackBuy& p) { p.OnBtnClose(); }); });
  }
  // Giving the buttons back is done by cancelling the purchase on the popup. The restore hook in
  // LinkAreas runs this name when a purchase has failed.
  LobbyHooks::SetAction("UIPackageDetail.EnableButtons",
                        [] { On<UICashShopMultipackBuy>([](UICashShopMultipackBuy& p) { p.CancelPurchase(); }); });
  ShopHooks& hooks = ShopHooks::Get();
  hooks.package_detail_obtain = [](UIPopup* popup, std::shared_ptr<RewardDataSetForClient> reward) {
    if (UICashShopMultipackBuy* detail = UICashShopMultipackBuy::instance()) detail->ShowProduct(popup, std::move(reward));
  };
}

void LinkMonthlyAmount() {
  // Opening by name does nothing here either: the popup needs a piece id, which the vip_popup_show
  // package hook passes to it.
  LobbyHooks::SetScreen(
      "UIMonthlyAmount", [] { return Open<UIMonthlyAmount>() ? 1 : 0; }, [] {},
      [] { On<UIMonthlyAmount>([](UIMonthlyAmount& p) { p.OnBtnClose(); }); });
  LobbyHooks::SetAction("UIMonthlyAmount.BtnEnable", [] { On<UIMonthlyAmount>([](UIMonthlyAmount& p) { p.BtnEnable(true); }); });
  // The restore hook runs BtnEnable and then this one, undoing what EffectOff, run by
  // monthly_effect_off, has switched off.
  LobbyHooks::SetAction("UIMonthlyAmount.EffectOn", [] { On<UIMonthlyAmount>([](UIMonthlyAmount& p) { p.EnableEffect(true); }); });
  LobbyHooks::SetAction("UIMonthlyAmount.EffectOff", [] { On<UIMonthlyAmount>([](UIMonthlyAmount& p) { p.EnableEffect(false); }); });
  ShopHooks& hooks = ShopHooks::Get();
  hooks.monthly_get_reward = [](std::shared_ptr<RewardDataSetForClient> reward) {
    // Capturing by reference is enough because On calls the lambda before it returns. Without the
    // popup the reward is simply released.
    On<UIMonthlyAmount>([&reward](UIMonthlyAmount& p) { p.GetReward(std::move(reward)); });
  };
}

// The shop notice: at the lobby's start in login mode, after a promotion
// in shop mode; other presentations wait while it shows or has an offer.
void LinkShopNotice() {
  LobbyHooks::SetScreen(
      "UIShopNotice", [] { return Open<UIShopNotice>() ? 1 : 0; },
      [] { On<UIShopNotice>([](UIShopNotice& n) { n.CheckAsAtLogin(); }); },
      [] { On<UIShopNotice>([](UIShopNotice& n) { n.OnBtnClose(); }); });
  // Actions run by name carry no arguments, so each mode of the check has a name of its own: true
  // and false here, false and false for Shop, false and true for Beginner.
  LobbyHooks::SetAction("UIShopNotice.Check_N_Show", [] { On<UIShopNotice>([](UIShopNotice& n) { n.Check_N_Show(true, false); }); });
  LobbyHooks::SetAction("UIShopNotice.Check_N_Show.Shop",
                        [] { On<UIShopNotice>([](UIShopNotice& n) { n.Check_N_Show(false, false); }); });
  LobbyHooks::SetAction("UIShopNotice.Check_N_Show.Beginner",
                        [] { On<UIShopNotice>([](UIShopNotice& n) { n.Check_N_Show(false, true); }); });
  LobbyHooks::SetAction("UIShopNotice.Refresh", [] { On<UIShopNotice>([](UIShopNotice& n) { n.Refresh(); }); });
  // The carousel opens once the lobby's screen shows.
  LobbyHooks::SetQuery("UIMain.Shown", [] {
    const UIMain* lobby = UIMain::instance();
    // Asks for the state within the hierarchy, so a lobby that is active itself but sits under a
    // hidden parent does not count as shown.
    return lobby != nullptr && lobby->gameObject()->activeInHierarchy() ? 1 : 0;
  });
  // Covers the time when an offer is found but the notice is not up yet; the screen's own state
  // would still be 0 then.
  LobbyHooks::SetQuery("UIShopNotice.HasNewItem", [] {
    const UIShopNotice* notice = UIShopNotice::instance();
    return notice != nullptr && notice->find_new_item() ? 1 : 0;
  });
}

// The popups reach the lobby's named operations through the shop's hooks.
void LinkLobbyNames() {
  ShopHooks& hooks = ShopHooks::Get();
  // The view is handed straight on within the same call, so the caller's text needs to live only
  // that long.
  hooks.lobby_run = [](std::string_view name) { LobbyHooks::Run(name); };
  hooks.lobby_shown = [](std::string_view screen) { return LobbyHooks::Shown(screen); };
  hooks.lobby_ask = [](std::string_view name) { return LobbyHooks::Ask(name); };
  // The same test as the package hooks' entry of that name. The two tables are separate, so each
  // needs its own.
  hooks.purchase_in_progress = [] {
    const IAP_PurchaseManager* store = IAP_PurchaseManager::instance();
    return store != nullptr && store->IsProgressPurchase();
  };
  LobbyHooks::SetAction("UICashShop.SetupGoblinShopPortrait", [] { OnShop([](UICashShop& s) { s.SetupGoblinShopPortrait(); }); });
}


// The shop's daily card portraits are the collection's slot-row items.
UIDeck_SlotRow_Item* Portrait(engine::Component& c) { return dynamic_cast<UIDeck_SlotRow_Item*>(&c); }

// The shop handles portraits as plain components, and these hooks cast them back. A component of
// another class is therefore no error: the setup does nothing and the getters return null.
void FillDailyPortraits(ShopHooks& hooks) {
  hooks.daily_portrait_add = [](engine::GameObject& o) -> engine::Component* {
    auto* portrait = o.AddComponent<UIDeck_SlotRow_Item>();
    portrait->icon = WidgetSamples::Panel("Icon", &o, {0, 25}, {130, 130}, {0.55f, 0.62f, 0.72f, 1});
    portrait->rarity_ribbon = WidgetSamples::Panel("Ribbon", &o, {0, -60}, {190, 36}, {0.45f, 0.3f, 0.2f, 1});
    // The name hangs on the ribbon, so it moves and hides with it, whereas icon, ribbon and count
    // hang on the object itself. The ribbon has to be made first.
    portrait->txt_name = WidgetSamples::Label("Name", portrait->rarity_ribbon->gameObject(), {0, 0}, {186, 34}, 20, "");
    portrait->txt_count = WidgetSamples::Label("Count", &o, {0, -88}, {190, 26}, 18, "");
    return portrait;
  };
  hooks.daily_portrait_setup = [](engine::Component& c, std::shared_ptr<const UserShopDailyCardSlot> slot,
                                  std::function<void(engine::Component&)> on_press) {
    if (UIDeck_SlotRow_Item* portrait = Portrait(c)) {
      // The item calls back with its own class and the shop expects a plain component, so this
      // lambda stands between them. It also tests on_press, since calling an empty std::function
      // would throw.
      portrait->SpecialOffersCardSetup(std::move(slot), [on_press = std::move(on_press)](UIDeck_SlotRow_Item& item) {
        if (on_press) on_press(item);
      });
    }
  };
  hooks.daily_portrait_card = [](engine::Component& c) -> std::shared_ptr<CardItem> {
    UIDeck_SlotRow_Item* portrait = Portrait(c);
    // Null can mean a component of another class or a portrait with no card item, and the caller
    // cannot tell which.
    return portrait != nullptr ? portrait->card_item() : nullptr;
  };
  hooks.daily_portrait_slot = [](engine::Component& c) -> std::shared_ptr<const UserShopDailyCardSlot> {
    UIDeck_SlotRow_Item* portrait = Portrait(c);
    return portrait != nullptr ? portrait->user_daily_slot() : nullptr;
  };
}

}  // namespace

namespace ShopLobbyLink {

// Gives the portraits alone, without the rest of the link. Running it before or after Install is
// harmless, as it only writes the same four entries again.
void InstallDailyPortraits() { FillDailyPortraits(ShopHooks::Get()); }

// Names are looked up when a hook runs, not when it is set, so a group may use a name that a later
// one registers: LinkAreas refers to UIPackageList before LinkPackageList has set it.
void Install() {
  LinkLobby();
  LinkHooks();
  LinkStore();
  LinkAreas();
  LinkShopLevel();
  LinkLobbyNames();
  LinkPackageList();
  LinkPackageDetail();
  LinkMonthlyAmount();
  LinkShopNotice();
  InstallPopupNames();
}

void Uninstall() {
  // The shop's own table is reset as a whole. The tables below are shared with other screens, so
  // only single entries are cleared there and the rest of each table stays in place.
  ShopHooks::Get() = ShopHooks{};
  SocialHooks::Get().open_monthly_vip = nullptr;
  CardViewHooks::Get().shop_discount_rate = nullptr;
  AccountHooks::Get().shop_set_scroll = nullptr;
  PlatformUi& ui = PlatformUi::current();
  ui.send_shop_purchase = nullptr;
  ui.reset_data_load = nullptr;
  ui.open_billing_help = nullptr;
}

}  // namespace ShopLobbyLink
