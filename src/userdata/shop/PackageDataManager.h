/*
 * Keeps package rows whose times arrive as remaining ticks and turns them into due times, so that
 * the time left can be asked for at a later moment. OnApplied does the conversion through
 * UpdateRenewTime; the remain_..._time methods then measure against the clock and give zero or
 * less once the moment has passed. PackageDataManager files the rows under their GetSlotId and
 * hands out read-only maps of shared rows.
 */
#pragma once
// Time-limited package offers: league packages (a sale window per league,
// offered again after a cooling time) and scheduled package groups with
// their purchase counts. Its tables come forwarded by the league and shop
// owners.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/sync/DueTime.h"
#include "userdata/sync/UserDataBase.h"

class SyncData;

struct UserLeaguePackage : SyncRecord<UserLeaguePackage, MultiRowDataBase> {
  int32_t league_ref_id = 0;
  int32_t purchase_count = 0;
  // 0: never offered.
  int64_t remain_first_begin_tick = 0;
  // The tick fields stay as last received and do not run down. For the time left now use the
  // remain_..._time methods.
  int64_t remain_begin_tick = 0;
  int64_t remain_end_tick = 0;
  int64_t remain_cool_tick = 0;

  static constexpr std::string_view msgpack_name = "UserLeaguePackage";
  // Ties the names in the synced data to the members. The due times are not listed because they
  // are derived here from the ticks.
  static void MsgPackFields(auto& f) {
    f("league_ref_id", &UserLeaguePackage::league_ref_id);
    f("purchase_count", &UserLeaguePackage::purchase_count);
    f("remain_first_begin_tick", &UserLeaguePackage::remain_first_begin_tick);
    f("remain_begin_tick", &UserLeaguePackage::remain_begin_tick);
    f("remain_end_tick", &UserLeaguePackage::remain_end_tick);
    f("remain_cool_tick", &UserLeaguePackage::remain_cool_tick);
  }
  // The map key, so a league has at most one package row.
  int32_t GetSlotId() const override { return league_ref_id; }
  void UpdateRenewTime();
  void OnApplied() override { UpdateRenewTime(); }
  Util::DateTime RemainEndTime() const { return end_time_; }
  Util::Ticks remain_end_time() const { return DueTime::Remain(end_time_); }
  Util::Ticks remain_begin_time() const { return DueTime::Remain(begin_time_); }
  Util::Ticks remain_cool_time() const { return DueTime::Remain(cool_time_); }
  // Whether the package may be sold again: offered before, not in its
  // first sale, followed by a cooling time, and that time is over.
  bool IsValidResellProduct() const;

 private:
  // Set by UpdateRenewTime alone. Until it has run they hold a default value, and the time left
  // computed from them means nothing.
  Util::DateTime end_time_{};
  Util::DateTime begin_time_{};
  Util::DateTime cool_time_{};
};

// Counts purchases for the group as a whole, whereas UserScheduledPackage counts them per product.
// It has no cooling time, and the resale rules do not look at it.
struct UserScheduledPackageGroup : SyncRecord<UserScheduledPackageGroup, MultiRowDataBase> {
  int32_t package_group_ref_id = 0;
  int32_t purchase_count = 0;
  int64_t remain_begin_tick = 0;
  int64_t remain_end_tick = 0;

  static constexpr std::string_view msgpack_name = "UserScheduledPackageGroup";
  static void MsgPackFields(auto& f) {
    f("package_group_ref_id", &UserScheduledPackageGroup::package_group_ref_id);
    f("purchase_count", &UserScheduledPackageGroup::purchase_count);
    f("remain_begin_tick", &UserScheduledPackageGroup::remain_begin_tick);
    f("remain_end_tick", &UserScheduledPackageGroup::remain_end_tick);
  }
  int32_t GetSlotId() const override { return package_group_ref_id; }
  void UpdateRenewTime() {
    end_time_ = DueTime::FromNow(remain_end_tick);
    begin_time_ = DueTime::FromNow(remain_begin_tick);
  }
  void OnApplied() override { UpdateRenewTime(); }
  Util::DateTime RemainEndTime() const { return end_time_; }
  Util::Ticks remain_end_time() const { return DueTime::Remain(end_time_); }
  Util::Ticks remain_begin_time() const { return DueTime::Remain(begin_time_); }

 private:
  Util::DateTime end_time_{};
  Util::DateTime begin_time_{};
};

// Carries no times: the sale window belongs to the group row.
struct UserScheduledPackage : SyncRecord<UserScheduledPackage, MultiRowDataBase> {
  int32_t package_product_ref_id = 0;
  int32_t purchase_count = 0;

  static constexpr std::string_view msgpack_name = "UserScheduledPackage";
  static void MsgPackFields(auto& f) {
    f("package_product_ref_id", &UserScheduledPackage::package_product_ref_id);
    f("purchase_count", &UserScheduledPackage::purchase_count);
  }
  int32_t GetSlotId() const override { return package_product_ref_id; }
};

class PackageDataManager {
 public:
  template <class T>
  using Map = tsl::ordered_map<int32_t, std::shared_ptr<T>>;

  void Reset();
  void Update(const std::string& base_path, const SyncData& node);
  int32_t revision() const { return revision_; }
  const Map<UserLeaguePackage>& PackageMap() const { return package_map_; }
  // Gives the group rows, despite its name; the product rows come from ScheduledPackage.
  const Map<UserScheduledPackageGroup>& ScheduledPackageMap() const { return scheduled_package_group_map_; }
  const Map<UserScheduledPackage>& ScheduledPackage() const { return scheduled_package_map_; }
  // Gives 0 when no row is held for the product, the same as for a row without purchases. The key
  // is the product's id, not the group's.
  int32_t GetScheduledBuyCount(int32_t package_product_ref_id) const;

  // Rows from a purchase reply: a held row takes the new values in place.
  void UpdateLeaguePackage(const std::shared_ptr<UserLeaguePackage>& row);
  // A null row is ignored, here and in the two sibling methods, so an absent part of a reply can
  // be passed on unchecked.
  void UpdateScheduledPackageGroup(const std::shared_ptr<UserScheduledPackageGroup>& row);
  void UpdateScheduledPackage(const std::shared_ptr<UserScheduledPackage>& row);

 private:
  Map<UserLeaguePackage> package_map_;
  Map<UserScheduledPackageGroup> scheduled_package_group_map_;
  Map<UserScheduledPackage> scheduled_package_map_;
  int32_t revision_ = 0;
};
