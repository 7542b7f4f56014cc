/*
 * Defines the records behind the shop's sync paths and the managers that hold them. Records with a
 * running timer receive remaining ticks and turn them into due times; their Ticks accessors then
 * return what is left by the clock, not a moment. Rows that come in tables are kept in SlotMaps,
 * single records in shared pointers that are null until data arrives. PremiumShopManager takes the
 * sync for its own records and passes daily card and scheduled package nodes on to the two
 * managers it refers to.
 */
#pragma once
// The player's shop state under "/user/shop" and "/user/purchase": shop
// level and discounts, rotating offers, the crown and beginner packages,
// the shop season with its packages, purchase receipts, ruby bonuses and
// the daily card shop.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/sync/DueTime.h"
#include "userdata/sync/SharedRecord.h"
#include "userdata/sync/SyncHandler.h"
#include "userdata/sync/UserDataBase.h"

class PackageDataManager;
class RefShop;

// Iteration follows the order in which slots were first inserted. The values are shared, so a row
// someone still holds outlives the clearing of its map.
template <class T>
using SlotMap = tsl::ordered_map<int32_t, std::shared_ptr<T>>;

// Nested in UserShop and without an OnApplied of its own, so UpdateEndTime has to be called once
// new ticks are in. PremiumShopManager does that after merging the shop row.
struct CommonDiscountInfo : TableRow<CommonDiscountInfo> {
  int32_t discount_id = 0;
  int32_t discount_type = 0;
  int32_t discount_category = 0;
  int32_t discount_target = 0;
  float gold_discount_rate = 0;
  float cash_discount_rate = 0;
  float next_gold_discount_rate = 0;
  float next_cash_discount_rate = 0;
  // Stays a raw count as of its arrival; only the end tick is turned into a due time.
  int64_t discount_begin_remain_tick = 0;
  int64_t discount_end_remain_tick = 0;
  static constexpr std::string_view msgpack_name = "CommonDiscountInfo";
  // Lists what the server sends. The private end time is left out because it is computed here from
  // discount_end_remain_tick.
  static void MsgPackFields(auto& f) {
    f("discount_id", &CommonDiscountInfo::discount_id);
    f("discount_type", &CommonDiscountInfo::discount_type);
    f("discount_category", &CommonDiscountInfo::discount_category);
    f("discount_target", &CommonDiscountInfo::discount_target);
    f("gold_discount_rate", &CommonDiscountInfo::gold_discount_rate);
    f("cash_discount_rate", &CommonDiscountInfo::cash_discount_rate);
    f("next_gold_discount_rate", &CommonDiscountInfo::next_gold_discount_rate);
    f("next_cash_discount_rate", &CommonDiscountInfo::next_cash_discount_rate);
    f("discount_begin_remain_tick", &CommonDiscountInfo::discount_begin_remain_tick);
    f("discount_end_remain_tick", &CommonDiscountInfo::discount_end_remain_tick);
  }
  void UpdateEndTime() { end_time_ = DueTime::FromNow(discount_end_remain_tick); }
  // Meaningful only after UpdateEndTime; before that it measures against a default time.
  Util::Ticks discount_end_remain_time() const { return DueTime::Remain(end_time_); }

 private:
  Util::DateTime end_time_{};
};

struct CommonShopItemInfo : TableRow<CommonShopItemInfo> {
  // There is one product id per store, so choose by the platform the game runs on.
  int32_t product_ref_id_ios = 0;
  int32_t product_ref_id_google = 0;
  std::string price;
  std::string bonus_rate;
  std::vector<std::string> icon;
  // Types, ids and amounts are three separate lists. Nothing here keeps their lengths equal, so
  // compare the sizes before using one list's index in another.
  std::vector<int32_t> reward_type;
  std::vector<int32_t> reward_id;
  std::vector<int32_t> reward_amount;
  static constexpr std::string_view msgpack_name = "CommonShopItemInfo";
  static void MsgPackFields(auto& f) {
    f("product_ref_id_ios", &CommonShopItemInfo::product_ref_id_ios);
    f("product_ref_id_google", &CommonShopItemInfo::product_ref_id_google);
    f("price", &CommonShopItemInfo::price);
    f("bonus_rate", &CommonShopItemInfo::bonus_rate);
    f("icon", &CommonShopItemInfo::icon);
    f("reward_type", &CommonShopItemInfo::reward_type);
    f("reward_id", &CommonShopItemInfo::reward_id);
    f("reward_amount", &CommonShopItemInfo::reward_amount);
  }
};

