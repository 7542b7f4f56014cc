/*
 * Answers, for one record at a time, whether its offer still counts as active. The timed rules
 * share two helpers: Begun holds once the time to the start has run out, and Lasts wants more than
 * a second to the end. Purchase counts come from the player's record and limits from the reference
 * row. The beginner and crown rules also ask UserDataManager, if it has been created.
 */
#include "userdata/shop/PackageDataExtention.h"

#include <chrono>

#include "refdata/RefRows.h"
#include "refdata/shop/RefLeaguePackage.h"
#include "refdata/shop/RefScheduledPackageGroup.h"
#include "refdata/shop/RefShop.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr int32_t kCrownType = 3;
constexpr int32_t kCrownFreeType = 4;
constexpr int32_t kBeginnerClosed = 2;
constexpr int32_t kBeginnerAlways = 1;

// Strictly more than a second left.
bool Lasts(Util::Ticks remain) { return remain > std::chrono::seconds(1); }
bool Begun(Util::Ticks remain) { return remain <= Util::Ticks::zero(); }

}  // namespace

namespace PackageDataExtention {

bool IsActivePackage_Leauge(const UserLeaguePackage& package) {
  if (!Begun(package.remain_begin_time())) return false;
  // Without a row the limit is skipped and only the clock decides. With a limit of 3, two
  // purchases still pass and the third ends the offer.
  if (const RefLeaguePackage* row = RefRows::Probe<RefLeaguePackage>(package.league_ref_id)) {
    if (package.purchase_count >= row->purchase_limit) return false;
  }
  return Lasts(package.remain_end_time());
}

bool IsActivePackage_Scheduled(const UserScheduledPackageGroup& group) {
  if (!Begun(group.remain_begin_time())) return false;
  if (const RefScheduledPackageGroup* row = RefRows::Probe<RefScheduledPackageGroup>(group.package_group_ref_id)) {
    if (row->purchase_limit != 0 && group.purchase_count >= row->purchase_limit) return false;
  }
  return Lasts(group.remain_end_time());
}

bool IsActivePackage_Circular(const UserCircularShop& shop) { return Lasts(shop.remain_end_time()); }

bool IsActivePackage_Beginner(const UserShopBeginnerPackage& package) {
  // Returns before the clock is read, so on a review server an expired sale still counts unless
  // its status is 2.
  if (UserDataManager::is_instance_created() && UserDataManager::instance().IsReviewServer()) {
    return package.status != kBeginnerClosed;
  }
  if (package.status == kBeginnerAlways) return true;
  return Lasts(package.sell_end_time());
}

bool IsActivePackage_RefShop(const RefShop& row) {
  if (row.type != kCrownType && row.type != kCrownFreeType) return true;
  int32_t step = 0;  // nothing of the crown package bought yet
  if (UserDataManager::is_instance_created()) {
    if (const auto& crown = UserDataManager::instance().premium_shop_manager().CrownPackage()) step = crown->step_seq;
  }
  // Strictly below: at step 2 a row for step 3 is active, and once the player reaches step 3 it is
  // not.
  return step < row.crown_package_step();
}

}  // namespace PackageDataExtention
