#pragma once
// What the event screens (the lucky spin) reach outside their own library,
// installed by the client: the lobby's routine host, bottom menu and
// account bar, the card snapshots taken before a grant, the rewarded video,
// the daily quest banner, the cash shop's entry, the new-card result, the
// season-end screens and the monthly VIP popup. Each does nothing (or
// answers its default) until installed, so the screens run on their own in
// tests.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

struct EventHooks {
  using Action = std::function<void()>;

  // Where presentations that outlive the spin screen run (the lobby screen).
  std::function<engine::Component*()> routine_host;
  // The bottom menu: its buttons on or off, how many icons its castle tab
  // waits for, that tab's icon (where keys, essence and cards fly) and the
  // object told of each arrival.
  std::function<void(bool enabled)> menu_buttons_enable;
  std::function<void(int count)> menu_move_icon_count;
  std::function<engine::Transform*()> menu_castle_icon;
  std::function<engine::GameObject*()> menu_object;
  // The account bar: frozen on its values, its pending steps dropped, its
  // count-up in steps towards totals, its gold (10) or ruby (30) icon and
  // the object told of each arrival.
  Action account_lock_save;
  Action account_product_stop;
  std::function<void(int32_t type, const std::vector<int32_t>& steps, const std::vector<int64_t>& totals)>
      account_count_up;
  std::function<engine::Transform*(int32_t type)> account_icon;
  std::function<engine::GameObject*()> account_object;
  // The snapshots taken before a reply that may hold cards.
  Action prepare_card_state;
  Action prepare_upgrade_info;
  // A rewarded video for a spin: `watched` after it was seen to the end,
  // `cancel` when the service refused to play. A skip reaches the screen
  // through the video service's own call. Without a video service the spin
  // goes on as if watched.
  std::function<void(Action watched, Action cancel)> show_video;
  // The completed lucky-spin daily quest's banner.
  Action daily_quest_banner;
  // The cash shop's lucky-spin entry and its cooldown text.
  Action shop_entry_refresh;
  Action shop_remain_time_refresh;
  // Story and player-icon mission reports after a spin.
  Action spin_reports;
  // The new-card result for a card of that ref id, and whether it is up.
  std::function<void(int32_t ref_id)> show_new_card;
  std::function<bool()> new_card_shown;
  // A league or challenge season-end screen is shown or about to be.
  std::function<bool()> season_end_busy;
  // The monthly VIP popup of that package.
  std::function<void(int32_t ref_id)> monthly_popup;
  // The screen stacked below this one comes back.
  Action show_stacked;
  // The event shop: the card-pack reveal is up (the fly-in's end waits for
  // it), the essence counts of the collection and the shop are redrawn,
  // and the number of cards of a random pack in a league (none without
  // that league's result row).
  std::function<bool()> card_pack_reveal_shown;
  Action refresh_essence;
  std::function<std::optional<int32_t>(int32_t pack_id, int32_t league_id)> pack_total_cards;
  // The treasure board: the shop button's event-shop marker is cleared on
  // opening; the ticket banner waits while a result screen is up (the
  // shop notice, the hero-win products, the rank-up, the season ends) and
  // is skipped when the player just reached the rookie league's cut-line.
  Action confirm_event_shop;
  std::function<bool()> shop_notice_shown;
  std::function<bool()> hero_win_products;
  std::function<bool()> rank_up_shown;
  std::function<bool()> rookie_league_rank_up;
  // A named interface sound ("luckyspin_rotate") and how many of it may
  // overlap.
  std::function<void(std::string_view name, int limit)> play_sound;

  static EventHooks& Get() {
    static EventHooks hooks;
    return hooks;
  }
};
