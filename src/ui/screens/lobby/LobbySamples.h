#pragma once
// The lobby built by code, for the client's scene and tests: the lobby's
// backdrop with the castle, the account bar, the side menu, the page area
// the page screens stand in, and the bottom menu with its five tabs, each
// wired to its operation; the page switcher beside them.

namespace engine {
class GameObject;
}

class UIAccount;
class UIMain;
class UIMenu;
class UIMenuPage;
class UISideMenu;
class UIMain_Battle;
class UISelectMatchMode;

class Castle;

namespace LobbySamples {

struct Screens {
  UIMain* main = nullptr;
  UIMenu* menu = nullptr;
  UIMenuPage* page = nullptr;
  UIAccount* account = nullptr;
  UISideMenu* side_menu = nullptr;
  // Where page screens go: over the castle, under the menu.
  engine::GameObject* page_root = nullptr;
  // The second battle tab and its mode popup, when the scene has them.
  UIMain_Battle* battle_tab = nullptr;
  UISelectMatchMode* select_match_mode = nullptr;
  // The living castle behind the pages.
  Castle* castle = nullptr;
};

// Under `ui_root` (a full-screen rectangle), below whatever it holds already
// (the start-up screens and the popups stay on top), not yet registered.
Screens BuildLobbyScreens(engine::GameObject& ui_root);

// A full-screen lobby screen made to end above the menu's bottom bar, whose
// tabs stay in reach while it shows (a tab switch closes it).
void LeaveMenuBarClear(engine::GameObject& screen);

// The lobby's own entries of LobbyHooks: the account bar, the side menu, the
// second battle tab.
void InstallHooks(const Screens& screens);

}  // namespace LobbySamples
