#pragma once
// The account bar over the lobby, as far as the lobby needs it: the
// player's name and castle level, read again at every show. The bar's
// currencies and their shortcuts come with the reward screens.

#include "ui/framework/UISingleton.h"

namespace engine {
class Text;
}

class UIAccount : public UISingleton<UIAccount> {
 public:
  engine::Text* txt_name = nullptr;
  engine::Text* txt_level = nullptr;

  void InitSingleton() override;
  void Show() override;
};

// The side menu beside the castle, as far as the lobby needs it: its bars
// (shown on the castle page only) and the tutorial's skip button.
class UISideMenu : public UISingleton<UISideMenu> {
 public:
  engine::GameObject* bars = nullptr;
  engine::GameObject* btn_skip = nullptr;

  void InitSingleton() override;
  // Shown with the lobby: its buttons' badges that follow a showing are
  // drawn again.
  void Show() override;
  void ShowSideUI(bool b);
};
