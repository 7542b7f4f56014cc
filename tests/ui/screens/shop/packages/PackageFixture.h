/*
 * Gives package tests a shop with known offers and a way to change the player's records. SetUp
 * loads the tables, installs the lobby link, puts recorders into the hooks and sets league 4; a
 * test then syncs the records it needs and builds slots from the page's templates. Ids tie the
 * tables together: a purchase row's product type and product_ref_id name the package it sells, and
 * product rows point back to their package. A new offer needs matching rows in each table
 * involved.
 */
#pragma once
// The shop page with package offers of every kind: small reference tables
// of league, scheduled, circular, crown and season packages and their
// products, the player's records synced in as the server sends them, and
// the package hooks recording what the cells and slots ask of other screens.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/assembly/shop/PackageLobbyLink.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefLeaguePackageProduct.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefShop.h"
#include "ui/screens/shop/ShopFixture.h"
#include "ui/screens/shop/packages/PackageHooks.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/packages/UICashshop_MultiPackageSlot.h"
#include "ui/screens/shop/packages/cells/UICashShop_Reward.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "userdata/shop/PremiumShopData.h"

namespace packagetest {

using shoptest::json;

inline std::string Text(const engine::Text* t) { return t != nullptr ? t->text() : std::string("<none>"); }
// Reads the object's own active flag, not its parents', so a cell inside a hidden slot can still
// count as shown. Null counts as not shown, so a false result alone doesn't prove the widget
// exists.
inline bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
inline bool Shown(const engine::Transform* t) { return t != nullptr && t->gameObject()->activeSelf(); }

// Reward types, as the tables write them.
inline constexpr int kGold = 10, kCoin = 20, kRuby = 30, kCard = 90, kPack = 91, kIcon = 100;

// The record helpers are static and write to the shared UserDataManager, while the recorded calls
// live in the members at the end and start fresh with each test object.
class PackageTest : public shoptest::ShopTest {
 protected:
  void SetUp() override {
    shoptest::ShopTest::SetUp();
    // Rows are not all in id order: group 2 lists packages 30, 10, 20, and package 1 lists
    // products 3, 1, 2. Tests on display order rely on this, so keep it when editing. Package 40
    // requires league 99, far above the league 4 set below, and group 9 has no package at all. In
    // RefShop, crown steps have parent 0 and their rewards name the step as parent, as 1211 does
    // with 121.
    reftest::LoadTables({
        {"RefLeague", shoptest::ReadData("/refdata/RefLeague.json")},
        {"RefLeaguePackageProduct", R"({"c":["id","league_ref_id","icon","reward_type","reward_ref_id","reward_value"],"r":[
          [1,4,"icon_reward_ruby",30,0,300],[2,4,"icon_reward_card",90,101,10],[3,4,"icon_reward_gold",10,0,5000],
          [4,7,"icon_reward_ruby",30,0,600],[5,7,"icon_reward_card",90,311,10],[6,7,"icon_reward_gold",10,0,9000],
          [7,7,"icon_reward_pack",91,30000001,1]]})"},
        {"RefScheduledPackageGroup", R"({"c":["id","schedule_content_type","purchase_limit","view_sequence"],"r":[
          [1,101,0,1],[2,101,0,2],[3,101,0,3],[9,101,0,9]]})"},
        {"RefScheduledPackage", R"({"c":["product_ref_id","group_ref_id","min_require_league_ref_id","purchase_limit","icon","bonus_rate","str_param1"],"r":[
          [1,1,1,3,"icon_a","+20%",""],[30,2,1,0,"icon_c","",""],[10,2,1,0,"icon_a","",""],[20,2,1,0,"icon_b","+50%",""],
          [40,3,99,1,"icon_d","",""]]})"},
        {"RefScheduledPackageProduct", R"({"c":["id","scheduled_package_ref_id","icon","reward_type","reward_ref_id","reward_value"],"r":[
          [3,1,"icon_gold",10,0,5000],[1,1,"icon_ruby",30,0,300],[2,1,"icon_card",90,101,5],
          [12,10,"icon_gold",10,0,1000],[11,10,"icon_ruby",30,0,100],
          [21,20,"icon_ruby",30,0,200],[22,20,"icon_gold",10,0,2000],[23,20,"icon_cancel",91,3,1],[24,20,"icon_key",70,0,2],
          [25,20,"icon_coin",20,1,50],
          [31,30,"icon_pack",91,5,1],[41,40,"icon_ruby",30,0,50]]})"},
        {"RefCardPack", R"({"c":["id","pack_type","drop_type","drop_count","icon","effect_string"],"r":[
          [3,1,1,4,"icon_pack_random","random_card"],[5,1,1,4,"icon_pack_five",""],
          [30000000,1,1,4,"icon_pack_league0",""],[30000001,1,1,4,"icon_pack_league1",""]]})"},
        {"RefPurchaseInfo", R"({"c":["id","name","platform","purchase_key","product_type","product_ref_id","need_league_ref_id","need_castle_level","price"],"r":[
          [1,"ruby_small","google","sample.ruby.small",1,101,0,0,0.99],
          [5,"league_package_iron","google","sample.league.iron",2,4,0,0,2.99],
          [6,"league_package_seven","google","sample.league.seven",2,7,0,0,4.99],
          [11,"scheduled_one","google","sample.scheduled.one",3,1,0,0,1.99],
          [12,"scheduled_ten","google","sample.scheduled.ten",3,10,0,0,0.99],
          [15,"circular","google","sample.circular",6,77,0,0,0.99],
          [16,"crown_one","google","sample.crown.one",8,111,0,0,2.99],
          [17,"crown_three","google","sample.crown.three",8,131,0,0,4.99]]})"},
        {"RefShop", R"({"c":["id","parent_id","name","type","ref_id","amount","price_type","price","icon","str_param1","str_param2","param1","param2"],"r":[
          [101,0,"ruby_small",1,0,80,1,0.99,"icon_shop_ruby_1","","",1.0,0],
          [201,0,"gold_small",2,0,1000,2,60,"icon_shop_gold_1","","",0,0],
          [111,0,"crown1",3,0,0,1,2.99,"","","+30%",0,0],[121,0,"crown2",4,0,0,0,0,"","","",0,0],
          [131,0,"crown3",3,0,0,1,4.99,"","","",0,0],
          [1111,111,"",30,0,300,0,0,"icon_ruby","","",0,0],[1112,111,"",10,0,2000,0,0,"icon_gold","","",0,0],
          [1211,121,"",20,1,5,0,0,"icon_coin","","",0,0],[1311,131,"",91,3,1,0,0,"icon_pack","","",0,0]]})"},
    });
    PackageLobbyLink::Install();
    // Assigned after the install, so these recorders are the ones in effect. They capture this and
    // must not be called once the test object is gone.
    PackageHooks& hooks = PackageHooks::Get();
    hooks.menu_move_icon_count = [this](int32_t n) { menu_counts.push_back(n); };
    hooks.account_lock_update = [this](bool locked) { account_locks.push_back(locked); };
    hooks.detail_scheduled = [this](const RefScheduledPackage&) { ++details; };
    // The three tooltip hooks share tooltip_on and act as a single tooltip: show stores the
    // transform, close clears it, and this one compares against it. Showing on a second cell
    // replaces the first.
    hooks.card_pack_tooltip_open_on = [this](const engine::Transform* t) { return tooltip_on == t; };
    hooks.card_pack_tooltip_close = [this] { tooltip_on = nullptr; };
    hooks.card_pack_tooltip_show = [this](int32_t, int32_t, engine::Transform* t) { tooltip_on = t; };
    // Runs once the tables are loaded. League 4 matches league products 1 to 3 and meets the
    // minimum of 1 on the scheduled packages other than 40.
    League(4);
  }
  void TearDown() override {
    // Undone in reverse order of SetUp, while the base fixture is still up.
    PackageLobbyLink::Uninstall();
    shoptest::ShopTest::TearDown();
  }

  // Packs the JSON tree and feeds it through SyncData, the manager's own sync entry, rather than
  // setting fields directly. The packed node is a temporary that lasts until the call returns, so
  // nothing here keeps it.
  static void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }
  // Builds one table node under the empty key: c names the columns, r holds the rows. Values match
  // columns by position, so each row must follow the column order.
  static json Table(const json& columns, const json& rows) { return {{"", {{"c", columns}, {"r", rows}}}}; }
  // Writes the same league as both the current one and the season's highest, so tests can't tell
  // the two apart through this helper.
  static void League(int league) {
    Sync({{"/user", {{"/league", Table({"cur_league_ref_id", "total_season_max_league_ref_id"}, {{league, league}})}}}});
  }
  // Each row gives six values in column order, with times in milliseconds relative to now: {4, 0,
  // -1000, -1000, 86'430'000, 0} is league 4, nothing bought, begun a second ago and ending in
  // just over a day.
  static void LeaguePackages(const json& rows) {
    Sync({{"/user", {{"/league", {{"/package", Table({"league_ref_id", "purchase_count", "remain_first_begin_tick",
                                                      "remain_begin_tick", "remain_end_tick", "remain_cool_tick"},
                                                     rows)}}}}}});
  }
  static void ScheduledGroups(const json& rows) {
    Sync({{"/user", {{"/shop", {{"/scheduledpackage", {{"/group", Table({"package_group_ref_id", "purchase_count",
                                                                          "remain_begin_tick", "remain_end_tick"},
                                                                         rows)}}}}}}}});
  }
  // Always syncs status 1 and the same end time, so calling it again with another step moves only
  // the step.
  static void Crown(int step) {
    Sync({{"/user", {{"/shop", {{"/crownpackage", Table({"status", "step_seq", "package_end_remain_tick"},
                                                        {{1, step, 86'430'000}})}}}}}});
  }
  // A circular offer of one item with the rewards given (type, id, amount).
  static std::shared_ptr<UserCircularShop> Circular(int id, const std::vector<std::array<int, 3>>& rewards,
                                                    int64_t remain_ms = 86'400'000) {
    // Built directly instead of synced, so the offer goes straight to a slot's Setup and never
    // enters the player's records.
    auto shop = std::make_shared<UserCircularShop>();
    shop->circular_id = id;
    shop->max_purchase_count = 1;
    shop->remain_exhibition_tick = remain_ms;
    auto item = std::make_shared<CommonShopItemInfo>();
    // Matches product_ref_id 77 in the "circular" purchase row, which links the offer to a store
    // product.
    item->product_ref_id_google = 77;
    // The four lists run in parallel, with index i describing cell i, so each reward must add one
    // entry to all of them. {30, 0, 100} adds type 30, id 0 and amount 100.
    for (const auto& r : rewards) {
      item->reward_type.push_back(r[0]);
      item->reward_id.push_back(r[1]);
      item->reward_amount.push_back(r[2]);
      item->icon.push_back("icon_reward");
    }
    shop->item_info.push_back(item);
    shop->UpdateRenewTime();
    return shop;
  }
  // A slot of the page's template, set up by the caller.
  UICashShop_SpecialPackageSlot* NewSlot() {
    // Cloned from the page's own template under its package root, so the slot has the page's real
    // widgets.
    auto* slot = GameObjectCache::Make(*shop->special_package_slot_source, shop->contents_root_package, 1);
    // Left inactive so that a slot seen as shown was shown by its setup. A test that expects
    // hiding must activate it first.
    slot->gameObject()->SetActive(false);
    return slot;
  }
  UICashshop_MultiPackageSlot* NewMultiSlot() {
    auto* slot = GameObjectCache::Make(*shop->multi_package_slot_source, shop->contents_root_package, 1);
    slot->gameObject()->SetActive(false);
    return slot;
  }
  // Counts the items that carry no product component, which are the separators between cells: two
  // cells with a plus between them give 1.
  static int Pluses(const UICashShop_SpecialPackageSlot& slot) {
    int n = 0;
    for (engine::Transform* t : slot.list_prduct_item()) n += t->gameObject()->GetComponent<UICashShop_SpecialProduct>() == nullptr;
    return n;
  }

  std::vector<int32_t> menu_counts;
  // Keeps each lock value in call order, so a test can compare the whole sequence. Clear it
  // between cases that share one test.
  std::vector<bool> account_locks;
  int details = 0;
  const engine::Transform* tooltip_on = nullptr;
};

}  // namespace packagetest
