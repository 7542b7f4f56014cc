// The daily card shop and the shop gacha: the two shops whose rows are
// slots updated one by one.
#include "userdata/shop/PremiumShopData.h"

#include "engine/log/Log.h"

namespace {
// A held row of the same slot takes the new values in place; otherwise the
// row is kept. Returns the held row.
template <class T>
std::shared_ptr<T> Place(SlotMap<T>& map, int32_t key, const std::shared_ptr<T>& row) {
  // Reads `row` without a null check, so callers test it first.
  auto it = map.find(key);
  if (it == map.end()) {
    row->OnApplied();
    // The map shares the caller's object here, so later changes through the caller's pointer show
    // in the map too.
    map.emplace(key, row);
    return row;
  }
  // Updating in place keeps pointers to the held row valid and lets them see the new values. The
  // cast selects the Update overload that takes the base type.
  it.value()->Update(static_cast<const UserDataBase&>(*row));
  return it.value();
}
}  // namespace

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
          // Any path other than the two above is reported back to the walk as not handled.
          return false;
        }
        return true;
      },
      revision_);
}

void UserDailyCardShopManager::UpdateShopDailyCard(const std::shared_ptr<UserShopDailyCard>& row) {
  // A null row is ignored and leaves the revision as it was.
  if (!row) return;
  if (user_shop_daily_card_) {
    user_shop_daily_card_->Update(static_cast<const UserDataBase&>(*row));
  } else {
    user_shop_daily_card_ = row;
  }
  // Runs for an adopted row as well as an updated one, so the renewal time matches the values just
  // taken.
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
  // `held` is the row in the map, which differs from `row` when the slot existed, so the log shows
  // what is now stored.
  auto held = Place(slot_map_, row->slot_id, row);
  ++revision_;
  engine::LogWarning("GachaSlot update : {0}:{1}:{2}:{3}:{4}", held->slot_id, held->status ? "True" : "False",
                     held->reward_type, held->reward_ref_id, held->reward_value);
}

void ShopGachaDataManager::UpdateGacha(const std::shared_ptr<UserShopGacha>& row) {
  if (!row) return;
  // The first row is adopted as it is; later ones are copied into it, so the held object stays the
  // same until Reset.
  if (gacha_data_) {
    gacha_data_->Update(static_cast<const UserDataBase&>(*row));
  } else {
    gacha_data_ = row;
  }
  ++revision_;
  engine::LogWarning("Gach update : {0}:{1}", gacha_data_->cur_reset_count, gacha_data_->remain_refresh_tick);
}
