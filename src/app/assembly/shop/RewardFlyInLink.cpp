/*
 * Gives the reward fly-in its landing places and lets the social screens' claims start a flight. A
 * Target pairs the transform to fly to with the game object of the screen it belongs to, and an
 * empty Target means there is nowhere to land. The screens are fetched when a hook is called, so
 * linking needs none of them to exist. Install also registers the message through which a landed
 * icon reaches the menu.
 */
#include "app/assembly/shop/RewardFlyInLink.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/reward/RewardRootHooks.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/lobby/UIMenuPage.h"

namespace RewardFlyInLink {
namespace {

using Target = RewardRootHooks::Target;

void LinkAccount(RewardRootHooks& hooks) {
  hooks.account_target = [](int32_t type) -> Target {
    UIAccount* account = UIAccount::instance();
    if (account == nullptr) return {};
    // Type 30 picks the ruby icon and every other value, 31 for example, the gold one, so an
    // unknown type still gets a landing place.
    engine::Image* icon = type == 30 ? account->icon_ruby : account->icon_gold;
    if (icon == nullptr) return {};
    // The bar's own landing point, moved onto the counter's icon.
    if (account->tr_icon_target == nullptr) return {&icon->transform(), account->gameObject()};
    // Gold and ruby share this one transform. It is moved at each request, so its position holds
    // only for the latest type asked for.
    account->tr_icon_target->SetPosition(icon->transform().position());
    return {account->tr_icon_target, account->gameObject()};
  };
  hooks.account_obtain_increase = [](int32_t type, int32_t count) {
    if (UIAccount* account = UIAccount::instance()) account->SetupObainIncrease(type, count);
  };
}

void LinkMenu(RewardRootHooks& hooks) {
  hooks.menu_target = []() -> Target {
    UIMenu* menu = UIMenu::instance();
    if (menu == nullptr) return {};
    UIMenu_Button* castle = menu->btns_menu_bottom[UIMenuPage::kCastle];
    // Stricter than menu_icon in the package hooks: a missing castle button or icon gives an empty
    // Target instead of the menu's own transform.
    if (castle == nullptr || castle->icon == nullptr) return {};
    return {&castle->icon->transform(), menu->gameObject()};
  };
  hooks.menu_move_icon_count = [](int32_t count) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetMoveIconCount(count);
  };
  // Above the other screens until the menu restores its own order.
  hooks.menu_draw_on_top = [] {
    UIMenu* menu = UIMenu::instance();
    if (menu == nullptr || menu->canvas == nullptr) return;
    menu->canvas->set_overrideSorting(true);
    menu->canvas->set_sortingLayerName("UI");
    menu->canvas->set_sortingOrder(10);
  };
  // Only stores the id on the menu; this call itself plays nothing.
  hooks.menu_move_sound = [](int32_t sound_id) {
    if (UIMenu* menu = UIMenu::instance()) menu->move_sound_id = sound_id;
  };
}

void LinkNewCard(RewardRootHooks& hooks) {
  hooks.show_new_card = [](std::shared_ptr<CardItem> card) {
    UIUpgradeComplete* popup = UIUpgradeComplete::instance();
    // Everything needed is tested before the first change, so a null card leaves the popup and its
    // slot as they were.
    if (popup == nullptr || popup->ui_item_new_card == nullptr || card == nullptr) return;
    UIDeck_SlotRow_Item* slot = popup->ui_item_new_card;
    slot->Setup(std::move(card), {});
    if (slot->txt_count != nullptr) slot->txt_count->gameObject()->SetActive(false);
    popup->Show_NewCard(slot);
  };
  hooks.new_card_shown = [] { return LobbyHooks::Shown("UIUpgradeComplete"); };
}

// Claims built before the fly-in fly through it now.
void LinkClaims() {
  SocialHooks::Get().support_reward_fly = [](int32_t type, int32_t ref_id, int32_t amount, engine::GameObject* from,
                                             std::function<void()> start, std::function<void()> end) {
    UIRewardRoot* root = UIRewardRoot::instance();
    if (root == nullptr || from == nullptr) {
      // Nothing can fly without a root or a starting object, yet both callbacks still run, start
      // before end, so a claim that waits for the end can finish.
      if (start) start();
      if (end) end();
      return;
    }
    root->SetupRewardInfo(nullptr);
    // SetupAction takes the end callback first, the reverse of this hook's own parameter order.
    // Both must be in place before Show, which gets only the move itself.
    root->SetupAction(std::move(end), std::move(start));
    root->Show(std::make_shared<UIRewardRoot::MoveInfo>(type, ref_id, amount, &from->transform(), false), 0.0f, 1.5f);
  };
}

}  // namespace

void Install() {
  // The castle tab counts each icon that lands on it.
  static const bool registered = [] {
    // Runs once per process, since the static is initialised only on the first Install. A later
    // Install writes the hooks again but does not register the message a second time.
    engine::MessageRegistry::Instance().Register<UIMenu>("OnMoveIconComplete", &UIMenu::OnMoveIconComplete);
    return true;
  }();
  (void)registered;
  RewardRootHooks& hooks = RewardRootHooks::Get();
  LinkAccount(hooks);
  LinkMenu(hooks);
  LinkNewCard(hooks);
  LinkClaims();
  // The card-pack reveal installs its own entries when it is built.
  hooks.card_pack_shown = [] { return LobbyHooks::Shown("UIOpenCardPack"); };
}

// Resets the fly-in's table as a whole, so entries that other code set in it are cleared too.
void Uninstall() { RewardRootHooks::Get() = {}; }

}  // namespace RewardFlyInLink
