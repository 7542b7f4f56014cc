#pragma once
// What the ranking screens ask of screens of other features (the lobby's
// battle page and castle, the profile screens, the card-pack tooltip, the
// map tooltip). Every entry may be empty: the call then does nothing, or
// answers as noted.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
struct GuildRanker;
class RefActor;

struct StatsHooks {
  // The lobby's battle page shows (false when empty).
  std::function<bool()> battle_page_active;
  // The lobby castle's blurred backdrop removed, unless the lobby is on
  // its battle page.
  std::function<void()> castle_unblur;
  // Tooltips the ranking screen closes with itself.
  std::function<void()> close_tooltips;
  // The small profile menu of a ranked player next to the row's profile
  // button (its rectangle, user id, castle level, name, points); the
  // profile screen of the player or of another player (name, points, user id).
  std::function<void(engine::RectTransform*, int32_t, int32_t, const std::string&, int32_t)> open_profile_menu;
  std::function<void()> open_my_profile;
  std::function<void(const std::string&, int32_t, int32_t)> open_other_profile;

  // The guild ranking's rows are the guild feature's (their template is
  // placed in the list by whoever builds the scene): the rows' one fill
  // callback (a row and its index), and filling a row with a guild.
  using GuildRowFill = std::function<void(engine::GameObject& row, int index)>;
  std::function<void(GuildRowFill)> set_guild_row_event;
  std::function<void(engine::GameObject& row, const std::shared_ptr<GuildRanker>&)> setup_guild_row;
  // The card-pack contents tooltip (collection): open over a rectangle for
  // a pack of a league, slide to another rectangle, close; whether it shows
  // and over which rectangle. The pack's total card count (0 when empty).
  std::function<void(int32_t pack_id, int32_t league_id, engine::RectTransform* over)> card_pack_tooltip_open;
  std::function<void(engine::RectTransform* over)> card_pack_tooltip_snap;
  std::function<void()> card_pack_tooltip_close;
  std::function<engine::RectTransform*()> card_pack_tooltip_target;
  std::function<int32_t(int32_t pack_id, int32_t league_id)> card_pack_total;
  // The match-map tooltip: toggled over a button for a map (shown, or
  // closed when it shows over that button already); closed.
  std::function<void(int32_t map_id, engine::RectTransform* anchor)> map_tooltip_toggle;
  std::function<void()> map_tooltip_close;
  // The regional edition (false when empty).
  std::function<bool()> ui_brenlow;

  // The rank-up presentation and the rookie move-up popup.
  // The opponent search shows (the presentation waits for it to close).
  std::function<bool()> search_active;
  // The battle page's hero model shown or hidden at once.
  std::function<void(bool shown)> battle_page_hero;
  // A presentation starts: the bot-training maps for the new league, the
  // shop tab's new-package effect hidden; it ends: the effect back.
  std::function<void()> rankup_started;
  std::function<void()> rankup_closed;
  // The player rose to a league (challenge badge, season packages, the
  // shop's new-package notice).
  std::function<void(int32_t league_id)> league_promoted;
  // The deck screen's card list (the actor table's cards when empty).
  std::function<std::vector<const RefActor*>()> deck_cards;
  // The rookie group left: the battle page redrawn, the account badge and
  // the new shop products checked.
  std::function<void()> league_group_moved_up;
  // The ranking screen opened from the battle page (the ranking screen
  // shown directly when empty).
  std::function<void()> show_ranking_from_battle;

  static StatsHooks& Get() {
    static StatsHooks hooks;
    return hooks;
  }
};
