/*
 * Fills callback tables with small lambdas that look up a screen's instance when called and
 * forward to it, so a screen that does not exist turns the call into a no-op or a neutral answer.
 * Install runs one Link function per group of neighbours, then the winner pack's part. The state
 * these lambdas share is the static flag UICardPack_Item::LockNewCard: it is cleared when a new
 * card cannot be shown, when its screen has gone, when that screen reports closing, and on
 * Uninstall.
 */
#include "app/assembly/shop/CardPackLobbyLink.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/events/RefEventCoin.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/reward/RewardRootHooks.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/CardPackSamples.h"
#include "ui/screens/cardpacks/shop/CardPackBannerTiles.h"
#include "ui/screens/cardpacks/UICardPack_Item.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/lobby/badges/ProgressBadges.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/events/shop/UIEventShop.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/framework/widgets/reward/RewardSlotHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"
#include "engine/ui/RectTransform.h"

namespace CardPackLobbyLink {
namespace {

// Takes an instance() result directly, null included. activeInHierarchy also counts the parents,
// so a screen that is switched on under an inactive parent is not shown.
bool Shown(const UIBase* screen) { return screen != nullptr && screen->gameObject()->activeInHierarchy(); }

void LinkShop(CardPackHooks& hooks) {
  hooks.shop_discount_rate = [](int32_t id, int32_t payment_type) {
    UIShopLevel* level = UIShopLevel::instance();
    // With no level screen the rate is 1.0, not 0. CraftingLink's two rate hooks fall back to the
    // same value, so keep them in step.
    return level != nullptr ? level->GetDiscountRate(id, payment_type) : 1.0f;
  };
  hooks.shop_refresh_card_packs = [] {
    if (UICashShop* shop = UICashShop::instance()) shop->RefreshAllCardPackInfo();
  };
  hooks.shop_check_update_user_shop = [] {
    if (UIShopLevel* level = UIShopLevel::instance()) level->CheckUpdateUserShop();
  };
  hooks.shop_shown = [] { return Shown(UICashShop::instance()); };
  hooks.shop_set_dont_touch = [] {
    if (UICashShop* shop = UICashShop::instance()) shop->SetDontTouch();
  };
  hooks.shop_menu_effect = [](bool on) {
    if (UIMenu_Button_Shop* badge = UIMenu_Button_Shop::instance()) badge->ShowEffect(on);
  };
  hooks.not_enough_ruby = [] {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->SpawnNotEnoughRuby({});
  };
  hooks.show_review_popup = [] {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->ShowReviewPopup();
  };
  hooks.turn_on_show_ui = [] { TurnOnManager::Show_UI(); };
  hooks.shop_check_change_effect = [] {
    if (UICashShop* shop = UICashShop::instance()) shop->CheckNShowChangeEffect();
  };
  hooks.account_unlock = [] {
    if (UIAccount* bar = UIAccount::instance()) bar->LockUpdate(false);
  };
  hooks.shop_step_aside = [] {
    if (UICashShop* shop = UICashShop::instance()) {
      // The lock is set before the page is pushed, so it already holds while PushTurnOn runs.
      shop->LockShowAni(true);
      shop->PushTurnOn();
    }
  };
  // The shop's banner lays out its tiles here, made beside it on first use.
  UICashShop_CardPack_Banner::on_setup = [](UICashShop_CardPack_Banner& banner, bool rebuild) {
    // The tiles are searched for and built under the banner's parent, not under the banner itself.
    // A banner without a parent gets none.
    engine::GameObject* area = banner.transform().parent() != nullptr ? banner.transform().parent()->gameObject() : nullptr;
    if (area == nullptr) return;
    auto* tiles = area->GetComponentInChildren<CardPackBannerTiles>(true);
    if (tiles == nullptr) {
      const auto* rect = area->GetComponent<engine::RectTransform>();
      // The width is read once, when the tiles are built. 960 serves only a parent without a
      // RectTransform; a rect that reports a width of 0 is passed on as 0.
      tiles = CardPackSamples::BuildBannerTiles(*area, rect != nullptr ? rect->size().x : 960.0f);
    }
    // Runs for found and for newly built tiles alike, so the first call already fills them.
    tiles->Setup(rebuild);
  };
}

void LinkMenu(CardPackHooks& hooks) {
  hooks.menu_castle_icon = []() -> engine::Transform* {
    UIMenu* menu = UIMenu::instance();
    // The menu, the button and its icon may each be null, and each case gives a null transform
    // that the caller has to expect.
    UIMenu_Button* castle = menu != nullptr ? menu->btns_menu_bottom[UIMenuPage::kCastle] : nullptr;
    return castle != nullptr && castle->icon != nullptr ? &castle->icon->transform() : nullptr;
  };
  hooks.menu_object = []() -> engine::GameObject* {
    UIMenu* menu = UIMenu::instance();
    return menu != nullptr ? menu->gameObject() : nullptr;
  };
  hooks.menu_move_icon_count = [](int32_t count) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetMoveIconCount(count);
  };
  hooks.menu_selected = []() -> int32_t {
    UIMenu* menu = UIMenu::instance();
    // -1 means that there is no menu. 0 would not do here, as it could be read as a page.
    return menu != nullptr ? menu->CurrentSelectedMenu() : -1;
  };
  hooks.menu_select = [](int32_t page) {
    if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(page);
  };
  hooks.package_list_close = [] {
    if (LobbyHooks::Shown("UIPackageList")) LobbyHooks::Close("UIPackageList");
  };
  // The return value tells the caller whether the lobby took the routine. It comes in by value, so
  // on false it is destroyed with the parameter: a caller that moved it in cannot start it
  // elsewhere and has to reach its end state another way.
  hooks.lobby_start_routine = [](engine::Routine routine) {
    UIMain* lobby = UIMain::instance();
    if (lobby == nullptr) return false;
    lobby->StartCoroutine(std::move(routine));
    return true;
  };
  // The reveal's event-coin shortcut: the shop of the running event's coin.
  hooks.event_shop_show = [](int32_t event_coin_id) {
    UIEventShop* shop = UIEventShop::instance();
    const RefEventCoin* coin = RefRows::Probe<RefEventCoin>(event_coin_id);
    // An id without a row leaves coin null, and then nothing opens.
    if (shop != nullptr && coin != nullptr) shop->Show(coin);
  };
  hooks.menu_draw_above = [](int32_t order) {
    UIMenu* menu = UIMenu::instance();
    if (menu == nullptr || menu->canvas == nullptr) return;
    // The canvas follows its parent's sorting until overrideSorting is on; the layer and order set
    // next count only with it. The canvas keeps all three values after the call.
    menu->canvas->set_overrideSorting(true);
    menu->canvas->set_sortingLayerName("UI");
    menu->canvas->set_sortingOrder(order);
  };
}

void LinkNewCard(CardPackHooks& hooks) {
  hooks.prepare_upgrade_info = [] {
    if (UIUpgradeComplete* popup = UIUpgradeComplete::instance()) popup->PrepareUpgradeInfo();
  };
  hooks.show_new_card = [](std::shared_ptr<CardItem> card) {
    UIUpgradeComplete* popup = UIUpgradeComplete::instance();
    if (popup == nullptr || popup->ui_item_new_card == nullptr || card == nullptr) {
      // No screen will open on this path, so none will close and report back. Without this line a
      // lock taken for the card would stay set, and the reveal would go on waiting for it.
      UICardPack_Item::LockNewCard = false;
      return;
    }
    // The popup's own slot is filled before the popup is told to show it. The move leaves card
    // empty, so the null test has to come first.
    popup->ui_item_new_card->Setup(std::move(card), {});
    popup->Show_NewCard(popup->ui_item_new_card);
  };
  // The lock lifts once the new-card screen has gone.
  hooks.new_card_shown = [] {
    const bool shown = Shown(UIUpgradeComplete::instance());
    // This question has a side effect: each false answer also clears the lock. Ask it only after
    // show_new_card, since asking earlier would lift a lock whose screen has yet to open.
    if (!shown) UICardPack_Item::LockNewCard = false;
    return shown;
  };
  // The new-card screen names this as it closes: the next turn may come,
  // also in an open-all that waits on the lock and turns nothing itself.
  LobbyHooks::SetAction("UICardPack_Item.ReleaseLockNewCard", [] { UICardPack_Item::LockNewCard = false; });
  hooks.winner_pack_shown = [] { return LobbyHooks::Shown("UIWinnerCardpack"); };
  hooks.tier_rarity_text = [](const CardItem& card) { return UIDeck::GetTierNRarityText(card); };
}

// The achievements, the menu's achievement mark and the battle page's hero.
void LinkLobbyScreens(CardPackHooks& hooks) {
  hooks.achievement_check = [](bool show_noti, int32_t wait_noti_count, int32_t trophy_type) {
    UIAchievement* achievements = UIAchievement::instance();
    return achievements != nullptr ? achievements->CheckComplete(show_noti, wait_noti_count, trophy_type) : 0;
  };
  hooks.achievement_badge = [](int32_t count) {
    if (UIMenu_Button_Achievement* badge = UIMenu_Button_Achievement::instance()) badge->RefreshCompleteState(count);
  };
  // A pack won from a quest is labelled with the quest detail's league.
  hooks.quest_league_text = [] {
    const UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance();
    // Reads whatever the label holds at this moment and does not ask whether the detail screen is
    // visible. With no screen or no label the result is an empty string.
    return detail != nullptr && detail->txt_league_name != nullptr ? detail->txt_league_name->text() : std::string();
  };
  hooks.battle_delay_active_skin = [](float delay, bool active) {
    UIMainBattle* page = UIMainBattle::instance();
    // Existing is not enough here: a request for a page that is not visible is dropped, not kept
    // for later.
    if (!Shown(page)) return;
    // Shown again only where its front panel is hidden.
    const MainBattle_SelectedHero* hero = page->mainbattle_selected_hero;
    // Only switching on can be refused. With active true and the front panel on, nothing is
    // scheduled; with active false the call goes through whatever the panel does. A missing hero
    // or panel does not block either case.
    if (active && hero != nullptr && hero->tr_foward_ui != nullptr && hero->tr_foward_ui->activeSelf()) return;
    page->DelayActiveSkin(delay, active);
  };
}

// Names the shop and the lobby already call.
void LinkLobbyNames() {
  // The second callback is empty, so the lobby can ask about this screen and close it by name, but
  // showing it by name does nothing.
  LobbyHooks::SetScreen(
      "UIOpenCardPack", [] { return Shown(UIOpenCardPack::instance()) ? 1 : 0; }, [] {},
      [] {
        if (UIOpenCardPack* screen = UIOpenCardPack::instance(); Shown(screen)) screen->Hide();
      });
  LobbyHooks::SetAction("UIOpenCardPack.PrepareCardState", [] {
    if (UIOpenCardPack* screen = UIOpenCardPack::instance()) screen->PrepareCardState();
  });
  LobbyHooks::SetAction("UIOpenCardPack.OnBtnOk", [] {
    if (UIOpenCardPack* screen = UIOpenCardPack::instance()) screen->OnBtnOk(false);
  });
  LobbyHooks::SetAction("UIOpenCardPack.OnClickScreen", [] {
    if (UIOpenCardPack* screen = UIOpenCardPack::instance()) screen->OnClickScreen();
  });
  LobbyHooks::SetQuery("UIOpenCardPack.Busy", [] {
    const UIOpenCardPack* screen = UIOpenCardPack::instance();
    if (screen == nullptr || !Shown(screen)) return 0;
    // The four tests form one condition, and a single one is enough. With pack_count 0, page_count
    // 0 and no reveal running, one pack left in the list still gives 1. A screen that is not shown
    // has answered 0 above, whatever its counters hold.
    return screen->pack_count > 0 || screen->page_count > 0 || screen->revealing() || !screen->ListCardPack().empty() ? 1 : 0;
  });
}

// Fills two tables that lead to the same UIOpenCardPack: RewardRootHooks for the fly-in, and
// RewardSlotHooks for the match reward slots. Both start the reward on that screen and hand out
// its package image as the place to fly to.
void LinkRewardFlyIn() {
  RewardRootHooks& hooks = RewardRootHooks::Get();
  hooks.show_quest_reward = [](std::shared_ptr<RewardDataSetForClient> reward, const std::string& sprite) {
    UIOpenCardPack* screen = UIOpenCardPack::instance();
    if (screen == nullptr) return;
    screen->ShowQuestReward(std::move(reward), sprite);
    // Page 0 is switched off after ShowQuestReward, so that nothing the call does to the page can
    // turn it on again. The package image goes back to scale 1, as it is the target handed out
    // below.
    if (screen->tr_page[0] != nullptr) screen->tr_page[0]->SetActive(false);
    if (screen->img_package != nullptr) screen->img_package->transform().SetLocalScale({1, 1, 1});
  };
  hooks.card_pack_target = []() -> RewardRootHooks::Target {
    UIOpenCardPack* screen = UIOpenCardPack::instance();
    if (screen == nullptr || screen->img_package == nullptr) return {};
    // Both pointers are borrowed from the live screen, so use them at once and do not keep them
    // beyond its life. An empty Target means that there is nowhere to fly to.
    return {&screen->img_package->transform(), screen->gameObject()};
  };
  hooks.card_pack_shown = [] { return Shown(UIOpenCardPack::instance()); };
  // The match reward slots open their won packs here too.
  RewardSlotHooks& slots = RewardSlotHooks::Get();
  slots.prepare_card_state = [] {
    if (UIOpenCardPack* screen = UIOpenCardPack::instance()) screen->PrepareCardState();
  };
  slots.reveal_show = [](const std::shared_ptr<RewardDataSetForClient>& reward,
                         const std::string& sprite) -> RewardSlotHooks::RevealTarget {
    UIOpenCardPack* screen = UIOpenCardPack::instance();
    // The image is tested before the reward is shown, because its transform is part of the answer.
    // That way no reveal starts for a slot that would then get an empty target.
    if (screen == nullptr || screen->img_package == nullptr) return {};
    screen->ShowQuestReward(reward, sprite);
    if (screen->tr_page[0] != nullptr) screen->tr_page[0]->SetActive(false);
    return {&screen->img_package->transform(), screen->gameObject()};
  };
  slots.reveal_set_payment = [](int need) {
    // The value is stored on the screen itself, so the screen must exist by now; otherwise the
    // value is lost.
    if (UIOpenCardPack* screen = UIOpenCardPack::instance()) screen->need_payment_value = need;
  };
}

}  // namespace

void Install() {
  CardPackHooks& hooks = CardPackHooks::Get();
  LinkShop(hooks);
  LinkMenu(hooks);
  LinkNewCard(hooks);
  LinkLobbyScreens(hooks);
  LinkLobbyNames();
  LinkRewardFlyIn();
  // Comes last, so a hook that the winner pack's part may set in the same table is not overwritten
  // by the functions above.
  InstallWinnerPack();
}

void Uninstall() {
  // Empties the whole table, including entries that another link may have put there.
  CardPackHooks::Get() = {};
  UICashShop_CardPack_Banner::on_setup = {};
  RewardSlotHooks& slots = RewardSlotHooks::Get();
  slots.prepare_card_state = {};
  slots.reveal_show = {};
  slots.reveal_set_payment = {};
  LobbyHooks::SetAction("UICardPack_Item.ReleaseLockNewCard", {});
  // A lock still set at this point would outlive the hooks that release it, and the next Install
  // would start out locked.
  UICardPack_Item::LockNewCard = false;
  UninstallWinnerPack();
}

}  // namespace CardPackLobbyLink
