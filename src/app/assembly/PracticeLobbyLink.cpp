/*
 * Registers the practice screen with the lobby under "UIPracticeModeInfo" and fills PracticeHooks,
 * through which the screen starts an opponent search, refreshes its mode button and saves the
 * account lock. Singletons are fetched when a lambda runs, so an absent screen gives a no-op or a
 * null or false answer.
 */
#include "app/assembly/PracticeLobbyLink.h"

#include "engine/scene/GameObject.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"

namespace PracticeLobbyLink {
namespace {
// Reads the state in the hierarchy: a screen under an inactive parent counts as not shown, even
// when its own flag is on.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
}  // namespace

void Install() {
  LobbyHooks::SetScreen(
      "UIPracticeModeInfo", [] { return Shown(UIPracticeModeInfo::instance()) ? 1 : 0; },
      [] {
        if (UIPracticeModeInfo* screen = UIPracticeModeInfo::instance()) screen->Show();
      },
      [] {
        if (UIPracticeModeInfo* screen = UIPracticeModeInfo::instance(); Shown(screen)) screen->OnBtnClose();
      });
  LobbyHooks::SetAction("UIPracticeModeInfo.ClearCheck", [] {
    if (UIPracticeModeInfo* screen = UIPracticeModeInfo::instance(); Shown(screen)) screen->ClearCheck(true);
  });
  // The lobby's start-up drops the gauge, so records added since get items.
  LobbyHooks::SetAction("UIPracticeModeInfo.RemoveAllGaugeGrid", [] {
    // Unlike ClearCheck, this also runs while the screen is hidden.
    if (UIPracticeModeInfo* screen = UIPracticeModeInfo::instance()) screen->RemoveAllGaugeGrid();
  });
  PracticeHooks& hooks = PracticeHooks::Get();
  hooks.start_search = [](int32_t match_type, int32_t tutorial_step, std::shared_ptr<MsgPackMessage> params) {
    // The parameters are handed over by move; with no search screen the request is dropped and
    // they are released on return.
    if (UISearchOpponent* search = UISearchOpponent::instance()) search->StartOpenAnimation(match_type, tutorial_step, std::move(params));
  };
  hooks.search_active = [] { return Shown(UISearchOpponent::instance()); };
  hooks.refresh_mode_button = [] { LobbyHooks::Run("UIMenu_Button_SingleMode.UpdateState"); };
  // Null while there is no lobby screen, so the caller must test it before using it as a host.
  hooks.routine_host = []() -> engine::Component* { return UIMain::instance(); };
  hooks.account_lock_save = [] {
    if (UIAccount* account = UIAccount::instance()) account->LockUpdate_SaveValue();
  };
}

void Uninstall() { PracticeHooks::Get() = {}; }

}  // namespace PracticeLobbyLink
