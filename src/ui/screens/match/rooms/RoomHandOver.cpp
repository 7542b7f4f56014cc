/*
 * Turns the match starter's reported start into a playable session and moves from the room to the
 * match opening. HandOver checks everything first, then replaces the session, runs the room's
 * clean-up and ends with the lobby hooks.
 */
#include "ui/screens/match/rooms/RoomHandOver.h"

#include "engine/log/Log.h"
#include "match/online/MatchStarter.h"
#include "match/online/PacketFields.h"
#include "match/session/MatchManager.h"
#include "ui/screens/match/rooms/RoomHooks.h"

namespace RoomHandOver {

void PrepareMatchManager(int32_t match_type) {
  if (MatchManager::is_created()) MatchManager::instance()->DestroySingleton();
  MatchManager* match = MatchManager::InitSingleton();
  match->SetMatchType(match_type);
}

bool HandOver(int32_t match_type, const std::function<void()>& clean_up) {
  MatchStarter* starter = MatchStarter::instance();
  if (starter == nullptr || !starter->match_start().has_value()) {
    engine::LogError("room hand-over without a match start : dropped");
    return false;
  }
  PacketFields start(*starter->match_start());
  const int32_t map_id = start.Int("map_id");
  // These checks stand before PrepareMatchManager, so a refused hand-over leaves an existing
  // session and the room untouched. A port of 0 or below is refused like an empty address.
  if (!start.ok() || starter->server_addr().empty() || starter->server_port() <= 0) {
    engine::LogError("room hand-over without its map or match server : dropped");
    return false;
  }
  PrepareMatchManager(match_type);
  MatchManager* match = MatchManager::instance();
  match->SetTrainingOption(map_id, 0, 0, 0);
  match->PrepareMatch(starter->match_id(), 1, starter->server_addr(), starter->server_port());
  if (clean_up) clean_up();
  const RoomHooks& hooks = RoomHooks::Get();
  if (hooks.castle_hide) hooks.castle_hide();
  if (hooks.start_friendly_opening) hooks.start_friendly_opening();
  return true;
}

}  // namespace RoomHandOver
