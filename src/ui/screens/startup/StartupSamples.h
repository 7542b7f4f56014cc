#pragma once
// The start-up screens built by code, for the client's scene and tests: the
// start-up screen (logo, loading gauge and status line, download bar, ready
// effect, the terms panel, the transfer notice and the GDPR panel with its
// date picker), the server list, the account choice and the test-phase
// notice. Every button is wired to its screen's operation.

namespace engine {
class GameObject;
}

class UIChooseAccount;
class UICBT_Noti;
class UISelectServer;
class UIStartup;

namespace StartupSamples {

struct Screens {
  UIStartup* startup = nullptr;
  UISelectServer* select_server = nullptr;
  UIChooseAccount* choose_account = nullptr;
  UICBT_Noti* cbt_noti = nullptr;
};

// Under `ui_root` (a full-screen rectangle), below whatever it holds already
// (the popups stay on top), not yet registered.
Screens BuildStartupScreens(engine::GameObject& ui_root);

}  // namespace StartupSamples
