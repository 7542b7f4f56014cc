#pragma once
// What the wardrobe reaches outside its own library, installed by the
// client: the platform store, the lobby's badges and panels, the resource
// bar. Each does nothing until installed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class RefShop;
class SkinInfo;

struct WardrobeHooks {
  // Starts a store purchase: 0 started, 1 one already in progress, 2 the
  // store not ready.
  std::function<int(const std::string& purchase_key, const RefShop& row, int32_t product_type)> start_store_purchase;
  // The lobby's wardrobe button badge.
  std::function<void()> menu_badge_refresh;
  // The battle page's selected hero, after a skin was put on.
  std::function<void()> selected_hero_refresh;
  // The hero change screen's skin mark and portrait, when it is up.
  std::function<void()> hero_change_refresh;
  // Releases the resource bar's update lock after a purchase.
  std::function<void()> account_unlock_update;
  // The emoticon tab's selected ids, in slot order, and its slot count.
  std::function<std::vector<int32_t>()> selected_emoticons;
  std::function<int32_t()> emoticon_slot_count;
  // Whether a tab has something new (hero skins: 0).
  std::function<bool(int32_t tab)> tab_has_new;
  // The store's localised price of a product ("" when unknown).
  std::function<std::string(const std::string& purchase_key)> store_price;
  // Whether a skin's portrait model can be loaded; unset, any named one.
  std::function<bool(const SkinInfo& skin)> skin_portrait_exists;
  // The lobby castle's figure of that hero, after a skin was put on.
  std::function<void(int32_t actor_id)> castle_hero_skin_refresh;
  // The lobby's castle button shows that castle skin.
  std::function<void(int32_t skin_id)> castle_button_skin;
  // Whether an emoticon's picture asset can be loaded; unset, any named one.
  std::function<bool(const std::string& data_name)> emoticon_asset_exists;
  // The cash shop rebuilds its skin banner after an emoticon was bought.
  std::function<void()> shop_skin_banner;

  static WardrobeHooks& Get() {
    static WardrobeHooks hooks;
    return hooks;
  }
};
