#pragma once
// The account bar over the lobby, as far as the lobby needs it: the
// player's name and castle level, read again at every show, and the way to
// the own profile. The bar's currencies and their shortcuts come with the
// reward screens.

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
  // The own profile, or its closing when it is already up; the lobby page
  // under it comes back when it closes.
  void OnBtnProfile();
};
