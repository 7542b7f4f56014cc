/*
 * Reads the held package rows, the reference tables and the player's league to decide what the
 * shop may place, sell again or announce. CheckScheduledPackage and GroupsToPlace share Products,
 * which yields a group's products and its league gate in one pass. For resale, ResellStartTime
 * says when to ask and PickResellPackage what to offer. NewPackageBadge::Decide is the one
 * function that changes state, and only the badge's own. The functions that need league or package
 * rows expect UserDataManager to exist.
 */
#include "userdata/shop/PackageSchedule.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/shop/RefLeaguePackage.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefScheduledPackageGroup.h"
#include "refdata/shop/RefShopConfig.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PackageDataExtention.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

bool Begun(Util::Ticks remain) { return remain <= Util::Ticks::zero(); }
bool NotEnded(Util::Ticks remain) { return remain >= Util::Ticks::zero(); }

int32_t CurrentLeague() {
  const auto& league = UserDataManager::instance().league();
  // Without league data the result is 0, which fails a gate that asks for any league above 0.
  return league != nullptr ? league->cur_league_id() : 0;
}

// The group's products in table order; `least` the lowest league any asks,
// starting from the champion league.
std::vector<const RefScheduledPackage*> Products(int32_t group_ref_id, int32_t& least) {
  // The gate is only lowered from here: if the champion id were 10, products asking 7 and 4 would
  // give 4, and one asking 12 would leave 10. A missing table or a group without products also
  // leaves 10.
  least = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league));
  std::vector<const RefScheduledPackage*> products;
  const auto* table = RefDataManager::FindRefDataDic<RefScheduledPackage>();
  if (table == nullptr) return products;
  for (const auto& [key, row] : *table) {
    // The cast gives null for an empty entry or a row of another type, and both are passed over.
    const auto* product = dynamic_cast<const RefScheduledPackage*>(row.get());
    if (product == nullptr || product->group_ref_id != group_ref_id) continue;
    products.push_back(product);
    least = std::min(least, product->min_require_league_ref_id);
  }
  return products;
}

}  // namespace

