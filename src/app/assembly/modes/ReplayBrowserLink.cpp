/*
 * Registers the stored-replays browser and its option popup with the lobby and fills
 * ReplayBrowserHooks with the calls the browser makes outward: to the castle, battle log, guild
 * chat and map tooltip. The chat callbacks forward to SocialHooks at call time, so the social side
 * may be installed later.
 */
#include "app/assembly/modes/ReplayBrowserLink.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/screens/history/UIBattleLog.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/match/intro/UIMatchMapInfo.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "ui/screens/replay/UIBestReplay_Option.h"
#include "ui/screens/social/SocialHooks.h"

namespace ReplayBrowserLink {
namespace {

bool Shown(const UISingletonBase* screen) { return screen != nullptr && screen->gameObject()->activeSelf(); }

void Open() {
  // An open browser is left alone, so asking twice does not run Show again.
  if (UIBestReplay* browser = UIBestReplay::instance(); browser != nullptr && !Shown(browser)) browser->Show();
}

void Close() {
  // The option popup goes first, so it is not left standing over a closed browser.
  if (UIBestReplay_Option* option = UIBestReplay_Option::instance(); Shown(option)) option->Hide();
  if (UIBestReplay* browser = UIBestReplay::instance(); Shown(browser)) browser->Hide();
}

}  // namespace

// When the hub has already registered "UIGameMode.Show", the name "UIGameMode" is left to it, so
// the order of the two links' Install calls matters.
void Install() {
  const auto shown = [] { return Shown(UIBestReplay::instance()) ? 1 : 0; };
  LobbyHooks::SetScreen("UIBestReplay", shown, Open, Close);
  // The empty opener means the lobby can query and close the popup by name, but not open it.
  LobbyHooks::SetScreen("UIBestReplay_Option", [] { return Shown(UIBestReplay_Option::instance()) ? 1 : 0; }, [] {},
                        [] {
                          if (UIBestReplay_Option* option = UIBestReplay_Option::instance()) option->Hide();
                        });
  // The game-modes page's screen, until the hub exists.
  if (!LobbyHooks::Has("UIGameMode.Show")) LobbyHooks::SetScreen("UIGameMode", shown, Open, Close);
  ReplayBrowserHooks& hooks = ReplayBrowserHooks::Get();
  hooks.restore_lobby = [] { TurnOnManager::Show_UI(); };
  // The lobby's castle steps aside while a replay plays; the way back to
  // the lobby shows it again.
  hooks.hide_castle = [] { LobbyHooks::Run("Castle.Hide"); };
  hooks.keep_battle_log = [] {
    if (UIBattleLog* log = UIBattleLog::instance(); Shown(log)) log->SetDontDisable();
  };
  hooks.chat_last_slot_id = [] {
    const auto& ask = SocialHooks::Get().chat_last_slot_id;
    return ask ? ask() : 0;
  };
  hooks.chat_last_event_ms = [] {
    const auto& ask = SocialHooks::Get().chat_last_event_ms;
    // The typed zero keeps both branches at 64 bits, as the value is a time in milliseconds.
    return ask ? ask() : int64_t{0};
  };
  hooks.chat_update_last_value = [] {
    if (const auto& update = SocialHooks::Get().chat_update_last_value) update();
  };
  hooks.map_tooltip_toggle = [](int32_t map_id, engine::RectTransform* anchor) {
    UIMatchMapInfo* map = UIMatchMapInfo::instance();
    if (map == nullptr || anchor == nullptr) return;
    // A second tap on the same anchor closes the tooltip, while a tap on another anchor moves it
    // there with the new map.
    if (Shown(map) && map->tr_target() == anchor->gameObject()) {
      map->OnClose();
    } else {
      map->Show(map_id, anchor->gameObject(), true);
    }
  };
}

// Clears every callback, including start_replay, which the host installs itself.
void Uninstall() { ReplayBrowserHooks::Get() = {}; }

}  // namespace ReplayBrowserLink
