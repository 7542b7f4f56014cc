#pragma once
// What the battle log asks of screens of other features (the statistics,
// the replay start through the opponent search, the top-replay browser,
// the profiles, the map tooltip, the guild chat). Every entry may be empty:
// the call then does nothing, or answers as noted.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class RectTransform;
}
struct UserMatchLog4;

struct HistoryHooks {
  // The statistics screen shown and built from a record with its replay.
  std::function<void(const std::shared_ptr<UserMatchLog4>&)> open_statistics;
  // The lobby castle hidden and the opponent search opened in replay mode.
  std::function<void(const std::shared_ptr<UserMatchLog4>&)> start_replay;
  // The top-replay browser shown or hidden (the log's second tab).
  std::function<void(bool shown)> best_replay;
  // The profile of the local player; of another player (name, points, id).
  std::function<void()> open_my_profile;
  std::function<void(const std::string&, int32_t, int32_t)> open_other_profile;
  // The match-map tooltip toggled over a button; closed.
  std::function<void(int32_t map_id, engine::RectTransform* anchor)> map_tooltip_toggle;
  std::function<void()> map_tooltip_close;
  // The match-map tooltip registered with the touch manager for touch-down
  // notices (so a touch elsewhere closes it), or unregistered; and whether
  // it is registered.
  std::function<void(bool listen)> map_tooltip_listen;
  std::function<bool()> map_tooltip_listening;
  // The guild chat's newest slot id and event time (0 when empty), and its
  // update after a share went through.
  std::function<int32_t()> chat_last_slot_id;
  std::function<int64_t()> chat_last_event_ms;
  std::function<void()> chat_update_last_value;
  // The match-over screen hidden when a replay starts over it.
  std::function<void()> hide_match_over;
  // The ranking screen kept open under a replay that starts over it.
  std::function<void()> keep_ranking_open;
  // A routine that outlives the log, run on the lobby's main screen (the
  // log itself when empty).
  std::function<void(std::function<bool()> wait_while, std::function<void()> then)> run_on_main;

  // The platform's video capture for the record button. Without a capture
  // service these stay empty and the button does nothing.
  struct Capture {
    std::function<bool()> authenticated;
    // Registers the root's overlay-state listener with the video client.
    std::function<void()> register_listener;
    // Status name ("" on success) and whether camera, microphone, storage,
    // file capture and SD quality are all supported.
    std::function<void(std::function<void(const std::string& failed_status, bool all_present)>)> capabilities;
    std::function<bool()> capture_supported;
    // Status name ("" on success) and whether a file capture can start now.
    std::function<void(std::function<void(const std::string& failed_status, bool available)>)> capture_available;
    // Shows the capture overlay and starts the root's capture-state check.
    std::function<void()> show_overlay;
  } capture;

  static HistoryHooks& Get() {
    static HistoryHooks hooks;
    return hooks;
  }
};
