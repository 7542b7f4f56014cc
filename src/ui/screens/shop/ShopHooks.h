#pragma once
// What the cash shop reaches outside its own library, installed by the
// client: the platform store, the lobby's menu, account bar and shop badge,
// the mail screen's billing help, the card-pack and upgrade screens that
// note the player's state before a grant, the wardrobe, the castle
// backdrop. Each does nothing (or answers its default) until installed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
struct RewardDataSetForClient;
struct UserShopDailyCardSlot;
struct CardItem;
class UIPopup;

struct ShopHooks {
  using Action = std::function<void()>;

  // Starts a store purchase for the carrier `slot`: 0 started, 1 one already
  // in progress, 2 the store not ready.
  std::function<int(const std::string& purchase_key, int slot)> start_store_purchase;
  // The store's localised price text; "-null-" when the store does not know it.
  std::function<std::string(const std::string& purchase_key)> store_price;
  // The server entry's and the player's country's permission to buy rubies.
  std::function<bool()> server_can_buy_ruby;
  std::function<bool()> country_can_buy_ruby;

  // The lobby: its bottom menu, and the host of routines that outlive the shop.
  std::function<void(int page)> menu_move;
  std::function<engine::Component*()> routine_host;
  std::function<bool()> tutorial_remaining;
  std::function<void(bool on)> shop_badge;  // the shop tab's new-package badge
  Action shop_badge_refresh;                // OnBtnNewPackageProduct
  // The account bar: frozen on its shown values, then counted up in steps.
  Action account_lock_save;
  std::function<void(int32_t reward_type, int32_t steps)> account_count_up;
  // The account bar's icon of a reward type (30 ruby, 10 gold), where the
  // obtained icons fly, and the object told of each arrival.
  std::function<engine::Transform*(int32_t reward_type)> account_icon;
  std::function<engine::GameObject*()> account_object;
  // The screens that note the player's state before a grant.
  Action prepare_card_state;
  Action prepare_upgrade_info;
  // The mail screen's help form on its billing category.
  Action open_billing_help;
  // The wardrobe's completion of a store-bought skin or emoticon, by its
  // store product's row id.
  std::function<void(int32_t purchase_id)> skin_buy_complete;
  // The wardrobe opened on a tab (the skin banner opens the emoticons, 2).
  std::function<void(int tab)> wardrobe_show;
  // The blurred castle behind the page.
  std::function<void(bool shown)> castle_backdrop;
  // More cards on a new-card discount: the shop tab's badge, forced on.
  Action announce_new_cards;
  // Another presentation of the lobby is on (card packs opening, rank-up,
  // season ends): the level-up popup waits for it.
  std::function<bool()> presentation_busy;
  // The package list popup closes the gap a bought product left.
  Action package_list_product_reduction;

  // ---- the page's other areas, whose screens are built elsewhere ----
  // The lucky-spin screen: shown, pushed on the turn-on stack, and what its
  // entry on the page shows: a free spin left, else spins waiting (cooling
  // down or used up for the day) with the seconds until the next.
  struct LuckySpinState {
    bool free_spin = false;
    bool waiting = false;
    int32_t remain_seconds = 0;
  };
  Action lucky_spin_show;
  Action lucky_spin_push_turn_on;
  std::function<LuckySpinState()> lucky_spin_state;
  // The regional edition hides the spin's advert mark and shows its interval.
  std::function<bool()> regional_edition;
  // The package list: whether it offers a season package, and the seconds
  // until the shop's season changes.
  std::function<bool()> show_season_package;
  std::function<int64_t()> season_remain_seconds;
  std::function<bool(int32_t shop_id)> is_group_package;
  // The package popups: the detail popup's and the monthly VIP popup's
  // obtain presentations, and a failed purchase handing the player's way
  // back to whichever of them (or the package list) is open.
  std::function<void(UIPopup* popup, std::shared_ptr<RewardDataSetForClient> reward)> package_detail_obtain;
  Action monthly_effect_off;
  std::function<void(std::shared_ptr<RewardDataSetForClient> reward)> monthly_get_reward;
  Action purchase_source_restore;
  // The card-buy popup for the daily card slot of that id.
  std::function<void(int32_t slot_id)> select_card_buy_daily;
  // The daily card portraits are the card collection's slot-row items; the
  // shop holds them as components and reaches them through these: make one
  // on an object (the sample page), set one up with its slot and press, and
  // read back its card and slot.
  std::function<engine::Component*(engine::GameObject& object)> daily_portrait_add;
  std::function<void(engine::Component& portrait, std::shared_ptr<const UserShopDailyCardSlot> slot,
                     std::function<void(engine::Component&)> on_press)>
      daily_portrait_setup;
  std::function<std::shared_ptr<CardItem>(engine::Component& portrait)> daily_portrait_card;
  std::function<std::shared_ptr<const UserShopDailyCardSlot>(engine::Component& portrait)> daily_portrait_slot;
  // A store purchase is running (its popups ignore another buy meanwhile).
  std::function<bool()> purchase_in_progress;
  // The card-pack opening screen, for the developer auto-open: buy one
  // pack, tap the screen, and whether packs or pages are left or it shows.
  Action card_pack_buy;
  Action card_pack_tap;
  std::function<bool()> card_pack_busy;

  // The lobby's named operations and screens ("UIShopNotice.Refresh",
  // "UIOpenCardPack"), for the shop's popups; nothing until installed.
  std::function<void(std::string_view name)> lobby_run;
  std::function<bool(std::string_view screen)> lobby_shown;
  std::function<int(std::string_view name)> lobby_ask;
  static void Run(std::string_view name) {
    if (Get().lobby_run) Get().lobby_run(name);
  }
  static bool Shown(std::string_view screen) { return Get().lobby_shown && Get().lobby_shown(screen); }
  static int Ask(std::string_view name) { return Get().lobby_ask ? Get().lobby_ask(name) : 0; }

  static ShopHooks& Get() {
    static ShopHooks hooks;
    return hooks;
  }
};
