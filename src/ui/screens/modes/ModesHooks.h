#pragma once
// What the game-mode screens ask of screens of other features (the lobby's
// menu and badges, the replay browser, practice and bot training, the
// search screen, the social-login service). Every entry may be empty: the
// call then does nothing, or answers as noted.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}
class RefChallengeModeAccTimeReward;
struct UserMatchLog4;

struct ModesHooks {
  // Shows, pushes onto the turn-on stack, or answers whether it shows, a
  // screen of another feature by its scene name ("UIBestReplay",
  // "UIPracticeModeInfo", "UIBotTrainingMatch", ...). Not shown when empty.
  std::function<void(std::string_view screen)> show_screen;
  std::function<void(std::string_view screen)> push_screen;
  std::function<bool(std::string_view screen)> screen_shown;
  // The bottom menu switched to a tab (0 the castle).
  std::function<void(int tab)> open_menu_tab;
  // The bottom menu's selected tab; -1 when unknown.
  std::function<int()> selected_menu_tab;
  // The game-mode tab's badges read again.
  std::function<void()> refresh_menu_badges;
  // The challenge match (type 8) started through the search screen.
  std::function<void()> start_challenge_match;

  // The play-time gauge board under `board`: set up with the season's rows;
  // asked to animate its fill to `play_time` (false: it cannot, the caller
  // rebuilds it at once).
  std::function<void(engine::GameObject& board, const std::vector<const RefChallengeModeAccTimeReward*>& rows)>
      reward_board_setup;
  std::function<bool(engine::GameObject& board, int32_t play_time)> reward_board_fill;
  // Before a claimed reward's sync data is applied: the account bar keeps
  // showing the old gold and rubies until the fly-in lands; the owned cards
  // and castle stats are remembered for a card pack's reveal.
  std::function<void()> account_lock_save;
  std::function<void()> prepare_card_pack;

  // The icon of the skin a hero wears; empty for none.
  std::function<std::string(int32_t hero_id)> equipped_skin_icon;

  // A ranker's best run replayed (the castle hidden first), and a ranker's
  // profile opened (the player's own when `mine`).
  std::function<void(const std::shared_ptr<UserMatchLog4>& log)> start_replay;
  std::function<void(int32_t user_id, const std::string& name, int32_t point, bool mine)> open_profile;

  // The hero story: the achievements screen's story mark (and the lobby
  // menu's notices) read again; the achievements screen pushed under a
  // story page opened from it.
  std::function<void()> refresh_story_noti;
  std::function<void()> push_achievement;

  static ModesHooks& Get() {
    static ModesHooks hooks;
    return hooks;
  }
};