struct UserShop : SyncRecord<UserShop> {
  int32_t shop_level = 0;
  int32_t shop_exp = 0;
  int32_t next_shop_level = 0;
  int32_t next_shop_exp = 0;
  // An entry may be null; test it before use, as UpdateCommonDiscountInfoEndTime does.
  std::vector<std::shared_ptr<CommonDiscountInfo>> list_common_discount_info;
  static constexpr std::string_view msgpack_name = "UserShop";
  static void MsgPackFields(auto& f) {
    f("shop_level", &UserShop::shop_level);
    f("shop_exp", &UserShop::shop_exp);
    f("next_shop_level", &UserShop::next_shop_level);
    f("next_shop_exp", &UserShop::next_shop_exp);
    f("list_common_discount_info", &UserShop::list_common_discount_info);
  }
};

// Brings its purchase limit along in the row, whereas league and scheduled packages take theirs
// from a reference row. The activity rule for this record looks at the time alone, so
// purchase_count has to be compared with max_purchase_count separately.
struct UserCircularShop : SyncRecord<UserCircularShop, MultiRowDataBase> {
  int32_t circular_id = 0;
  int32_t purchase_count = 0;
  int32_t max_purchase_count = 0;
  int64_t remain_exhibition_tick = 0;
  int64_t next_exhibition_tick = 0;
  std::vector<std::shared_ptr<CommonShopItemInfo>> item_info;
  static constexpr std::string_view msgpack_name = "UserCircularShop";
  static void MsgPackFields(auto& f) {
    f("circular_id", &UserCircularShop::circular_id);
    f("purchase_count", &UserCircularShop::purchase_count);
    f("max_purchase_count", &UserCircularShop::max_purchase_count);
    f("remain_exhibition_tick", &UserCircularShop::remain_exhibition_tick);
    f("next_exhibition_tick", &UserCircularShop::next_exhibition_tick);
    f("item_info", &UserCircularShop::item_info);
  }
  int32_t GetSlotId() const override { return circular_id; }
  // The two ticks describe different offers: the first says when this one ends, the second when
  // the next one begins. Both must come from the same sync, as they are measured from one moment.
  void UpdateRenewTime() {
    end_time_ = DueTime::FromNow(remain_exhibition_tick);
    next_begin_time_ = DueTime::FromNow(next_exhibition_tick);
  }
  void OnApplied() override { UpdateRenewTime(); }
  Util::DateTime RemainEndTime() const { return end_time_; }
  Util::DateTime NextBeginTime() const { return next_begin_time_; }
  Util::Ticks remain_end_time() const { return DueTime::Remain(end_time_); }
  // Time until the next offer starts. In the league and scheduled package records the method of
  // this name refers to the record's own sale, so do not use it here to test whether this offer
  // has begun.
  Util::Ticks remain_begin_time() const { return DueTime::Remain(next_begin_time_); }

 private:
  Util::DateTime end_time_{};
  Util::DateTime next_begin_time_{};
};

struct UserCrownPackage : SyncRecord<UserCrownPackage> {
  // CrownOnOffer takes 1 as on sale and refuses any other value, including the 0 of a fresh
  // record.
  int32_t status = 0;
  // The step the player has reached. A crown row in the shop is active while its own step is
  // higher: at 1 the rows of step 1 are gone and those of step 2 are open.
  int32_t step_seq = 0;
  int64_t package_end_remain_tick = 0;
  std::vector<int32_t> package_product_ref_id;
  static constexpr std::string_view msgpack_name = "UserCrownPackage";
  static void MsgPackFields(auto& f) {
    f("status", &UserCrownPackage::status);
    f("step_seq", &UserCrownPackage::step_seq);
    f("package_end_remain_tick", &UserCrownPackage::package_end_remain_tick);
    f("package_product_ref_id", &UserCrownPackage::package_product_ref_id);
  }
  void UpdateEndTime() { sell_end_time_ = DueTime::FromNow(package_end_remain_tick); }
  void OnApplied() override { UpdateEndTime(); }
  // Gives the time left, not the end moment its name suggests. Neither CrownOnOffer nor
  // IsActivePackage_RefShop consults it, so a caller that cares about the end must check it as
  // well.
  Util::Ticks sell_end_time() const { return DueTime::Remain(sell_end_time_); }

 private:
  Util::DateTime sell_end_time_{};
};

