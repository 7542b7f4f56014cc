#pragma once
// What the milestone road reaches outside its own library, installed by the
// client: the battle page (its hero model, key row, hero button, quest
// panel's season-end button and its own presentation flag), the account
// bar, the card-pack reveal, the card and pack views, the monthly VIP
// popup, the ranking screen, the rank-up checks and the tutorial. Each does
// nothing (or answers its default) until installed.

#include <cstdint>
#include <functional>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

struct MilestoneHooks {
  using Action = std::function<void()>;

  // Where a flight of one reward goes and who hears each arrival.
  struct Destination {
    engine::Transform* tr_dest = nullptr;
    engine::GameObject* callback_obj = nullptr;
    const char* callback_name = "";
  };

  // The long-lived host of the refresh and presentation routines.
  std::function<engine::Component*()> routine_host;
  // The battle page's hero model shown or hidden (delay in seconds).
  std::function<void(float delay, bool active)> hero_model;
  // The battle page's own presentation flag.
  std::function<void(bool on)> battle_page_product;
  // The key row: where `amount` flying keys go (told how many come).
  std::function<Destination(int32_t amount)> key_destination;
  Action key_row_refresh;
  // The selected-hero button and its "PlayGetHeroEffect" receiver.
  std::function<Destination()> hero_destination;
  // The quest panel's season-end mark and its button enabled again.
  std::function<engine::Transform*()> season_end_mark;
  Action season_end_button_enable;
  // The battle page's 3v3 button height in the road's viewport (from its
  // bottom), the level the marker is scrolled to.
  std::function<float()> battle_button_height;

  Action account_lock_save;
  Action prepare_card_state;
  Action prepare_upgrade_info;
  Action research_badge;
  // A card of an actor on the card information screen (random: pseudo-card).
  std::function<void(int32_t actor_id)> show_card_info;
  // The pack-contents tooltip of a pack for a league, anchored at a widget.
  std::function<void(int32_t pack_id, int32_t league_id, engine::Transform* anchor)> show_pack_info;
  std::function<void(int32_t ref_id)> show_monthly_vip;
  // The ranking screen's league information scrolled to a league.
  std::function<void(int32_t league_id, bool champion_target)> show_league_info;
  Action show_rankup_popup;
  std::function<bool(int32_t league_id)> is_rookie_rankup;
  std::function<void(int32_t league_id)> rank_up_check;
  Action hero_win_check;
  Action rookie_popup;
  std::function<bool()> tutorial_remaining;
  std::function<int()> tutorial_stage;
  Action tutorial_next_sub_step;

  static MilestoneHooks& Get() {
    static MilestoneHooks hooks;
    return hooks;
  }
  static void Run(const Action& a) {
    if (a) a();
  }
};
