/*
 * Connects the practice screen with the lobby in both directions. The lobby opens, closes and
 * refreshes it through names in LobbyHooks, while the screen reaches the opponent search, account
 * bar, menu button and hub through PracticeHooks. The match intro also pulls the chosen level from
 * it through PracticeStage. Instances are looked up at call time, so Install does not need the
 * screens to exist.
 */
#include "app/assembly/modes/PracticeLobbyLink.h"

#include <algorithm>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/badges/UIMenu_Button_SingleMode.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/modes/hub/UIGameMode.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeInfo_slot.h"

namespace PracticeLobbyLink {
namespace {
// Needs the parents to be active too, so a screen left on under a hidden page counts as not shown.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// What the match intro shows of the level being started: its stage and
// level, and the unit icons the list shows on the slot it was started from.
std::optional<UIMatchStart::Hooks::Practice> PracticeStage() {
  // No screen or no selected slot gives nullopt, so the intro can tell "no practice level" from a
  // level without units.
  const UIPracticeModeInfo* screen = UIPracticeModeInfo::instance();
  const UIPracticeModeInfo_slot* slot = screen != nullptr ? screen->Selected_Slot() : nullptr;
  if (slot == nullptr) return std::nullopt;
  const UIPracticeModeInfo::SelectedInfo info = screen->GetCurSelectedInfo();
  UIMatchStart::Hooks::Practice stage{info.stage_id, info.level_id, {}};
  // The slot may have more icon widgets than the stage has units, or fewer. Taking the smaller
  // count keeps the index inside both: 3 units and 5 widgets give 3 icons.
  const size_t units = std::min(slot->stage_units().size(), slot->units().size());
  for (size_t i = 0; i < units; ++i) {
    const engine::Image* icon = slot->units()[i]->icon_unit;
    // A missing icon adds an empty string instead of being skipped, so each entry keeps its unit's
    // position.
    stage.unit_icons.push_back(icon != nullptr ? icon->sprite() : std::string());
  }
  return stage;
}

void InstallLobbyParts(PracticeHooks& hooks) {
  hooks.clear_mode_bubble = [] {
    if (UIMenu_Button_SingleMode* button = UIMenu_Button_SingleMode::instance()) button->set_show_bubble(false);
  };
  hooks.hub_inactive_noti = [] {
    if (UIGameMode* hub = UIGameMode::instance()) hub->InActiveNoti();
  };
  hooks.hub_update_clear_count = [] {
    if (UIGameMode* hub = UIGameMode::instance()) hub->UpateClearCount();
  };
  UIMatchStart::hooks().practice_stage = PracticeStage;
}
}  // namespace

void Install() {
  LobbyHooks::SetScreen(
      "UIPracticeModeInfo", [] { return Shown(UIPracticeModeInfo::instance()) ? 1 : 0; },
      [] {
        if (UIPracticeModeInfo* screen = UIPracticeModeInfo::instance()) screen->Show();
      },
      [] {
        // A page change hides it at once: no sound, no screen brought back.
        if (UIPracticeModeInfo* screen = UIPracticeModeInfo::instance(); Shown(screen)) screen->HideNLockAni();
      });
  // The clear pass runs only while the screen is visible, whereas the gauge removal below also
  // works on a hidden one.
  LobbyHooks::SetAction("UIPracticeModeInfo.ClearCheck", [] {
    if (UIPracticeModeInfo* screen = UIPracticeModeInfo::instance(); Shown(screen)) screen->ClearCheck(true);
  });
  // The lobby's start-up drops the gauge, so records added since get items.
  LobbyHooks::SetAction("UIPracticeModeInfo.RemoveAllGaugeGrid", [] {
    if (UIPracticeModeInfo* screen = UIPracticeModeInfo::instance()) screen->RemoveAllGaugeGrid();
  });
  PracticeHooks& hooks = PracticeHooks::Get();
  // The parameters are moved on to the search screen. When there is no search screen the request
  // is dropped.
  hooks.start_search = [](int32_t match_type, int32_t tutorial_step, std::shared_ptr<MsgPackMessage> params) {
    if (UISearchOpponent* search = UISearchOpponent::instance()) search->StartOpenAnimation(match_type, tutorial_step, std::move(params));
  };
  hooks.search_active = [] { return Shown(UISearchOpponent::instance()); };
  hooks.refresh_mode_button = [] { LobbyHooks::Run("UIMenu_Button_SingleMode.UpdateState"); };
  hooks.routine_host = []() -> engine::Component* { return UIMain::instance(); };
  hooks.account_lock_save = [] {
    if (UIAccount* account = UIAccount::instance()) account->LockUpdate_SaveValue();
  };
  InstallLobbyParts(hooks);
}

// Resetting the whole object also clears what InstallLobbyParts set; the intro's callback lives
// elsewhere and is cleared separately.
void Uninstall() {
  PracticeHooks::Get() = {};
  UIMatchStart::hooks().practice_stage = nullptr;
}

}  // namespace PracticeLobbyLink