// The activity rule weighs status before time. Off a review server, 1 is active with no regard to
// the clock, and any other value, 2 included, depends on the time left. On a review server 2 alone
// closes the offer.
struct UserShopBeginnerPackage : SyncRecord<UserShopBeginnerPackage> {
  // Fixed in code and not among the synced fields, so a sync cannot change it.
  static constexpr int32_t package_id = 220;
  int32_t status = 0;
  int32_t step_sequence = 0;
  int64_t package_end_remain_tick = 0;
  static constexpr std::string_view msgpack_name = "UserShopBeginnerPackage";
  static void MsgPackFields(auto& f) {
    f("status", &UserShopBeginnerPackage::status);
    f("step_sequence", &UserShopBeginnerPackage::step_sequence);
    f("package_end_remain_tick", &UserShopBeginnerPackage::package_end_remain_tick);
  }
  void UpdateRenewTime() { sell_end_time_ = DueTime::FromNow(package_end_remain_tick); }
  void OnApplied() override { UpdateRenewTime(); }
  Util::Ticks sell_end_time() const { return DueTime::Remain(sell_end_time_); }

 private:
  Util::DateTime sell_end_time_{};
};

// Holds no timer, so nothing here tells when the season ends. SeasonChange drops the season's
// packages but not this record, which changes through its own sync path.
struct UserShopSeason : SyncRecord<UserShopSeason> {
  int32_t season_year = 0;
  int32_t season_seq = 0;
  int32_t season_point = 0;
  int32_t total_season_point = 0;
  static constexpr std::string_view msgpack_name = "UserShopSeason";
  static void MsgPackFields(auto& f) {
    f("season_year", &UserShopSeason::season_year);
    f("season_seq", &UserShopSeason::season_seq);
    f("season_point", &UserShopSeason::season_point);
    f("total_season_point", &UserShopSeason::total_season_point);
  }
};

// Counts purchases across the group; UserShopSeasonPackageProduct carries a separate count and
// limit for each product.
struct UserShopSeasonPackageGroup : SyncRecord<UserShopSeasonPackageGroup, MultiRowDataBase> {
  int32_t group_id = 0;
  int32_t purchase_count = 0;
  int32_t max_purchase_count = 0;
  static constexpr std::string_view msgpack_name = "UserShopSeasonPackageGroup";
  static void MsgPackFields(auto& f) {
    f("group_id", &UserShopSeasonPackageGroup::group_id);
    f("purchase_count", &UserShopSeasonPackageGroup::purchase_count);
    f("max_purchase_count", &UserShopSeasonPackageGroup::max_purchase_count);
  }
  int32_t GetSlotId() const override { return group_id; }
};

// PremiumShopManager files such a row twice: in the product map under the combined key, and in the
// group index under group id and then product id.
struct UserShopSeasonPackageProduct : SyncRecord<UserShopSeasonPackageProduct, MultiRowDataBase> {
  int32_t group_id = 0;
  int32_t product_id = 0;
  int32_t purchase_count = 0;
  int32_t max_purchase_count = 0;
  static constexpr std::string_view msgpack_name = "UserShopSeasonPackageProduct";
  static void MsgPackFields(auto& f) {
    f("group_id", &UserShopSeasonPackageProduct::group_id);
    f("product_id", &UserShopSeasonPackageProduct::product_id);
    f("purchase_count", &UserShopSeasonPackageProduct::purchase_count);
    f("max_purchase_count", &UserShopSeasonPackageProduct::max_purchase_count);
  }
  // Packs both ids into one key: group 12 and product 345 give 1200345. Product ids must stay
  // below 100000, or keys collide: group 1 with product 100005 gives 200005, the same as group 2
  // with product 5. Group ids up to 21473 fit in int32_t with any such product id; larger ones can
  // overflow.
  static int32_t makeKey(int32_t group_id, int32_t product_id) { return product_id + group_id * 100000; }
  int32_t GetSlotId() const override { return makeKey(group_id, product_id); }
  // Looks up by product id alone; the group plays no part. Null when the shop table has no such
  // row.
  const RefShop* ref_shop() const;
};

// Keyed by slot, not by purchase_key or client_seq, so finding the receipt of one purchase means
// scanning the rows.
struct UserPurchaseRecv : SyncRecord<UserPurchaseRecv, MultiRowDataBase> {
  int32_t slot_id = 0;
  std::string purchase_key;
  int32_t client_seq = 0;
  bool callback = false;
  bool recv = false;
  static constexpr std::string_view msgpack_name = "UserPurchaseRecv";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserPurchaseRecv::slot_id);
    f("purchase_key", &UserPurchaseRecv::purchase_key);
    f("client_seq", &UserPurchaseRecv::client_seq);
    f("callback", &UserPurchaseRecv::callback);
    f("recv", &UserPurchaseRecv::recv);
  }
  int32_t GetSlotId() const override { return slot_id; }
};

