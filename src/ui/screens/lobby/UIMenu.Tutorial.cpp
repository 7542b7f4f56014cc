// The tutorial's hooks into the menu: tabs locked while a stage wants the
// player elsewhere, and the skip of the whole tutorial.
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/Const.h"
#include "engine/rendering/Material.h"
#include "ui/framework/ReplyText.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"

namespace {

// Compared with disable_count; at any other value the castle and battle tabs stay usable.
constexpr int kOnlyBattleUsable = 3;

const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

}  // namespace

// A locked tab: its button off, every image under it grey and its button off.
void UIMenu::LockTab(int index, bool locked) {
  // The index is not checked here: callers must pass one of the five page constants.
  UIMenu_Button* tab = btns_menu_bottom[static_cast<size_t>(index)];
  if (tab == nullptr) return;
  if (auto* button = tab->GetComponent<engine::Button>()) button->set_enabled(!locked);
  const std::string none;
  // Inactive images are included, so a badge that appears later under a locked tab is already
  // grey.
  for (engine::Image* image : tab->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
    image->set_materialName(locked ? GreyMaterial() : none);
    if (auto* button = image->GetComponent<engine::Button>()) button->set_enabled(!locked);
  }
}

// b locks or unlocks, and disable_count picks the tabs. With (true, 3) castle, shop, social and
// game modes lock and battle is left untouched; (false, 3) frees the same four.
void UIMenu::SetDisableButtonForTutorial(bool b, int disable_count) {
  LobbyHooks::Run(b ? "UIMenu_Button_Shop.Lock" : "UIMenu_Button_Shop.Unlock");
  if (disable_count == kOnlyBattleUsable) {
    for (int tab : {UIMenuPage::kCastle, UIMenuPage::kShop, UIMenuPage::kSocial, UIMenuPage::kGameModes}) {
      LockTab(tab, b);
    }
    return;
  }
  for (int tab : {UIMenuPage::kShop, UIMenuPage::kSocial, UIMenuPage::kGameModes}) LockTab(tab, b);
  // Freed whatever b says, so a castle tab locked by an earlier call with 3 comes back when the
  // count changes.
  LockTab(UIMenuPage::kCastle, false);
  LockTab(UIMenuPage::kBattle, false);
  LobbyHooks::Run("UIMenu_Button_CastleBottom.RefreshExNotiCount");
}

// Moves both records together, so the menu and the page switcher agree; no screen is closed or
// shown and no tab changes its look.
void UIMenu::SetCurrentSelectMenuForTutorial(int menu) {
  _current_menu = menu;
  if (UIMenuPage* page = UIMenuPage::instance()) page->cur_index = menu;
}

// The tutorial marked finished on the server; the battle page takes over.
engine::Routine UIMenu::SkipTutorial() {
  co_await engine::NextFrame{};
  // The routine ends once the request is sent and does not wait for the reply. The callback
  // captures nothing and looks the page up again, so it does not depend on this menu still
  // existing.
  HttpClient::instance().SaveTutorialStepSequence(-1, [](std::shared_ptr<MsgPackMessage> reply) {
    if (ReplyText::Succeeded(reply)) {
      LobbyHooks::Run("UIMenu_Button_Shop.ForcePackageBadge");
      // The reply's data is applied before the tutorial is completed and the battle page shown, so
      // those steps run on the updated account.
      LobbyReply::ApplySyncData(*reply, "skip tutorial");
      LobbyHooks::Run("UIOption.MoveUnderViewport");
      LobbyHooks::Run("UITutorial_TEST.Complete");
      LobbyHooks::Run("UISearchOpponent.SetEnabledBaseUI.On");
      LobbyHooks::Run("UIRankUp.ResetLeague");
      if (UIMenuPage* page = UIMenuPage::instance()) page->MoveToPage(UIMenuPage::kBattle, false);
      LobbyHooks::Run("UIMainBattle.EndTutorial");
    }
    // Outside the success check, so the skip button's hook runs after a failed reply as well.
    LobbyHooks::Run("UISideMenu.SkipButton.Interactable");
  });
}
