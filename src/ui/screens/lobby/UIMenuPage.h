#pragma once
// The lobby's page switcher: five pages, one per tab of the bottom menu
// (0 castle, 1 shop, 2 social, 3 battle, 4 game modes). A move closes every
// lobby sub-screen from one ordered table, then shows the page's main
// screen; the castle page shows the diorama without its blurred backdrop
// and with the side menu's bars.

#include <array>
#include <string_view>

#include "ui/framework/UISingleton.h"

namespace engine {
class Transform;
}

class UIMenuPage : public UISingleton<UIMenuPage> {
 public:
  static constexpr int kCastle = 0;
  static constexpr int kShop = 1;
  static constexpr int kSocial = 2;
  static constexpr int kBattle = 3;
  static constexpr int kGameModes = 4;
  // The main screen of pages 1 to 4 (index 0: none).
  static constexpr std::array<std::string_view, 5> kPageScreens = {"", "UICashShop", "UISocial", "UIMainBattle",
                                                                  "UIGameMode"};
  // Every lobby sub-screen a move closes, in its order.
  static const std::array<std::string_view, 58>& ClosedOnMove();

  engine::Transform* content_root = nullptr;
  engine::Transform* pages = nullptr;
  engine::Transform* viewport = nullptr;
  float page_width = 0.0f;
  float cur_pos = 0.0f;
  int cur_index = -1;

  void InitSingleton() override;
  // `no_tran`: the lobby's start, which sets the page up without showing
  // the battle page until the lobby itself shows.
  void MoveToPage(int index, bool no_tran);
  int GetCurPage() const { return cur_index; }
  // The castle view or no page: nothing stands behind the lobby.
  bool GetHideBack() const { return cur_index < kShop || cur_index > kGameModes; }
  void SetCurPageForTutorial(int index) { cur_index = index; }
};
