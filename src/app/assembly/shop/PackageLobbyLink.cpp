/*
 * Fills the PackageHooks table so that the shop's package offers can reach popups, lobby, store
 * and fonts. A callback that needs a screen fetches its instance when it is called, not at
 * install, so Install can run before any screen exists and a screen built later is found without
 * linking again. With the screen absent, calls that act do nothing, and calls that ask answer
 * false or null. Several screens are reached only by string name through LobbyHooks, so those
 * names must match the registered ones letter for letter.
 */
#include "app/assembly/shop/PackageLobbyLink.h"

#include <memory>
#include <utility>

#include "app/MainControl.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/shop/packages/PackageHooks.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/screens/shop/popups/UICashShopMultipackBuy.h"
#include "ui/screens/shop/popups/UIMonthlyAmount.h"
#include "ui/screens/shop/popups/UIPackageList.h"

namespace PackageLobbyLink {
namespace {

// The package popups are real screens; the card-pack tooltip and the reward
// presentation are other screens' work, reached by name.
void LinkPopups(PackageHooks& hooks) {
  // Scheduled, circular and season products open the same popup. The argument types choose the
  // overload of Show, so changing a hook's parameter type can change which one runs.
  hooks.detail_scheduled = [](const RefScheduledPackage& package) {
    if (UICashShopMultipackBuy* detail = UICashShopMultipackBuy::instance()) detail->Show(package);
  };
  hooks.detail_circular = [](const std::shared_ptr<UserCircularShop>& shop,
                             const std::shared_ptr<CommonShopItemInfo>& item) {
    if (UICashShopMultipackBuy* detail = UICashShopMultipackBuy::instance()) detail->Show(shop, item);
  };
  hooks.detail_season = [](const std::shared_ptr<const UserShopSeasonPackageProduct>& product) {
    // The popup reads the record and never writes it.
    if (UICashShopMultipackBuy* detail = UICashShopMultipackBuy::instance()) {
      // The cast only drops const to fit the parameter of Show. The pointer still shares the
      // caller's record, so a write added to the popup would change the shop's own data.
      detail->Show(std::const_pointer_cast<UserShopSeasonPackageProduct>(product));
    }
  };
  hooks.package_list_active = [] { return LobbyHooks::Shown("UIPackageList"); };
  hooks.package_list_buy_product = [](engine::Component* slot) {
    // The slot arrives as a plain component. One that is not a UICashShop_Item becomes null in the
    // cast, and the setter is still called with that null.
    if (UIPackageList* list = UIPackageList::instance()) list->set_buy_package_product(dynamic_cast<UICashShop_Item*>(slot));
  };
  hooks.package_list_setup_crown = [] { LobbyHooks::Run("UIPackageList.SetupCrownPackage"); };
  hooks.package_list_buy_move = [] { LobbyHooks::Run("UIPackageList.PackageBuyMove"); };
  // The completion travels into the list together with the claim. With no list there is no claim
  // and done is not called, so the caller cannot count on it to end a wait.
  hooks.free_season_claim = [](int32_t shop_id, PackageHooks::Completion done) {
    if (UIPackageList* list = UIPackageList::instance()) list->CallFreeSeasonPackage(shop_id, std::move(done));
  };
  hooks.card_pack_tooltip_open_on = [](const engine::Transform* target) {
    const UICardPackInfo* info = UICardPackInfo::instance();
    // Compares the target by address: a tooltip open on another product answers false, as does one
    // that exists but is inactive.
    return info != nullptr && info->gameObject()->activeSelf() && info->target() == target;
  };
  hooks.card_pack_tooltip_close = [] {
    if (UICardPackInfo* info = UICardPackInfo::instance()) info->OnClose();
  };
  // Opened on the product; the touch dispatcher closes it at the second touch-down.
  hooks.card_pack_tooltip_show = [](int32_t pack, int32_t league, engine::Transform* target) {
    UICardPackInfo* info = UICardPackInfo::instance();
    if (info == nullptr) return;
    info->SetUp(pack, league, target, false, -1);
    UITouchManager::instance().AddObject(UITouchManager::touch_down, info->gameObject());
  };
  // A preview: no mail slot to claim from.
  hooks.vip_popup_show = [](int32_t piece_id) {
    if (UIMonthlyAmount* popup = UIMonthlyAmount::instance()) popup->Show(piece_id, 0);
  };
  hooks.shop_notice_shown = [] { return LobbyHooks::Shown("UIShopNotice"); };
  hooks.shop_notice_refresh = [] { LobbyHooks::Run("UIShopNotice.Refresh"); };
  hooks.card_pack_screen_shown = [] { return LobbyHooks::Shown("UIOpenCardPack"); };
  // The reward presentation: until it is in, its end comes at once.
  hooks.reward_root_show = [](std::shared_ptr<RewardDataSetForClient>, int32_t, engine::Transform*,
                              PackageHooks::Action end) {
    // The reward, the number and the transform are unnamed because nothing here reads them. The
    // end callback runs inside this call, right after the named action, so the caller must be
    // ready for it before the hook returns.
    LobbyHooks::Run("UIRewardRoot.Show");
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
  // Icons land on the first bottom-menu button's icon; the menu itself
  // stands in for a menu built without one.
  hooks.menu_icon = []() -> engine::Transform* {
    UIMenu* menu = UIMenu::instance();
    if (menu == nullptr) return nullptr;
    const UIMenu_Button* first = menu->btns_menu_bottom[0];
    // The icon is tested as well as the button, so a button without an image also falls back to
    // the menu. Null comes back only when there is no menu at all.
    return first != nullptr && first->icon != nullptr ? &first->icon->transform() : &menu->transform();
  };
  hooks.menu_object = []() -> engine::GameObject* {
    UIMenu* menu = UIMenu::instance();
    return menu != nullptr ? menu->gameObject() : nullptr;
  };
  hooks.menu_canvas_on_top = [] {
    UIMenu* menu = UIMenu::instance();
    if (menu == nullptr || menu->canvas == nullptr) return;
    // Override, layer and order belong together, and this hook does not put the earlier values
    // back. The reward fly-in sets the same three in menu_draw_on_top, so change both places
    // alike.
    menu->canvas->set_overrideSorting(true);
    menu->canvas->set_sortingLayerName("UI");
    menu->canvas->set_sortingOrder(10);
  };
  hooks.account_lock_update = [](bool locked) {
    if (UIAccount* account = UIAccount::instance()) account->LockUpdate(locked);
  };
  hooks.account_locked = [] {
    const UIAccount* account = UIAccount::instance();
    return account != nullptr && account->IsLockUpdate();
  };
  // As with account_locked, a missing object answers false: without a store no purchase counts as
  // running.
  hooks.purchase_in_progress = [] {
    const IAP_PurchaseManager* store = IAP_PurchaseManager::instance();
    return store != nullptr && store->IsProgressPurchase();
  };
  hooks.font = [](int index) -> std::shared_ptr<engine::Font> {
    const MainControl* root = MainControl::instance();
    // With three fonts loaded, index 2 gives the last one, while 3 and -1 give null, as does a
    // missing MainControl.
    if (root == nullptr || index < 0 || static_cast<size_t>(index) >= root->ref_font.size()) return nullptr;
    return root->ref_font[static_cast<size_t>(index)];
  };
}

}  // namespace

// The two groups write different entries of the one shared table, so their order is free.
void Install() {
  PackageHooks& hooks = PackageHooks::Get();
  LinkPopups(hooks);
  LinkLobby(hooks);
}

// Replaces the whole table with a default one, so entries that other code put into it go as well.
void Uninstall() { PackageHooks::Get() = PackageHooks{}; }

}  // namespace PackageLobbyLink
