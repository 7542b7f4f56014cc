#include "userdata/shop/PremiumShopData.h"

#include "engine/log/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/shop/RefShop.h"
#include "userdata/shop/PackageDataManager.h"

namespace {
// A held row of the same slot takes the new values in place; otherwise the
// row is kept. Returns the held row.
template <class T>
std::shared_ptr<T> Place(SlotMap<T>& map, int32_t key, const std::shared_ptr<T>& row) {
  auto it = map.find(key);
  if (it == map.end()) {
    row->OnApplied();
    map.emplace(key, row);
    return row;
  }
  it.value()->Update(static_cast<const UserDataBase&>(*row));
  return it.value();
}
}  // namespace

const RefShop* UserShopSeasonPackageProduct::ref_shop() const {
  if (!RefDataManager::ContainsRefData<RefShop>(product_id)) return nullptr;
  return RefDataManager::GetRefData<RefShop>(product_id);
}

// ---- daily card shop ----

void UserDailyCardShopManager::Reset() {
  user_shop_daily_card_.reset();
  slot_map_ = {};
  revision_ = 0;
}

void UserDailyCardShopManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown dailycard sync_data element!! : ", "can't find dailycard sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path == "/user/shop/dailycard") {
          SyncDataUser_SingleRowFromTable(user_shop_daily_card_, table);
        } else if (path == "/user/shop/dailycard/slot") {
          MultiRowDataBase::UpdateDictionary(slot_map_, table);
        } else {
          return false;
        }
        return true;
      },
      revision_);
}

void UserDailyCardShopManager::UpdateShopDailyCard(const std::shared_ptr<UserShopDailyCard>& row) {
  if (!row) return;
  if (user_shop_daily_card_) {
    user_shop_daily_card_->Update(static_cast<const UserDataBase&>(*row));
  } else {
    user_shop_daily_card_ = row;
  }
  user_shop_daily_card_->UpdateRenewTime();
  ++revision_;
}

void UserDailyCardShopManager::UpdateShopDailyCardSlot(const std::shared_ptr<UserShopDailyCardSlot>& row) {
  if (!row) return;
  Place(slot_map_, row->slot_id, row);
  ++revision_;
}

// ---- shop gacha ----

void ShopGachaDataManager::Reset() {
  slot_map_.clear();
  gacha_data_.reset();
  revision_ = 0;
}

void ShopGachaDataManager::UpdateGachaSlot(const std::shared_ptr<UserShopGachaSlot>& row) {
  if (!row) return;
  auto held = Place(slot_map_, row->slot_id, row);
  ++revision_;
  engine::LogWarning("GachaSlot update : {0}:{1}:{2}:{3}:{4}", held->slot_id, held->status ? "True" : "False",
                     held->reward_type, held->reward_ref_id, held->reward_value);
}

void ShopGachaDataManager::UpdateGacha(const std::shared_ptr<UserShopGacha>& row) {
  if (!row) return;
  if (gacha_data_) {
    gacha_data_->Update(static_cast<const UserDataBase&>(*row));
  } else {
    gacha_data_ = row;
  }
  ++revision_;
  engine::LogWarning("Gach update : {0}:{1}", gacha_data_->cur_reset_count, gacha_data_->remain_refresh_tick);
}

// ---- premium shop ----

void PremiumShopManager::Forward(SyncParam& param,
                                 const std::function<void(const std::string&, const SyncData&)>& owner) {
  owner(param.cur_path, param.sync_data);
  param.StopChild();
}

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
  auto daily = [this](const std::string& path, const SyncData& node) { daily_cards_.Update(path, node); };
  auto packages = [this](const std::string& path, const SyncData& node) { packages_.Update(path, node); };
  // Each row's due times are set as it is applied (OnApplied).
  AddHandler("/user/purchase/beginner_package",
             [this](SyncParam& p) { SyncDataUser_SingleRowFromTable(beginner_package_, p.json_value_data); });
  AddHandler("/user/purchase/recv",
             [this](SyncParam& p) { MultiRowDataBase::UpdateDictionary(purchase_recv_map_, p.json_value_data); });
  AddHandler("/user/shop", [this](SyncParam& p) {
    SyncDataUser_SingleRowFromTable(premium_shop_, p.json_value_data);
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
    IndexProducts(MultiRowDataBase::UpdateDictionary(season_product_map_, p.json_value_data));
  });
  AddHandler("/user/shop/dailycard/slot", [daily](SyncParam& p) { Forward(p, daily); });
  AddHandler("/user/shop/ruby/bonus",
             [this](SyncParam& p) { MultiRowDataBase::UpdateDictionary(ruby_bonus_map_, p.json_value_data); });
}

void PremiumShopManager::IndexProducts(const std::vector<std::shared_ptr<UserShopSeasonPackageProduct>>& products) {
  for (const auto& product : products) {
    SlotMap<UserShopSeasonPackageProduct>& group = product_by_group_map_[product->group_id];
    auto it = group.find(product->product_id);
    if (it == group.end()) {
      group.emplace(product->product_id, product);
    } else {
      it.value()->Update(static_cast<const UserDataBase&>(*product));
    }
  }
}

bool PremiumShopManager::IsRubyItemBonus(int32_t product_id) const {
  for (const auto& [slot, bonus] : ruby_bonus_map_) {
    if (bonus->product_id == product_id) return true;
  }
  return false;
}

void PremiumShopManager::UpdateCommonDiscountInfoEndTime() {
  if (!premium_shop_) return;
  for (const auto& discount : premium_shop_->list_common_discount_info) {
    if (discount) discount->UpdateEndTime();
  }
}

void PremiumShopManager::SeasonChange() {
  season_group_map_.clear();
  season_product_map_.clear();
  product_by_group_map_.clear();
}
