#pragma once
// What the practice list asks of screens built elsewhere: the opponent
// search it opens to start a level (match type 9 with the level in the
// parameters), whether that search is up, and the game-mode page it goes
// back to, and the account bar a claimed reward counts up on. Every entry
// may be empty: the call then does nothing.

#include <cstdint>
#include <functional>
#include <memory>

class MsgPackMessage;
namespace engine {
class Component;
}

struct PracticeHooks {
  std::function<void(int32_t match_type, int32_t tutorial_step, std::shared_ptr<MsgPackMessage> params)> start_search;
  std::function<bool()> search_active;
  // The lobby's game-mode button and page follow the practice progress.
  std::function<void()> refresh_mode_button;
  // Opening practice answers the lobby button's free-hero bubble: it stays
  // down until a match brings it back.
  std::function<void()> clear_mode_bubble;
  // The game-mode page's practice badge and its clear count (which counts
  // the match just played once the completion pass has run).
  std::function<void()> hub_inactive_noti;
  std::function<void()> hub_update_clear_count;
  // The account bar holds the gold and rubies it shows, so a claimed
  // currency reaches it through the reward's count-up.
  std::function<void()> account_lock_save;
  // Where the star and unlock presentations run (the lobby's main screen),
  // so they outlive this screen; the application root when not set.
  std::function<engine::Component*()> routine_host;

  static PracticeHooks& Get() {
    static PracticeHooks hooks;
    return hooks;
  }
};
