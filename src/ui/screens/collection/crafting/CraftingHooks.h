#pragma once
// What the card buying and crafting popup reaches outside its own library,
// installed by the client: the shop's discounts and daily portraits, the
// bottom menu the bought card flies to, the new-card result screen, the
// daily quest banner and the lobby screen that hosts the animations. Each
// does nothing (or answers its default) until installed.

#include <cstdint>
#include <functional>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
class UIDeck_SlotRow_Item;

struct CraftingHooks {
  // The shop's price factor (1 - the discount) of a discount id for a payment type (1 = none),
  // and of a card with its new-card discount.
  std::function<float(int32_t discount_id, int32_t payment_type)> discount_rate;
  std::function<float(int32_t ref_id, int32_t payment_type)> unlock_card_discount_rate;
  std::function<void()> check_update_user_shop;
  std::function<void()> cash_shop_daily_portraits;
  std::function<bool()> shop_level_up_shown;
  // The bottom menu: its first button's icon, the object told of each
  // arrival, the flying-icon count and its drawing order.
  std::function<engine::Transform*()> menu_icon;
  std::function<engine::GameObject*()> menu_object;
  std::function<void(int32_t count)> menu_move_icon_count;
  std::function<void(int32_t order)> menu_draw_above;
  // The new-card result screen for the popup's card slot, and whether it is up.
  std::function<void(UIDeck_SlotRow_Item* slot)> show_new_card;
  std::function<bool()> new_card_shown;
  // The daily quest's completion banner of a castle-quest kind.
  std::function<void(int32_t kind, float delay)> daily_quest_banner;
  // Where the animations run so that they outlive the popup (the lobby).
  std::function<engine::Component*()> routine_host;
  // The screen hidden under the popup comes back.
  std::function<void()> show_stacked;
  // Whether the regional edition is running (its effect sets differ).
  std::function<bool()> regional_edition;

  static CraftingHooks& Get() {
    static CraftingHooks hooks;
    return hooks;
  }
  static void Run(const std::function<void()>& action) {
    if (action) action();
  }
};
