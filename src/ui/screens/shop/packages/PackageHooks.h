#pragma once
// What the package offers reach outside the shop, installed by the client:
// the package detail popup, the card-pack tooltip, the wardrobe, the monthly
// VIP popup, the bottom menu's icon flights, the reward presentation, the
// package list and the shop notice carousel. Each does nothing (or answers
// its default) until installed.

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Component;
class Font;
class GameObject;
class Transform;
}  // namespace engine
class RefScheduledPackage;
struct CommonShopItemInfo;
struct RewardDataSetForClient;
struct UserCircularShop;
struct UserShopSeasonPackageProduct;
class UIPopup;

struct PackageHooks {
  using Action = std::function<void()>;
  using Completion = std::function<void(UIPopup* popup, std::shared_ptr<RewardDataSetForClient> reward)>;

  // The package detail and buy popup, by what it sells.
  std::function<void(const RefScheduledPackage&)> detail_scheduled;
  std::function<void(const std::shared_ptr<UserCircularShop>&, const std::shared_ptr<CommonShopItemInfo>&)>
      detail_circular;
  std::function<void(const std::shared_ptr<const UserShopSeasonPackageProduct>&)> detail_season;
  // The package list popup: shown, the slot a detail or a purchase is for,
  // its crown rebuild and the slide-out of a bought slot.
  std::function<bool()> package_list_active;
  std::function<void(engine::Component* slot)> package_list_buy_product;
  Action package_list_setup_crown;
  Action package_list_buy_move;
  // The free season claim of the package list, with its completion.
  std::function<void(int32_t shop_id, Completion done)> free_season_claim;
  // The card-pack tooltip: whether it is open over `target`, close, open.
  std::function<bool(const engine::Transform* target)> card_pack_tooltip_open_on;
  Action card_pack_tooltip_close;
  std::function<void(int32_t pack_id, int32_t league_ref_id, engine::Transform* target)> card_pack_tooltip_show;
  // The wardrobe on a tab, and its hero skin selector.
  std::function<void(int tab)> wardrobe_show;
  std::function<void(int32_t actor_id, int32_t skin_id)> hero_skin_select;
  // The monthly VIP popup for a piece, without a mail.
  std::function<void(int32_t piece_id)> vip_popup_show;
  // The shop notice carousel: shown, refreshed.
  std::function<bool()> shop_notice_shown;
  Action shop_notice_refresh;
  // The bottom menu: icons to expect, its first button's icon (where the
  // icons fly), the object told of each arrival, its canvas put on top.
  std::function<void(int32_t count)> menu_move_icon_count;
  std::function<engine::Transform*()> menu_icon;
  std::function<engine::GameObject*()> menu_object;
  Action menu_canvas_on_top;
  // The account bar's freeze: released, and whether it holds.
  std::function<void(bool locked)> account_lock_update;
  std::function<bool()> account_locked;
  // The reward presentation of a bought card pack, with its end action.
  std::function<void(std::shared_ptr<RewardDataSetForClient> reward, int32_t pack_id, engine::Transform* from,
                     Action end)>
      reward_root_show;
  // The card-pack opening screen is up.
  std::function<bool()> card_pack_screen_shown;
  // A store purchase is under way (presses on buy buttons are ignored).
  std::function<bool()> purchase_in_progress;
  // The application's font table entry.
  std::function<std::shared_ptr<engine::Font>(int index)> font;

  static PackageHooks& Get() {
    static PackageHooks hooks;
    return hooks;
  }
};
