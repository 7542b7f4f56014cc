#pragma once
// What the room screens ask of screens of other features (the lobby's
// account bar and bottom menu, the lobby castle, the search screen, the map
// tooltip, the profile menu). Every entry may be empty: the call then does
// nothing, or answers as noted.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class RefMatchMap;

struct RoomHooks {
  std::function<void(bool)> account_show;
  std::function<void(bool)> menu_show;
  std::function<void()> castle_hide;
  // The search screen's friendly opening, then the match-start presentation.
  std::function<void()> start_friendly_opening;
  // The map tooltip: shown (false when empty), shown for a map, closed.
  std::function<bool()> map_info_shown;
  std::function<void(int32_t map_id)> map_info_show;
  std::function<void()> map_info_close;
  // The bot-training screen's map list, which the rooms share (none when
  // empty: the rooms keep a list of their own).
  std::function<std::vector<RefMatchMap*>*()> training_map_list;
  // The search screen: whether it is shown (false when empty), and its
  // opening for a match type (the 3v3 quick start).
  std::function<bool()> search_shown;
  std::function<void(int32_t match_type)> start_search;
  // The battle page's hero model shown again after that many seconds.
  std::function<void(float delay)> battle_skin_later;
  // The 3v3 waiting room's surroundings: the lobby's page (-1 when empty)
  // and its tab press, the social page's tab and its greyed buttons, the
  // guild page's look at the room, the hero selection, the social page
  // shown (false when empty), the device kept awake.
  std::function<int()> lobby_page;
  std::function<void(int)> menu_select;
  std::function<void(int)> social_tab;
  std::function<void(bool)> social_buttons_grey;
  std::function<void()> guild_page_check_room;
  std::function<void()> select_hero_show;
  std::function<bool()> social_shown;
  std::function<void(bool)> keep_screen_on;
  // The lobby's guild chat: its newest slot id and event time (0 and none
  // when empty), its update after a guild room changed it, its next poll.
  std::function<int32_t()> chat_last_slot_id;
  std::function<int64_t()> chat_last_event_ms;
  std::function<void()> chat_update;
  std::function<void(float)> chat_poll_in;
  // The shop tab's new-package check (after a guild room's end).
  std::function<void()> shop_package_check;
  // The social tab's redraw (its friendship-match button follows the record).
  std::function<void()> social_button_update;
  // The player quick menu: hidden when a room screen opens over it.
  std::function<void()> profile_menu_hide;
  // The captured screen: written into the file a frame later; the share sheet.
  std::function<void(const std::string& file)> capture_screen;
  std::function<void(const std::string& body, const std::string& file, const std::string& subject,
                     const std::string& mime)>
      share;

  // The guild page after the 3v3 room closed (its own re-check and the
  // social page's appearance); empty: the plain re-check above.
  std::function<void()> guild_page_leave_room;
  // The guild chat's cell of the live 3v3 room: a member's new hero (member
  // id, hero, edge, skin) and a departure redrawn there.
  std::function<void(int32_t, int32_t, int32_t, int32_t)> chat_item_change_hero;
  std::function<void()> chat_item_leave;
  // The guild page is in view (false when empty).
  std::function<bool()> guild_page_shown;

  static RoomHooks& Get() {
    static RoomHooks hooks;
    return hooks;
  }
};
