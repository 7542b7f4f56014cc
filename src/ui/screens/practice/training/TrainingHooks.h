#pragma once
// What the bot-training screen asks of screens built elsewhere: the
// opponent search that runs the training match, the map tooltip, and the
// lobby's menu around it. Every entry may be empty: the call then does
// nothing, or answers as noted.

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}  // namespace engine

struct TrainingHooks {
  // The search screen: the four training options, then its opening for a
  // match type (no extra parameters).
  std::function<void(int32_t field, int32_t ai_hero, int32_t ai_bot_id, int32_t ai_difficulty)> set_training_option;
  std::function<void(int32_t match_type, int32_t tutorial_step)> start_search;
  // The map tooltip: shown (false when empty), shown for a map beside a
  // button, closed; its object, which takes the touch manager's touch-downs.
  std::function<bool()> map_info_shown;
  std::function<void(int32_t map_id, engine::GameObject* at)> map_info_show;
  std::function<void()> map_info_close;
  std::function<engine::GameObject*()> map_info_object;
  // The lobby: its current menu page (-1 when empty), the side menu shown
  // again, its menu activated when it was inactive.
  std::function<int()> menu_page;
  std::function<void()> show_side_menu;
  std::function<void()> activate_menu;

  static TrainingHooks& Get() {
    static TrainingHooks hooks;
    return hooks;
  }
};
