#pragma once
// What the stored-replays browser asks of screens of other features (the
// lobby, the guild chat, the match-map tooltip, the replay presentation).
// Every entry may be empty: the call then does nothing, or answers as noted.

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class RectTransform;
}
struct UserMatchLog4;

struct ReplayBrowserHooks {
  // The lobby's screens back after the browser closes.
  std::function<void()> restore_lobby;
  // The lobby castle hidden while a replay plays.
  std::function<void()> hide_castle;
  // Keeps the battle-log screen, when it is open, from closing with the
  // browser as a replay starts.
  std::function<void()> keep_battle_log;
  // Plays the entry's stored replay (its log is parsed and attached).
  std::function<void(const std::shared_ptr<UserMatchLog4>&)> start_replay;
  // The guild chat's newest slot id and event time (0 when empty), and its
  // update after a share went through.
  std::function<int32_t()> chat_last_slot_id;
  std::function<int64_t()> chat_last_event_ms;
  std::function<void()> chat_update_last_value;
  // The match-map tooltip toggled over a button for a map.
  std::function<void(int32_t map_id, engine::RectTransform* anchor)> map_tooltip_toggle;

  static ReplayBrowserHooks& Get() {
    static ReplayBrowserHooks hooks;
    return hooks;
  }
};
