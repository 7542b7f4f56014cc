#pragma once
// What the season-end presentations and the season record ask of screens
// of other features (the lobby and its battle page, the progression
// collector, the milestones, the tutorial, the profile screens). Every entry
// may be empty: the call then does nothing, or answers as noted.

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class GameObject;
}
struct Profile;

struct SeasonHooks {
  // The lobby's main screen shows (true when empty: no lobby to wait for).
  std::function<bool()> lobby_main_active;
  // The battle page's own presentation runs (false when empty).
  std::function<bool()> battle_page_product;
  // The lobby's selected menu (-1 when empty; 3 is the battle page).
  std::function<int()> selected_menu;
  // The battle page's selected-hero skin hidden or shown at once; shown
  // again only when the shop notice neither shows nor has a new item.
  std::function<void(bool shown)> battle_page_skin;
  std::function<bool()> shop_notice_blocks_skin;
  // The battle button's season-end bonus guard, and the battle buttons
  // updated after it.
  std::function<void(int32_t guard)> season_end_bonus_guard;
  // The battle button's penalty-guard effect reset and its display refreshed.
  std::function<void()> penalty_guard_reset;
  // The progression collector: story missions of one kind checked; the
  // complete honour icon missions sent.
  std::function<void(int32_t kind)> check_story_missions;
  std::function<void()> send_honor_icon_missions;
  // After the league presentation closes: the milestones completed in the
  // last season re-shown on the battle page (or the lobby switched to it).
  std::function<void()> last_season_milestones;
  // A tutorial step remains (false when empty: no tutorial).
  std::function<bool()> tutorial_remains;

  // The season record's items are the profile screens' (their templates
  // are placed in the record by whoever builds the scene): a hero item
  // filled (hero id, -1 the random hero; wins; frame level) and its frame
  // animation started; a unit row filled with a level-1 card of an actor.
  std::function<void(engine::GameObject& item, int32_t hero_ref_id, int32_t wins, int32_t edge_level)> setup_record_hero;
  std::function<void(engine::GameObject& item)> record_hero_frame_animation;
  std::function<void(engine::GameObject& row, int32_t actor_ref_id)> setup_record_unit;
  // The challenge profile tab: shown for a profile, whether it shows, closed.
  std::function<void(std::shared_ptr<Profile>)> challenge_profile_show;
  std::function<bool()> challenge_profile_shown;
  std::function<void()> challenge_profile_close;

  static SeasonHooks& Get() {
    static SeasonHooks hooks;
    return hooks;
  }
};
