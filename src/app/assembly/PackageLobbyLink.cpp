/*
 * Fills PackageHooks, the table the package shop calls out through, with two groups of entries.
 * The popup entries forward to LobbyHooks by name, so what they pass on is the name and not their
 * arguments; the lobby entries call the wardrobe, menu, account, store and root singletons
 * directly. Those singletons are looked up at call time, and a missing one turns the call into a
 * no-op or a null or false answer.
 */
#include "app/assembly/PackageLobbyLink.h"

#include "app/MainControl.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/shop/packages/PackageHooks.h"

namespace PackageLobbyLink {
namespace {

// The package popups, the card-pack tooltip and the VIP popup are other
// screens' work: named hooks until they are in.
void LinkPopups(PackageHooks& hooks) {
  // The three detail hooks run the same named action, whichever kind of package was picked.
  hooks.detail_scheduled = [](const RefScheduledPackage&) { LobbyHooks::Run("UICashShopMultipackBuy.Show"); };
  hooks.detail_circular = [](const UserCircularShop&, const CommonShopItemInfo&) {
    LobbyHooks::Run("UICashShopMultipackBuy.Show");
  };
  hooks.detail_season = [](const UserShopSeasonPackageProduct&) { LobbyHooks::Run("UICashShopMultipackBuy.Show"); };
  hooks.package_list_active = [] { return LobbyHooks::Shown("UIPackageList"); };
  hooks.package_list_buy_product = [](engine::Component*) { LobbyHooks::Run("UIPackageList.buy_package_product"); };
  hooks.package_list_setup_crown = [] { LobbyHooks::Run("UIPackageList.SetupCrownPackage"); };
  hooks.package_list_buy_move = [] { LobbyHooks::Run("UIPackageList.PackageBuyMove"); };
  hooks.free_season_claim = [](int32_t, PackageHooks::Completion) { LobbyHooks::Run("UIPackageList.CallFreeSeasonPackage"); };
  // Answers whether the tooltip is shown at all; the transform asked about plays no part.
  hooks.card_pack_tooltip_open_on = [](const engine::Transform*) { return LobbyHooks::Shown("UICardPackInfo"); };
  hooks.card_pack_tooltip_close = [] { LobbyHooks::Close("UICardPackInfo"); };
  hooks.card_pack_tooltip_show = [](int32_t, int32_t, engine::Transform*) { LobbyHooks::Run("UICardPackInfo.SetUp"); };
  hooks.vip_popup_show = [](int32_t) { LobbyHooks::Run("UIMonthlyAmount.Show"); };
  hooks.shop_notice_shown = [] { return LobbyHooks::Shown("UIShopNotice"); };
  hooks.shop_notice_refresh = [] { LobbyHooks::Run("UIShopNotice.Refresh"); };
  hooks.card_pack_screen_shown = [] { return LobbyHooks::Shown("UIOpenCardPack"); };
  // The reward presentation: until it is in, its end comes at once.
  hooks.reward_root_show = [](std::shared_ptr<RewardDataSetForClient>, int32_t, engine::Transform*,
                              PackageHooks::Action end) {
    LobbyHooks::Run("UIRewardRoot.Show");
    // The continuation runs inside this same call, after the named action, so a caller must be
    // ready for it before reward_root_show returns. An empty one is skipped, as calling an empty
    // std::function throws.
    if (end) end();
  };
}

void LinkLobby(PackageHooks& hooks) {
  hooks.wardrobe_show = [](int tab) {
    if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->Show(tab);
  };
  hooks.hero_skin_select = [](int32_t actor_id, int32_t skin_id) {
    if (UIHeroSkin_Select* select = UIHeroSkin_Select::instance()) select->SelectSkin(actor_id, skin_id);
  };
  hooks.menu_move_icon_count = [](int32_t count) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetMoveIconCount(count);
  };
  // Callers must handle null here and in menu_object: both return it while no menu exists.
  hooks.menu_icon = []() -> engine::Transform* {
    UIMenu* menu = UIMenu::instance();
    return menu != nullptr ? &menu->transform() : nullptr;
  };
  hooks.menu_object = []() -> engine::GameObject* {
    UIMenu* menu = UIMenu::instance();
    return menu != nullptr ? menu->gameObject() : nullptr;
  };
  hooks.menu_canvas_on_top = [] {
    UIMenu* menu = UIMenu::instance();
    // The canvas is tested apart from the menu, as a menu can exist with no canvas assigned.
    if (menu == nullptr || menu->canvas == nullptr) return;
    // The override makes the canvas sort by its own layer and order, "UI" and 10, instead of those
    // of a parent canvas.
    menu->canvas->set_overrideSorting(true);
    menu->canvas->set_sortingLayerName("UI");
    menu->canvas->set_sortingOrder(10);
  };
  hooks.account_lock_update = [](bool locked) {
    if (UIAccount* account = UIAccount::instance()) account->LockUpdate(locked);
  };
  hooks.account_locked = [] {
    const UIAccount* account = UIAccount::instance();
    // With no account screen the account reads as unlocked.
    return account != nullptr && account->IsLockUpdate();
  };
  hooks.purchase_in_progress = [] {
    const IAP_PurchaseManager* store = IAP_PurchaseManager::instance();
    return store != nullptr && store->IsProgressPurchase();
  };
  hooks.font = [](int index) -> std::shared_ptr<engine::Font> {
    const MainControl* root = MainControl::instance();
    // With three fonts, indices 0 to 2 return a font, while -1 and 3 return null. The same null
    // comes back before the root exists.
    if (root == nullptr || index < 0 || static_cast<size_t>(index) >= root->ref_font.size()) return nullptr;
    return root->ref_font[static_cast<size_t>(index)];
  };
}

}  // namespace

void Install() {
  // Both helpers write into this one shared table. They set different entries, so their order does
  // not matter.
  PackageHooks& hooks = PackageHooks::Get();
  LinkPopups(hooks);
  LinkLobby(hooks);
}

// Assigning a fresh table drops every entry at once, including entries set by other code.
void Uninstall() { PackageHooks::Get() = PackageHooks{}; }

}  // namespace PackageLobbyLink
