/*
 * Makes the bot-training screen reachable from the lobby and gives it its ways out. LobbyHooks
 * names lead in, to open, close or push the screen and to rebuild its map list; TrainingHooks
 * leads out, to the opponent search, map tooltip and menus. Install also points the castle bubble
 * at the screen and lends its map list to the room screens.
 */
#include "app/assembly/modes/TrainingLobbyLink.h"

#include "engine/scene/GameObject.h"
#include "ui/battle/overlays/UIActorBubble.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/match/intro/UIMatchMapInfo.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/practice/training/TrainingHooks.h"
#include "ui/screens/practice/training/UIBotTrainingMatch.h"

namespace TrainingLobbyLink {
namespace {

// Tests the whole parent chain, so a screen under an inactive parent is treated as hidden.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// Runs a parameterless method on the live screen and drops the call when there is none. Visibility
// is not checked, so the map list can be rebuilt while the screen is hidden.
void WithScreen(void (UIBotTrainingMatch::*action)()) {
  if (UIBotTrainingMatch* screen = UIBotTrainingMatch::instance()) (screen->*action)();
}

void InstallLobbyEntries() {
  LobbyHooks::SetScreen(
      "UIBotTrainingMatch", [] { return Shown(UIBotTrainingMatch::instance()) ? 1 : 0; },
      [] { WithScreen(&UIBotTrainingMatch::Show); },
      [] {
        // A page change hides it at once: no sound, no screen brought back.
        if (UIBotTrainingMatch* screen = UIBotTrainingMatch::instance(); Shown(screen)) screen->HideNLockAni();
      });
  LobbyHooks::SetAction("UIBotTrainingMatch.PushTurnOn", [] {
    if (UIBotTrainingMatch* screen = UIBotTrainingMatch::instance(); Shown(screen)) screen->PushTurnOn();
  });
  LobbyHooks::SetAction("UIBotTrainingMatch.ClearMatchMapList", [] { WithScreen(&UIBotTrainingMatch::ClearMatchMapList); });
  LobbyHooks::SetAction("UIBotTrainingMatch.InitMatchMapList", [] { WithScreen(&UIBotTrainingMatch::InitMatchMapList); });
  // The search screen calls this when the player is back from a training match.
  LobbyHooks::SetAction("UIBotTrainingMatch.OnPlayerEdgeAni", [] { WithScreen(&UIBotTrainingMatch::OnReturnFromMatch); });
}

void InstallScreenHooks() {
  TrainingHooks& hooks = TrainingHooks::Get();
  // The options go to the same search screen that start_search opens, but in a call of their own:
  // start_search passes nullptr as its parameters and carries none of them.
  hooks.set_training_option = [](int32_t field, int32_t ai_hero, int32_t ai_bot_id, int32_t ai_difficulty) {
    if (UISearchOpponent* search = UISearchOpponent::instance()) search->SetTrainingMatchOption(field, ai_hero, ai_bot_id, ai_difficulty);
  };
  hooks.start_search = [](int32_t match_type, int32_t tutorial_step) {
    if (UISearchOpponent* search = UISearchOpponent::instance()) search->StartOpenAnimation(match_type, tutorial_step, nullptr);
  };
  hooks.map_info_shown = [] { return Shown(UIMatchMapInfo::instance()); };
  hooks.map_info_show = [](int32_t map_id, engine::GameObject* at) {
    UIMatchMapInfo* info = UIMatchMapInfo::instance();
    if (info == nullptr) return;
    // The flag is cleared before Show so that the tooltip opens with it already off.
    info->pick_check = false;
    info->Show(map_id, at, false);
  };
  hooks.map_info_close = [] {
    if (UIMatchMapInfo* info = UIMatchMapInfo::instance()) info->OnClose();
  };
  hooks.map_info_object = []() -> engine::GameObject* {
    UIMatchMapInfo* info = UIMatchMapInfo::instance();
    return info != nullptr ? info->gameObject() : nullptr;
  };
  // Gives -1 when there is no menu, which no page index should equal.
  hooks.menu_page = [] {
    const UIMenu* menu = UIMenu::instance();
    return menu != nullptr ? menu->CurrentSelectedMenu() : -1;
  };
  hooks.show_side_menu = [] {
    if (UISideMenu* side = UISideMenu::instance()) side->ShowSideUI(true);
  };
  hooks.activate_menu = [] {
    // Tests the object's own flag, the one SetActive changes, so a menu that is already on is not
    // activated again.
    if (UIMenu* menu = UIMenu::instance(); menu != nullptr && !menu->gameObject()->activeSelf()) menu->gameObject()->SetActive(true);
  };
}

}  // namespace

void Install() {
  InstallLobbyEntries();
  InstallScreenHooks();
  UIActorBubbleRoot::open_bot_training = [] { LobbyHooks::Show("UIBotTrainingMatch"); };
  // Filled only when nobody has supplied a check yet. The lobby's numeric answer is turned into a
  // bool, any value but 0 meaning that steps remain.
  if (!UIActorBubbleRoot::tutorial_remains) {
    UIActorBubbleRoot::tutorial_remains = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
  }
  // The room screens choose from the training screen's map list.
  RoomHooks::Get().training_map_list = []() -> std::vector<RefMatchMap*>* {
    UIBotTrainingMatch* screen = UIBotTrainingMatch::instance();
    return screen != nullptr ? &screen->GetSelectMapList() : nullptr;
  };
}

// The room and bubble callbacks are cleared one by one because those objects also hold settings
// that belong to others.
void Uninstall() {
  TrainingHooks::Get() = {};
  UIActorBubbleRoot::open_bot_training = nullptr;
  RoomHooks::Get().training_map_list = nullptr;
}

}  // namespace TrainingLobbyLink
