#pragma once
// What the ranking screens ask of screens of other features (the lobby's
// battle page and castle, the profile screens, the card-pack tooltip, the
// map tooltip). Every entry may be empty: the call then does nothing, or
// answers as noted.

#include <cstdint>
#include <functional>
#include <string>

struct StatsHooks {
  // The lobby's battle page shows (false when empty).
  std::function<bool()> battle_page_active;
  // The lobby castle's blurred backdrop removed, unless the lobby is on
  // its battle page.
  std::function<void()> castle_unblur;
  // Tooltips the ranking screen closes with itself.
  std::function<void()> close_tooltips;
  // The small profile menu of a ranked player (user id, castle level,
  // name, points); the profile screen of the player or of another player
  // (name, points, user id).
  std::function<void(int32_t, int32_t, const std::string&, int32_t)> open_profile_menu;
  std::function<void()> open_my_profile;
  std::function<void(const std::string&, int32_t, int32_t)> open_other_profile;

  static StatsHooks& Get() {
    static StatsHooks hooks;
    return hooks;
  }
};
