#pragma once
// What the research and castle screens ask of screens built elsewhere (the
// lobby's badges, the resource bar, the profile): each does nothing until
// the assembly sets it.

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct CollectionHooks {
  // The side menu's research badge looks at the points again.
  std::function<void()> research_badge_refresh;
  // The castle tab counts its notices again.
  std::function<void()> castle_tab_refresh;
  // The shop button's package badge shown again (true) or set aside.
  std::function<void(bool)> shop_package_badge;
  // The resource bar, the profile's card page and the profile refresh their
  // basic-skill marks.
  std::function<void()> skill_mark_refresh;
  // The screen that was set aside when a full screen opened shows again.
  std::function<void()> show_set_aside;
  // The card-pack contents tooltip, a card-pack screen: its object (the
  // level popup keeps touches on it from closing it), hiding it, and opening
  // it over a pack at a research level.
  std::function<engine::GameObject*()> card_pack_tooltip_object;
  std::function<void()> card_pack_tooltip_hide;
  std::function<void(int32_t pack_id, int32_t league, engine::Transform* target, bool pick_check, int32_t level)>
      card_pack_tooltip_show;

  static CollectionHooks& Get() {
    static CollectionHooks hooks;
    return hooks;
  }
  static void Run(const std::function<void()>& hook) {
    if (hook) hook();
  }
};
