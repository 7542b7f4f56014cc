/*
 * Connects the options screen and the lobby in both directions. The lobby queries, opens and
 * closes the screen by the name "UIOption", while the screen reaches the frame rate, its badge,
 * the tutorial state and the battle page through OptionHooks. The lambdas look up each screen when
 * they run, so Install can come before the screens exist.
 */
#include "app/assembly/OptionsLobbyLink.h"

#include "app/MainControl.h"
#include "engine/scene/GameObject.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/options/OptionHooks.h"
#include "ui/screens/options/UIOption.h"

namespace {

// Reads the object's own flag, so a screen that is on under an inactive parent still counts as
// shown.
bool Shown(UISingletonBase* screen) { return screen != nullptr && screen->gameObject()->activeSelf(); }

}  // namespace

namespace OptionsLobbyLink {

void Install() {
  LobbyHooks::SetScreen(
      "UIOption", [] { return Shown(UIOption::instance()) ? 1 : 0; },
      [] {
        if (UIOption* screen = UIOption::instance()) screen->Show();
      },
      [] {
        // A close request for a screen that is already off does nothing.
        if (UIOption* screen = UIOption::instance(); Shown(screen)) screen->HideNLockAni();
      });
  OptionHooks& hooks = OptionHooks::Get();
  hooks.apply_frame_rate = [] { MainControl::setupTargetFrameRate(); };
  hooks.refresh_option_badge = [] { LobbyHooks::Run("UIMenu_Button_Option.check_n_UpdateAlarm"); };
  hooks.lock_option_badge = [] { LobbyHooks::Run("UIMenu_Button_Option.SessionLock"); };
  hooks.tutorial_remains = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
  hooks.reset_battle_page = [] {
    if (UIMainBattle* page = UIMainBattle::instance()) page->ResetRevision();
  };
}

void Uninstall() { OptionHooks::Get() = {}; }

}  // namespace OptionsLobbyLink