namespace PackageSchedule {

bool CheckUserLeaguePackage(const UserLeaguePackage& package) {
  const RefLeaguePackage* row = RefRows::Probe<RefLeaguePackage>(package.league_ref_id);
  if (row == nullptr) return false;
  if (!Begun(package.remain_begin_time())) return false;
  // A limit of 0 refuses the package outright, since 0 purchases already reach it; for scheduled
  // groups 0 means no limit.
  if (package.purchase_count >= row->purchase_limit) return false;
  return NotEnded(package.remain_end_time());
}

bool CheckScheduledPackage(const UserScheduledPackageGroup& group) {
  const RefScheduledPackageGroup* row = RefRows::Probe<RefScheduledPackageGroup>(group.package_group_ref_id);
  if (row == nullptr) return false;
  int32_t least = 0;
  // Called for the league gate alone; the product list is dropped. The gate applies on a review
  // server too, unlike in GroupsToPlace.
  Products(group.package_group_ref_id, least);
  if (CurrentLeague() < least) return false;
  if (!Begun(group.remain_begin_time())) return false;
  if (row->purchase_limit != 0 && group.purchase_count >= row->purchase_limit) return false;
  return NotEnded(group.remain_end_time());
}

int CompareSchedulePackage(const UserScheduledPackageGroup& x, const UserScheduledPackageGroup& y) {
  const RefScheduledPackageGroup* rx = RefRows::Probe<RefScheduledPackageGroup>(x.package_group_ref_id);
  const RefScheduledPackageGroup* ry = RefRows::Probe<RefScheduledPackageGroup>(y.package_group_ref_id);
  // Two groups without rows tie whatever their ids, so a stable sort leaves them in map order.
  if (rx == nullptr && ry == nullptr) return 0;
  if (rx == nullptr) return 1;
  if (ry == nullptr) return -1;
  if (rx->view_sequence != ry->view_sequence) return rx->view_sequence < ry->view_sequence ? -1 : 1;
  if (x.package_group_ref_id != y.package_group_ref_id) return x.package_group_ref_id < y.package_group_ref_id ? -1 : 1;
  return 0;
}

std::vector<PlacedGroup> GroupsToPlace() {
  UserDataManager& data = UserDataManager::instance();
  std::vector<std::shared_ptr<UserScheduledPackageGroup>> groups;
  for (const auto& [id, group] : data.package_data_manager().ScheduledPackageMap()) {
    // Compares pointers: it drops an object held twice, not two objects with equal ids.
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
  }
  // The test must be strictly below 0; counting a tie as less would break the ordering that
  // std::stable_sort requires.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return CompareSchedulePackage(*a, *b) < 0; });
  std::vector<PlacedGroup> placed;
  for (const auto& group : groups) {
    if (!PackageDataExtention::IsActivePackage_Scheduled(*group)) continue;
    int32_t least = 0;
    const auto products = Products(group->package_group_ref_id, least);
    if (products.empty()) continue;
    if (!data.IsReviewServer() && CurrentLeague() < least) continue;
    placed.push_back({group, static_cast<int>(products.size())});
  }
  return placed;
}

Util::DateTime ResellStartTime(int64_t delay_minutes, Util::DateTime now) {
  const std::chrono::minutes delay(delay_minutes);
  // A minute is 60000 ticks, and an ended sale has a negative tick, so a delay of 30 gives
  // -1800000. Right after a sync, sales that ended 10 and 5 minutes ago (-600000 and -300000) both
  // pass; the later one wins, and the start is its end plus 30 minutes, 25 minutes from now. A
  // sale still running has a positive tick and counts as well.
  int64_t threshold = -delay_minutes * 60000;
  Util::DateTime start = now;
  for (const auto& [id, package] : UserDataManager::instance().package_data_manager().PackageMap()) {
    if (package->remain_end_tick > threshold) {
      threshold = package->remain_end_tick;
      start = package->RemainEndTime() + delay;
    }
  }
  return start;
}

std::shared_ptr<UserLeaguePackage> PickResellPackage(Util::DateTime now) {
  std::shared_ptr<UserLeaguePackage> pick;
  for (const auto& [id, package] : UserDataManager::instance().package_data_manager().PackageMap()) {
    if (!package->IsValidResellProduct()) continue;
    const RefLeaguePackage* row = RefRows::Probe<RefLeaguePackage>(package->league_ref_id);
    if (row == nullptr || package->purchase_count >= row->purchase_limit) continue;
    const Util::DateTime end = package->RemainEndTime();
    if (end >= now) continue;
    if (pick == nullptr || end < pick->RemainEndTime()) pick = package;
  }
  return pick;
}

bool CrownOnOffer() {
  UserDataManager& data = UserDataManager::instance();
  const auto& league = data.league();
  const auto& crown = data.premium_shop_manager().CrownPackage();
  if (league == nullptr || crown == nullptr || crown->status != 1) return false;
  const auto crown_league = static_cast<int32_t>(RefShopConfig::GetValue(Util::MakeHashCode("crown_package_league_id")));
  // Compares the best league reached, not the current one, so dropping to a lower league does not
  // withdraw the offer.
  return league->total_season_max_league_ref_id >= crown_league;
}

bool NewPackageBadge::Decide(int32_t valid_league, int32_t valid_scheduled, bool crown_or_season, bool beginner_on_sale) {
  bool announce = false;
  // The flag is set even when the beginner branch below turns the badge on, so one check can use
  // up both announcements.
  if (!show_new_package && crown_or_season) {
    announce = true;
    show_new_package = true;
  }
  const int32_t valid = valid_league + valid_scheduled;
  bool on = false;
  if (!show_new_package_beginner && beginner_on_sale) {
    show_new_package_beginner = true;
    activate_package_count = valid;
    on = true;
  } else if (announce || activate_package_count < valid) {
    // The count is a high mark. From 0, two valid packages turn the badge on and store 2; the same
    // two leave it off next time, and a third turns it on again. If one of two expires while a
    // league package remains, the 2 stays, so its return goes unannounced.
    activate_package_count = valid;
    on = true;
  }
  // With no league package on sale every later check counts afresh.
  if (valid_league == 0) activate_package_count = 0;
  return on;
}

}  // namespace PackageSchedule
