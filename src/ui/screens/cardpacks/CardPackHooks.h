#pragma once
// What the card-pack screens reach in screens of other features (the shop,
// the lobby menu, the new-card screen, the winner pack, the achievements);
// each hook does nothing or answers its default until the client installs it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct CardItem;

struct CardPackHooks {
  // The shop: its level's discount rate (1 none), its pack tiles refreshed,
  // its record checked, and whether it is shown (its touch guard).
  std::function<float(int32_t id, int32_t payment_type)> shop_discount_rate;
  std::function<void()> shop_refresh_card_packs;
  std::function<void()> shop_check_update_user_shop;
  std::function<bool()> shop_shown;
  std::function<void()> shop_set_dont_touch;
  std::function<void(bool on)> shop_menu_effect;
  // The page's show animations locked and the page on the turn-on stack.
  std::function<void()> shop_step_aside;
  // After the screen closes: the shop's change effects and the account bar counting again.
  std::function<void()> shop_check_change_effect;
  std::function<void()> account_unlock;
  // The screen under this one comes back.
  std::function<void()> turn_on_show_ui;
  // The lobby menu's castle tab: where revealed items fly, and its lock.
  std::function<engine::Transform*()> menu_castle_icon;
  std::function<engine::GameObject*()> menu_object;
  std::function<void(int32_t count)> menu_move_icon_count;
  std::function<void(int32_t order)> menu_draw_above;
  // The lobby menu's selected page (-1 without a menu) and a page chosen as its button would.
  std::function<int32_t()> menu_selected;
  std::function<void(int32_t page)> menu_select;
  // The package list closed when it is shown.
  std::function<void()> package_list_close;
  // A routine run on the lobby, which outlives this screen; false without a lobby.
  std::function<bool(engine::Routine routine)> lobby_start_routine;
  // The castle snapshot the result screen compares with after the reply.
  std::function<void()> prepare_upgrade_info;
  // The new-card screen.
  std::function<void(std::shared_ptr<CardItem> card)> show_new_card;
  std::function<bool()> new_card_shown;
  // The winner card pack, shown over the reveal of a match-won pack.
  std::function<bool()> winner_pack_shown;
  std::function<void()> winner_pack_after_keys;
  // The research screen's card-pack level popup, which the winner screen's pack button opens.
  std::function<bool()> card_pack_levels_shown;
  std::function<void()> card_pack_levels_show;
  // The tutorial still has a step to play (the winner screen's back key waits for it).
  std::function<bool()> tutorial_remains;
  // Ruby short: the shop's offer popup.
  std::function<void()> not_enough_ruby;
  // The unit-quest detail's league label (empty while there is none).
  std::function<std::string()> quest_league_text;
  // The event shop of an event coin (the reveal's shortcut).
  std::function<void(int32_t event_coin_id)> event_shop_show;
  // The in-app review prompt.
  std::function<void()> show_review_popup;
  // The achievements' completion check (the claimable count) and the menu
  // button's mark of that count.
  std::function<int(bool show_noti, int32_t wait_noti_count, int32_t trophy_type)> achievement_check;
  std::function<void(int32_t count)> achievement_badge;
  // A card's tier and rarity line as the collection writes it (empty: the rarity's name).
  std::function<std::string(const CardItem& card)> tier_rarity_text;
  // The battle page's hero panel shown again after a delay, when the page is up.
  std::function<void(float delay, bool check_front)> battle_delay_active_skin;

  static CardPackHooks& Get() {
    static CardPackHooks hooks;
    return hooks;
  }
  static bool Ask(const std::function<bool()>& query) { return query && query(); }
  static void Run(const std::function<void()>& action) {
    if (action) action();
  }
};
