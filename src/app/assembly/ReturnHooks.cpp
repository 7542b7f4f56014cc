/*
 * Fills the entries of MainControlHooks that clear the screen when the root returns to start-up.
 * The entries ignore the MainControl they receive and work on singletons and static state, testing
 * each singleton for null, so a return works with whichever screens exist. Fill only assigns the
 * entries; when and in what order they run is up to the caller.
 */
#include "app/assembly/ReturnHooks.h"

#include "app/MainControl.h"
#include "app/MainControlHooks.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/castle/Castle.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/input/FieldInputModule.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/match/team/UIWaitingRoom.h"
#include "ui/screens/modes/challenge/UISelectCardDeck.h"
#include "ui/screens/options/UIRename.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/UIGuild_Info.h"
#include "ui/screens/social/guild/UIGuild_Setting.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "ui/screens/stats/season/UISeasonEnd.h"
#include "ui/screens/stats/season/UISeasonEndChallenge.h"

namespace {

// Reads the object's own flag, so a screen that is on under an inactive parent still gets hidden
// and cannot reappear with that parent.
template <class Screen>
bool Active(const Screen* screen) {
  return screen != nullptr && screen->gameObject()->activeSelf();
}

// Skips a screen that is already off, so the effects of its Hide do not run a second time.
template <class Screen>
void HideActive() {
  if (Screen* screen = Screen::instance(); Active(screen)) screen->Hide();
}

// Calls Hide even on an inactive screen, unlike HideActive.
template <class Screen>
void Hide() {
  if (Screen* screen = Screen::instance()) screen->Hide();
}

void PrepareZoom() {
  if (UIZoom* zoom = UIZoom::instance()) zoom->PrepareBattle();
}

// The field object goes off first, which makes field_active answer false from then on. The menu is
// sent to entry 0 last, after the battle screens are hidden and the zoom is prepared.
void LeaveBattleScreens() {
  if (Field* field = Field::instance()) field->gameObject()->SetActive(false);
  Hide<UIMatchStatus>();
  Hide<UIMatchStart>();
  Hide<UIBattle>();
  PrepareZoom();
  if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(0);
}

void HideOpenScreens() {
  HideActive<UISearchOpponent>();
  HideActive<UIRename>();
  HideActive<UIMatchOver>();
  HideActive<UIRankUp>();
  HideActive<UISeasonEnd>();
  HideActive<UISeasonEndChallenge>();
  HideActive<UISelectCardDeck>();
}

void LeaveReplay() {
  UIReplay* replay = UIReplay::instance();
  // With no replay on screen the zoom is left untouched as well.
  if (!Active(replay)) return;
  // The zoom's movement is stopped before it is prepared, so that a move still running does not
  // carry on over the prepared state.
  if (UIZoom* zoom = UIZoom::instance()) zoom->StopMove();
  PrepareZoom();
  replay->Hide();
}

// The social page stands beside the lobby's screen, not under it: it and
// its guild screens go with the lobby, or they would stay over the start-up.
void LeaveWaitingRoom() {
  UISocial* social = UISocial::instance();
  if (!Active(social)) return;
  // The room is left only while it accepts input, through its own button handler and before the
  // social page is hidden. In other cases the page is hidden without a leave call.
  if (UIWaitingRoom* room = UIWaitingRoom::instance(); room != nullptr && room->interactable()) {
    room->OnBtnLeaveRoom();
    social->SetBtnState(false);
  }
  HideActive<UIGuild_Setting>();
  HideActive<UIGuild_Info>();
  social->Hide();
}

}  // namespace

namespace ReturnHooks {

void Fill(MainControlHooks& h) {
  h.field_active = [] {
    const Field* field = Field::instance();
    // Unlike Active, this takes the parents into account: a field under an inactive parent is not
    // active.
    return field != nullptr && field->gameObject()->activeInHierarchy();
  };
  h.leave_battle_screens = [](MainControl&) { LeaveBattleScreens(); };
  h.hide_open_screens = [](MainControl&) { HideOpenScreens(); };
  h.leave_replay = [](MainControl&) { LeaveReplay(); };
  h.leave_waiting_room = [](MainControl&) { LeaveWaitingRoom(); };
  h.disable_castle_blur = [](MainControl&) {
    // The blur is an optional part of the castle, so it is tested separately.
    if (Castle* castle = Castle::instance(); castle != nullptr && castle->blurred_background != nullptr) {
      castle->blurred_background->SetDisable();
    }
  };
  h.field_input_to_castle = [](MainControl&) { FieldInputModule::set_is_castle(true); };
}

}  // namespace ReturnHooks
