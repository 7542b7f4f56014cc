#pragma once
// What the achievements screen and its rows reach outside their library,
// installed by the client: the story, ranking and game-mode screens, the
// bottom menu and the account bar the rewards fly to, the new-card result,
// the icon gallery, the lobby badges and the game-services achievements.
// Each does nothing (or answers its default) until installed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Component;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
struct CardItem;
struct UserTrophy;

struct AchievementHooks {
  using Action = std::function<void()>;

  // The hero-story screen (the story tab), opened or closed.
  Action story_show;
  Action story_close;
  // The trophy rows' shortcuts: the ranking screen's first tab, a bottom
  // menu tab, the challenge mode.
  Action ranking_show;
  std::function<void(int tab)> menu_press;
  Action challenge_mode;
  // The account bar: frozen on its values, then told how many icons come;
  // the icon a gold (10) or ruby (30) coin flies to, and its receiver.
  Action account_lock_save;
  std::function<void(int32_t reward_type, int32_t icons)> account_obtain_increase;
  std::function<engine::Transform*(int32_t reward_type)> account_icon;
  std::function<engine::GameObject*()> account_object;
  // The bottom menu: its first button's icon, the receiver of arrivals,
  // the flying-icon count and its drawing order.
  std::function<engine::Transform*()> menu_icon;
  std::function<engine::GameObject*()> menu_object;
  std::function<void(int32_t count)> menu_move_icon_count;
  std::function<int32_t()> menu_moving_icons;
  std::function<void(int32_t order)> menu_draw_above;
  // The new-card result for a card, and whether it is up.
  std::function<void(std::shared_ptr<CardItem> card)> show_new_card;
  std::function<bool()> new_card_shown;
  // The crafting popup's particle template of an effect index for a rarity
  // index (rarity - 1); none when either lies outside its sets.
  std::function<engine::GameObject*(int32_t rarity_index, int32_t effect_index)> essence_effect;
  // The player-icon gallery of the player's own icons.
  Action honor_shop_show;
  // The small profile menu of a ranked player next to `target` (user id,
  // castle level, name, wins); it brings this screen back on return.
  std::function<void(engine::RectTransform* target, int32_t user_id, int32_t level, const std::string& name, int32_t point)>
      profile_menu;
  // The icon gallery's effects elsewhere: the top bar's player icon (a
  // sprite name), the profile screen told of the player's new icon while
  // it shows the player's own profile, the guild member list marked stale.
  std::function<void(const std::string& sprite)> account_honor_icon;
  std::function<void(int32_t icon_id)> profile_icon_changed;
  Action guild_members_refresh;
  // The lobby's achievements badge with the claimable count, and the
  // castle tab's extra mark.
  std::function<void(int count)> badge_complete_state;
  Action castle_recount;
  // Where presentations that outlive the screen run (the application root).
  std::function<engine::Component*()> routine_host;
  // The client update offered for the new icons (true when offered).
  std::function<bool()> induce_update_new_icon;
  // A claimable trophy's banner after a delay; the popup root's when unset.
  std::function<void(std::shared_ptr<const UserTrophy> trophy, float delay)> trophy_banner;
  // Game services: signed in, and the report of an achievement at 100 %
  // whose answer (success or not) comes later.
  std::function<bool()> game_services_signed_in;
  std::function<void(const std::string& id, double progress, std::function<void(bool)> done)> game_services_report;

  static AchievementHooks& Get() {
    static AchievementHooks hooks;
    return hooks;
  }
  static void Run(const Action& action) {
    if (action) action();
  }
};
