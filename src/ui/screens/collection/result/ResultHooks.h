#pragma once
// What the upgrade result popup asks of screens of other features (the
// lobby's battle page, menu and resource bar, the card packs, the lucky
// spin). Each does nothing, or answers false, until the
// assembly sets it.

#include <cstdint>
#include <functional>

struct ResultHooks {
  // The battle page is shown; its hero skin model shown (true) or hidden
  // after a delay; its selected hero's new-hero tooltip on.
  std::function<bool()> battle_page_shown;
  std::function<void(float delay, bool active)> battle_page_delay_skin;
  std::function<void(bool active)> battle_page_new_hero_tooltip;
  // Screens the popup must not disturb when it closes.
  std::function<bool()> card_pack_opening_shown;
  std::function<bool()> lucky_spin_or_winner_pack_shown;
  // The resource bar: its updates locked, its show animations held, and its
  // freeze ended.
  std::function<void(bool block)> account_lock_update;
  std::function<void(bool lock)> account_lock_appear;
  std::function<void()> account_unlock_update;
  // Whether the bar is frozen, and the experience its gauge shows.
  std::function<bool()> account_locked;
  std::function<int32_t()> account_view_exp;
  // The lobby menu redraws its badges; a card pack's new card is let go.
  std::function<void()> menu_reset_revision;
  std::function<void()> card_pack_release_new_card;

  static ResultHooks& Get() {
    static ResultHooks hooks;
    return hooks;
  }
  static bool Ask(const std::function<bool()>& query) { return query && query(); }
  static void Run(const std::function<void()>& action) {
    if (action) action();
  }
};
