/*
 * Routes shop sync data into the player's shop state and keeps the season products indexed by
 * group. Reset empties that state and ties each path to a handler, which either merges the table
 * into a member or forwards the node to the daily card or package manager. The constructor
 * registers no handlers, so Reset must run before the first sync.
 */
#include "userdata/shop/PremiumShopData.h"

#include "engine/log/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/shop/RefShop.h"
#include "userdata/shop/PackageDataManager.h"

// Asks whether the row exists before fetching it, so an unknown product id gives null and callers
// must check.
const RefShop* UserShopSeasonPackageProduct::ref_shop() const {
  if (!RefDataManager::ContainsRefData<RefShop>(product_id)) return nullptr;
  return RefDataManager::GetRefData<RefShop>(product_id);
}

// ---- premium shop ----

void PremiumShopManager::Forward(SyncParam& param,
                                 const std::function<void(const std::string&, const SyncData&)>& owner) {
  // The owner gets the whole node, children included. Without StopChild the descent would reach
  // child paths such as the group table and forward them a second time.
  owner(param.cur_path, param.sync_data);
  param.StopChild();
}

// Leaves the daily card and package managers as they are; each has a Reset of its own.
void PremiumShopManager::Reset() {
  SyncHandler::Reset();
  premium_shop_.reset();
  user_crown_package_.reset();
  beginner_package_.reset();
  user_shop_season_.reset();
  circular_shop_map_.clear();
  season_group_map_.clear();
  season_product_map_.clear();
  product_by_group_map_.clear();
  purchase_recv_map_.clear();
  ruby_bonus_map_.clear();
  // Both lambdas capture this and live on inside the handlers, so the manager must stay in place
  // while they are registered.
  auto daily = [this](const std::string& path, const SyncData& node) { daily_cards_.Update(path, node); };
  auto packages = [this](const std::string& path, const SyncData& node) { packages_.Update(path, node); };
  // Each row's due times are set as it is applied (OnApplied).
  AddHandler("/user/purchase/beginner_package",
             [this](SyncParam& p) { SyncDataUser_SingleRowFromTable(beginner_package_, p.json_value_data); });
  AddHandler("/user/purchase/recv",
             [this](SyncParam& p) { MultiRowDataBase::UpdateDictionary(purchase_recv_map_, p.json_value_data); });
  AddHandler("/user/shop", [this](SyncParam& p) {
    SyncDataUser_SingleRowFromTable(premium_shop_, p.json_value_data);
    // Discount entries sit inside the shop row and define no OnApplied, so their end times are set
    // right after the merge, while the ticks are fresh.
    UpdateCommonDiscountInfoEndTime();
  });
  AddHandler("/user/shop/circular",
             [this](SyncParam& p) { MultiRowDataBase::UpdateDictionary(circular_shop_map_, p.json_value_data); });
  AddHandler("/user/shop/crownpackage",
             [this](SyncParam& p) { SyncDataUser_SingleRowFromTable(user_crown_package_, p.json_value_data); });
  AddHandler("/user/shop/dailycard", [daily](SyncParam& p) { Forward(p, daily); });
  AddHandler("/user/shop/scheduledpackage", [packages](SyncParam& p) { Forward(p, packages); });
  // Group rows may come under a parent without a table of its own.
  AddHandler("/user/shop/scheduledpackage/group", [packages](SyncParam& p) { Forward(p, packages); });
  AddHandler("/user/shop/season",
             [this](SyncParam& p) { SyncDataUser_SingleRowFromTable(user_shop_season_, p.json_value_data); });
  AddHandler("/user/shop/season/package/group",
             [this](SyncParam& p) { MultiRowDataBase::UpdateDictionary(season_group_map_, p.json_value_data); });
  AddHandler("/user/shop/season/package/product", [this](SyncParam& p) {
    // Indexes just the rows that the merge returned, not the whole product map.
    IndexProducts(MultiRowDataBase::UpdateDictionary(season_product_map_, p.json_value_data));
  });
  AddHandler("/user/shop/dailycard/slot", [daily](SyncParam& p) { Forward(p, daily); });
  AddHandler("/user/shop/ruby/bonus",
             [this](SyncParam& p) { MultiRowDataBase::UpdateDictionary(ruby_bonus_map_, p.json_value_data); });
}

void PremiumShopManager::IndexProducts(const std::vector<std::shared_ptr<UserShopSeasonPackageProduct>>& products) {
  for (const auto& product : products) {
    // The group's map is created on first use. Its key is the bare product id, not the combined
    // slot id, and a new entry shares the row object instead of copying it.
    SlotMap<UserShopSeasonPackageProduct>& group = product_by_group_map_[product->group_id];
    auto it = group.find(product->product_id);
    if (it == group.end()) {
      group.emplace(product->product_id, product);
    } else {
      it.value()->Update(static_cast<const UserDataBase&>(*product));
    }
  }
}

// Empty slots hold product id 0 and are not skipped, so 0 would match one; pass a real id.
bool PremiumShopManager::IsRubyItemBonus(int32_t product_id) const {
  for (const auto& [slot, bonus] : ruby_bonus_map_) {
    if (bonus->product_id == product_id) return true;
  }
  return false;
}

// Counts from the moment of the call, so repeating it with old ticks moves the ends later. Without
// a shop row it does nothing, and null entries are skipped.
void PremiumShopManager::UpdateCommonDiscountInfoEndTime() {
  if (!premium_shop_) return;
  for (const auto& discount : premium_shop_->list_common_discount_info) {
    if (discount) discount->UpdateEndTime();
  }
}

// The season record itself, user_shop_season_, stays; it has a sync path of its own.
void PremiumShopManager::SeasonChange() {
  season_group_map_.clear();
  season_product_map_.clear();
  product_by_group_map_.clear();
}