// A row whose product id is 0 stays in the map as an empty slot, so the size of the map is not the
// number of bonuses.
struct UserShopRubyBonus : SyncRecord<UserShopRubyBonus, MultiRowDataBase> {
  int32_t slot_id = 0;
  // 0: an empty slot.
  int32_t product_id = 0;
  static constexpr std::string_view msgpack_name = "UserShopRubyBonus";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserShopRubyBonus::slot_id);
    f("product_id", &UserShopRubyBonus::product_id);
  }
  int32_t GetSlotId() const override { return slot_id; }
  bool isEmpty() const { return product_id == 0; }
};

// Holds the one renewal timer for the daily card slots; the slot rows have no time of their own.
struct UserShopDailyCard : SyncRecord<UserShopDailyCard> {
  int64_t remain_next_event_tick = 0;
  static constexpr std::string_view msgpack_name = "UserShopDailyCard";
  static void MsgPackFields(auto& f) { f("remain_next_event_tick", &UserShopDailyCard::remain_next_event_tick); }
  void UpdateRenewTime() { daily_slot_renew_time_ = DueTime::FromNow(remain_next_event_tick); }
  void OnApplied() override { UpdateRenewTime(); }
  // Time left until the slots renew, zero or less once the renewal is due. New slot contents still
  // have to come from the server.
  Util::Ticks daily_slot_renew_time() const { return DueTime::Remain(daily_slot_renew_time_); }

 private:
  Util::DateTime daily_slot_renew_time_{};
};

// Has no OnApplied because nothing in it depends on the clock. sold_out arrives as a flag and is
// not derived from amount.
struct UserShopDailyCardSlot : SyncRecord<UserShopDailyCardSlot, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t rarity = 0;
  int32_t card_ref_id = 0;
  int32_t amount = 0;
  bool sold_out = false;
  static constexpr std::string_view msgpack_name = "UserShopDailyCardSlot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserShopDailyCardSlot::slot_id);
    f("rarity", &UserShopDailyCardSlot::rarity);
    f("card_ref_id", &UserShopDailyCardSlot::card_ref_id);
    f("amount", &UserShopDailyCardSlot::amount);
    f("sold_out", &UserShopDailyCardSlot::sold_out);
  }
  int32_t GetSlotId() const override { return slot_id; }
};

// Fed by PremiumShopManager, which forwards the daily card node and also the slot node by itself.
// Update must therefore accept either path as base_path.
class UserDailyCardShopManager {
 public:
  void Reset();
  void Update(const std::string& base_path, const SyncData& node);
  const std::shared_ptr<UserShopDailyCard>& ShopDailyCard() const { return user_shop_daily_card_; }
  const SlotMap<UserShopDailyCardSlot>& ShopDailyCardSlot() const { return slot_map_; }
  int32_t revision() const { return revision_; }
  // Rows from a purchase reply.
  void UpdateShopDailyCard(const std::shared_ptr<UserShopDailyCard>& row);
  void UpdateShopDailyCardSlot(const std::shared_ptr<UserShopDailyCardSlot>& row);

 private:
  std::shared_ptr<UserShopDailyCard> user_shop_daily_card_;
  SlotMap<UserShopDailyCardSlot> slot_map_;
  int32_t revision_ = 0;
};

// remain_refresh_tick gets no due time here. It is the count as of the row's arrival and does not
// run down, so it cannot serve as a countdown by itself.
struct UserShopGacha : SyncRecord<UserShopGacha> {
  int32_t cur_reset_count = 0;
  int64_t remain_refresh_tick = 0;
  static constexpr std::string_view msgpack_name = "UserShopGacha";
  static void MsgPackFields(auto& f) {
    f("cur_reset_count", &UserShopGacha::cur_reset_count);
    f("remain_refresh_tick", &UserShopGacha::remain_refresh_tick);
  }
};

