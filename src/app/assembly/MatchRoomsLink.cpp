#include "app/assembly/MatchRoomsLink.h"

#include <fstream>

#include "engine/scene/Routine.h"
#include "engine/scene/GameObject.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/team/UISelectTeamMatch.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomMapChoice.h"
#include "ui/screens/match/rooms/UIPrivateMatch.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Create.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Join.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Waiting.h"
#include "ui/screens/social/SocialHooks.h"

namespace {

// Holds just the latest share, in one static record that lasts until Uninstall resets it.
MatchRoomsLink::Shared& Recorded() {
  static MatchRoomsLink::Shared shared;
  return shared;
}

// Registers a room screen that can be queried and closed by name. Its open callback is
// deliberately empty, so asking the lobby to show it by name does nothing.
template <class T>
void LinkScreen(const std::string& name) {
  LobbyHooks::SetScreen(
      name, [] { return T::instance() != nullptr && T::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {},
      [] {
        // A screen may exist while hidden, so the active check keeps the hide animation from being
        // started on one that is already closed.
        if (T* screen = T::instance(); screen != nullptr && screen->gameObject()->activeSelf()) screen->HideNLockAni();
      });
}

// The stand-in capture: the picture's file appears on the next frame, as a
// real capture's does once the frame is drawn.
engine::Routine WriteNextFrame(std::string file) {
  // The path is taken by value because the coroutine outlives the call that started it; a
  // reference could dangle once this line suspends.
  co_await engine::NextFrame();
  // The temporary stream closes at the end of this statement, so the file is complete when the
  // coroutine ends.
  std::ofstream(file, std::ios::binary) << "capture";
}

// The create screen runs the coroutine. While it does not exist, no file is written.
void CaptureLater(const std::string& file) {
  if (UIPrivateMatch_Create* host = UIPrivateMatch_Create::instance()) host->StartCoroutine(WriteNextFrame(file));
}

void LinkRooms() {
  RoomHooks& hooks = RoomHooks::Get();
  hooks.account_show = [](bool show) {
    if (show) {
      LobbyHooks::Show("UIAccount");
    } else {
      LobbyHooks::Close("UIAccount");
    }
  };
  hooks.menu_show = [](bool show) {
    if (UIMenu* menu = UIMenu::instance()) menu->gameObject()->SetActive(show);
  };
  hooks.castle_hide = [] { LobbyHooks::Run("Castle.Hide"); };
  hooks.start_friendly_opening = [] { LobbyHooks::Run("UISearchOpponent.StartOpenAnimation_Friendship"); };
  hooks.search_shown = [] { return LobbyHooks::Shown("UISearchOpponent"); };
  hooks.start_search = [](int32_t) { LobbyHooks::Run("UISearchOpponent.StartOpenAnimation.Team"); };
  hooks.battle_skin_later = [](float delay) {
    if (UIMainBattle* page = UIMainBattle::instance()) page->DelayActiveSkin(delay, true);
  };
  hooks.profile_menu_hide = [] { LobbyHooks::Close("UIProfileMenu"); };
  hooks.capture_screen = CaptureLater;
  hooks.share = [](const std::string& body, const std::string& file, const std::string& subject,
                   const std::string& mime) {
    MatchRoomsLink::Shared& shared = Recorded();
    // The new record is built in full before it replaces the old one, so the count carries over:
    // after two shares it reads 2 and this one stores 3.
    shared = {body, file, subject, mime, shared.count + 1};
  };
}

}  // namespace

namespace MatchRoomsLink {

void Install() {
  SocialHooks::Get().open_private_match = [] {
    if (UIPrivateMatch* choice = UIPrivateMatch::instance()) choice->Show();
  };
  LinkScreen<UIPrivateMatch>("UIPrivateMatch");
  LinkScreen<UIPrivateMatch_Create>("UIPrivateMatch_Create");
  LinkScreen<UIPrivateMatch_Join>("UIPrivateMatch_Join");
  LinkScreen<UIPrivateMatch_Waiting>("UIPrivateMatch_Waiting");
  // Registered by hand because this screen opens by name as well, and closes with a plain Hide
  // where LinkScreen would call HideNLockAni.
  LobbyHooks::SetScreen(
      "UISelectTeamMatch",
      [] { return UISelectTeamMatch::instance() != nullptr && UISelectTeamMatch::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {
        if (UISelectTeamMatch* choice = UISelectTeamMatch::instance()) choice->Show();
      },
      [] {
        if (UISelectTeamMatch* choice = UISelectTeamMatch::instance()) choice->Hide();
      });
  LinkRooms();
}

// Also clears the chosen map list and the recorded share, so neither carries over into the next
// Install.
void Uninstall() {
  SocialHooks::Get().open_private_match = {};
  RoomHooks::Get() = {};
  RoomMapChoice::ClearSelectMapList();
  Recorded() = {};
}

// The reference is to the live record: a later share or Uninstall changes what it shows, so copy
// it to compare.
const Shared& last_shared() { return Recorded(); }

}  // namespace MatchRoomsLink
