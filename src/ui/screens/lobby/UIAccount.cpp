#include "ui/screens/lobby/UIAccount.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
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
