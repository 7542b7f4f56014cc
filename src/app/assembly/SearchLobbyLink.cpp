/*
 * Joins the opponent search to the lobby. The lobby starts a search, closes the screen and sends
 * it back to the castle through named LobbyHooks entries; the search in turn drives the start
 * button, the lobby's visibility, the battle skin and the follow-up to a match through
 * SearchHooks. Screens are looked up at call time, so a missing one makes its step a no-op.
 */
#include "app/assembly/SearchLobbyLink.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/search/UISearchOpponent.h"

namespace {

constexpr int kBattlePage = 3;
// These two are compared with the match type that after_return receives.
constexpr int kTrainingMatch = 4;
constexpr int kFriendshipMatch = 5;

bool SearchShown() {
  UISearchOpponent* s = UISearchOpponent::instance();
  return s != nullptr && s->gameObject()->activeSelf();
}

// Tests each link from page to holder to button, so a call made before the battle page is complete
// does nothing.
void SetStartButton(bool interactable) {
  UIMainBattle* page = UIMainBattle::instance();
  if (page != nullptr && page->mainbattle_battlebutton != nullptr && page->mainbattle_battlebutton->btn_start != nullptr) {
    page->mainbattle_battlebutton->btn_start->set_interactable(interactable);
  }
}

}  // namespace

namespace SearchLobbyLink {

void Install() {
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation.Ranked", [] {
    // Match type 1, with 0 where the tutorial passes its battle index.
    if (UISearchOpponent* s = UISearchOpponent::instance()) s->StartOpenAnimation(1, 0);
  });
  // The tutorial's battles: match type 3 with the tutorial's battle index.
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation.Tutorial", [] {
    if (UISearchOpponent* s = UISearchOpponent::instance()) {
      // The index is asked for when the action runs, so it follows the tutorial's progress and is
      // not fixed at Install.
      s->StartOpenAnimation(3, LobbyHooks::Ask("UITutorial_TEST.TutorialBattleIndex"));
    }
  });
  // The empty second callback means that opening by screen name does nothing: a search needs a
  // match type, which the StartOpenAnimation actions supply.
  LobbyHooks::SetScreen(
      "UISearchOpponent", [] { return SearchShown() ? 1 : 0; }, [] {},
      [] {
        if (UISearchOpponent* s = UISearchOpponent::instance()) s->Hide();
      });
  LobbyHooks::SetAction("UISearchOpponent.StartGoBackCastleAnimation", [] {
    if (UISearchOpponent* s = UISearchOpponent::instance()) s->StartGoBackCastleAnimation();
  });

  SearchHooks& hooks = SearchHooks::Get();
  hooks.lobby_start_button = SetStartButton;
  hooks.lobby_show = [] {
    // The castle's action runs even if there is no lobby screen to show.
    LobbyHooks::Run("Castle.Show");
    if (UIMain* lobby = UIMain::instance()) lobby->Show();
  };
  hooks.lobby_hide = [] {
    if (UIMain* lobby = UIMain::instance()) lobby->Hide();
  };
  hooks.battle_skin_later = [](float delay) {
    if (UIMainBattle* page = UIMainBattle::instance()) page->DelayActiveSkin(delay, true);
  };
  hooks.battle_page_selected = [] {
    UIMenu* menu = UIMenu::instance();
    return menu != nullptr && menu->CurrentSelectedMenu() == kBattlePage;
  };
  // Type 4 runs the bot training action and type 5 updates the friendship match on the social
  // button; other types, such as 1 or 3, need nothing here.
  hooks.after_return = [](int match_type) {
    if (match_type == kTrainingMatch) LobbyHooks::Run("UIBotTrainingMatch.OnPlayerEdgeAni");
    if (match_type == kFriendshipMatch) {
      if (UIMenu_Button_Social* social = UIMenu_Button_Social::instance()) social->UpdateFriendshipMatch();
    }
  };
}

void Uninstall() { SearchHooks::Get() = {}; }

}  // namespace SearchLobbyLink
