#pragma once
// What the card views ask of screens built elsewhere or later: the upgrade
// result popup, the tutorial, the lobby's battle page. Each does nothing
// until the assembly sets it; the result popup's two calls are remembered
// while no popup is set, so a level-up can be followed without it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct CardItem;

struct CardViewHooks {
  // The castle level and experience after a level-up, then the card before
  // its sync: the result popup snapshots it and shows the level-up.
  std::function<void(int32_t level, int32_t exp)> upgrade_set_after;
  std::function<void(std::shared_ptr<CardItem> card)> upgrade_show;
  // Whether the result popup is up (no new snapshot is taken under it).
  std::function<bool()> upgrade_shown;
  // Whether the tutorial still has steps to go.
  std::function<bool()> tutorial_remains;
  // The battle page redraws its hero when the detail closes.
  std::function<void()> battle_page_hero_refresh;
  // The castle's blurred backdrop behind the collection (true) or not.
  std::function<void(bool)> castle_backdrop;
  // The side menu beside the castle shown again (true) or set aside.
  std::function<void(bool)> side_menu;
  // The side menu shown again once the collection's slide-out has run.
  std::function<void(float delay)> side_menu_after;
  // The card buying and crafting screen for that card (not built yet: the
  // assembly may leave it unset).
  std::function<void(int32_t ref_id)> card_crafting;
  // The shop's discount rate for a shop and currency (1 until the cash
  // shop sets it).
  std::function<float(int32_t shop, int32_t payment_type)> shop_discount_rate;
  // A card slot's reward animation reached its end (event 0): the screen
  // presenting the card reward (lucky spin, event board or the lobby's
  // reward presentation) stops waiting. Unset until those screens exist.
  std::function<void()> reward_card_shown;

  // What reached the result popup while none was set.
  struct UpgradeCall {
    int32_t ref_id = 0;
    int32_t level_before = 0;
    int32_t castle_level = 0;
    int32_t castle_exp = 0;
  };
  std::vector<UpgradeCall> upgrade_calls;

  static CardViewHooks& Get() {
    static CardViewHooks hooks;
    return hooks;
  }
  static bool TutorialRemains() { return Get().tutorial_remains && Get().tutorial_remains(); }
  static bool UpgradeShown() { return Get().upgrade_shown && Get().upgrade_shown(); }
  static void UpgradeSetAfter(int32_t level, int32_t exp);
  static void UpgradeShow(std::shared_ptr<CardItem> card);
};