// Not a MultiRowDataBase and without a GetSlotId of its own, so code that files these rows has to
// read slot_id directly.
struct UserShopGachaSlot : SyncRecord<UserShopGachaSlot> {
  int32_t slot_id = 0;
  bool status = false;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_value = 0;
  static constexpr std::string_view msgpack_name = "UserShopGachaSlot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserShopGachaSlot::slot_id);
    f("status", &UserShopGachaSlot::status);
    f("reward_type", &UserShopGachaSlot::reward_type);
    f("reward_ref_id", &UserShopGachaSlot::reward_ref_id);
    f("reward_value", &UserShopGachaSlot::reward_value);
  }
};

// Reset at login; no sync path feeds it.
class ShopGachaDataManager {
 public:
  void Reset();
  // Inside this class the method's name hides the alias SlotMap, hence the leading :: on the type
  // here and on the member below.
  const ::SlotMap<UserShopGachaSlot>& SlotMap() const { return slot_map_; }
  const std::shared_ptr<UserShopGacha>& GachaData() const { return gacha_data_; }
  int32_t revision() const { return revision_; }
  void UpdateGachaSlot(const std::shared_ptr<UserShopGachaSlot>& row);
  void UpdateGacha(const std::shared_ptr<UserShopGacha>& row);

 private:
  ::SlotMap<UserShopGachaSlot> slot_map_;
  std::shared_ptr<UserShopGacha> gacha_data_;
  int32_t revision_ = 0;
};

class PremiumShopManager : public SyncHandler {
 public:
  // Keeps references, not copies: both managers must be built before this one and outlive it.
  PremiumShopManager(UserDailyCardShopManager& daily_cards, PackageDataManager& packages)
      : daily_cards_(daily_cards), packages_(packages) {}
  void Reset() override;

  // The getters for single records give null until data has arrived and again after Reset, so test
  // the pointer first. They return a reference to the member; copy the pointer to keep a record
  // across a Reset.
  const std::shared_ptr<UserShop>& PremiumShop() const { return premium_shop_; }
  const std::shared_ptr<UserCrownPackage>& CrownPackage() const { return user_crown_package_; }
  const SlotMap<UserCircularShop>& CircularShop() const { return circular_shop_map_; }
  const std::shared_ptr<UserShopSeason>& ShopSeason() const { return user_shop_season_; }
  const std::shared_ptr<UserShopBeginnerPackage>& BeginnerPackage() const { return beginner_package_; }
  const SlotMap<UserShopSeasonPackageGroup>& ShopSeasonPackageGroup() const { return season_group_map_; }
  const SlotMap<UserShopSeasonPackageProduct>& ShopSeasonPackageProduct() const { return season_product_map_; }
  // The outer key is the group id and the inner key the product id, while ShopSeasonPackageProduct
  // is keyed by makeKey. A group without products has no entry, so look it up with find.
  const tsl::ordered_map<int32_t, SlotMap<UserShopSeasonPackageProduct>>& ShopSeasonPackageProduct_by_group() const {
    return product_by_group_map_;
  }
  const SlotMap<UserPurchaseRecv>& PurchaseRecv() const { return purchase_recv_map_; }

  bool IsRubyItemBonus(int32_t product_id) const;
  void UpdateCommonDiscountInfoEndTime();
  // A new shop season: last season's packages go, from the index too.
  void SeasonChange();

 protected:
  std::string_view class_name() const override { return "PremiumShopManager"; }

 private:
  void IndexProducts(const std::vector<std::shared_ptr<UserShopSeasonPackageProduct>>& products);
  // Hands the node to another owner and stops the descent.
  static void Forward(SyncParam& param, const std::function<void(const std::string&, const SyncData&)>& owner);

  UserDailyCardShopManager& daily_cards_;
  PackageDataManager& packages_;
  std::shared_ptr<UserShop> premium_shop_;
  std::shared_ptr<UserCrownPackage> user_crown_package_;
  std::shared_ptr<UserShopBeginnerPackage> beginner_package_;
  std::shared_ptr<UserShopSeason> user_shop_season_;
  SlotMap<UserCircularShop> circular_shop_map_;
  SlotMap<UserShopSeasonPackageGroup> season_group_map_;
  // Must be cleared together with product_by_group_map_, as Reset and SeasonChange do; otherwise
  // products gone from here would still be listed under their group.
  SlotMap<UserShopSeasonPackageProduct> season_product_map_;
  tsl::ordered_map<int32_t, SlotMap<UserShopSeasonPackageProduct>> product_by_group_map_;
  SlotMap<UserPurchaseRecv> purchase_recv_map_;
  SlotMap<UserShopRubyBonus> ruby_bonus_map_;
};
