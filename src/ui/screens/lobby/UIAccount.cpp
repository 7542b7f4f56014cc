/*
 * Fills the account bar with the player's name and castle level, and opens or closes the profile
 * from it. Show leaves the old texts standing while there is no player data. OnBtnProfile works as
 * a toggle and reaches the other screens through named hooks.
 */
#include "ui/screens/lobby/UIAccount.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

void UIAccount::InitSingleton() {
  UISingleton<UIAccount>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIAccount::Show() {
  UISingleton<UIAccount>::Show();
  if (!UserDataManager::is_instance_created()) return;
  const auto& game = UserDataManager::instance().game_data();
  if (game == nullptr) return;
  if (txt_name != nullptr) txt_name->set_text(game->name);
  if (txt_level != nullptr) txt_level->set_text(fmt::format("Lv.{}", game->castle_level));
}

void UIAccount::OnBtnProfile() {
  // A nonzero answer makes the button do nothing at all, closing included.
  if (LobbyHooks::Ask("UILuckySpin.view_product") != 0) return;
  if (LobbyHooks::Shown("UIProfile")) {
    LobbyHooks::Close("UIProfile");
    return;
  }
  if (LobbyHooks::Shown("UIBattleLog")) LobbyHooks::Close("UIBattleLog");
  LobbyHooks::Show("UIProfile");
  UIMenuPage* pages = UIMenuPage::instance();
  // Only the page under the profile is told; without a page screen the -1 falls to the default and
  // no hook runs.
  switch (pages != nullptr ? pages->GetCurPage() : -1) {
    case UIMenuPage::kShop:
      LobbyHooks::Run("UICashShop.LockShowAni");
      LobbyHooks::Run("UICashShop.PushTurnOn");
      break;
    case UIMenuPage::kSocial:
      LobbyHooks::Run("UISocial.PushTurnOn");
      break;
    case UIMenuPage::kBattle:
      LobbyHooks::Run("UIMainBattle.PushTurnOn");
      break;
    case UIMenuPage::kGameModes:
      LobbyHooks::Run("UIGameMode.LockShowAnimation");
      LobbyHooks::Run("UIGameMode.PushTurnOn");
      break;
    default:
      break;
  }
}
