/*
 * Files package rows into three maps keyed by slot id and works out when a league package may be
 * sold again. Sync data goes through Update, which picks the map by path; rows from a purchase
 * reply go through the single-row methods and their shared helper Place. Either way a row's
 * remaining ticks become due times as the row is applied.
 */
#include "userdata/shop/PackageDataManager.h"

#include "engine/log/Log.h"
#include "userdata/sync/SyncHandler.h"

// Ticks count from the moment they arrive, so run this only when new ones have been applied: a
// later call with old ticks would push the due times back.
void UserLeaguePackage::UpdateRenewTime() {
  end_time_ = DueTime::FromNow(remain_end_tick);
  begin_time_ = DueTime::FromNow(remain_begin_tick);
  cool_time_ = DueTime::FromNow(remain_cool_tick);
}

// Raw ticks from one sync tell whether two moments are the same; due times tell whether a moment
// has passed. With first begin -9000, begin -5000, end -2000 and cool -10 the answer is true; a
// begin of -9000 with time left, or a cool of -2000, would make it false.
bool UserLeaguePackage::IsValidResellProduct() const {
  if (remain_first_begin_tick == 0) return false;
  if (remain_first_begin_tick == remain_begin_tick && remain_end_time() > Util::Ticks::zero()) return false;
  if (remain_end_tick == remain_cool_tick) return false;
  return remain_cool_time() <= Util::Ticks::zero();
}

void PackageDataManager::Reset() {
  package_map_.clear();
  scheduled_package_group_map_.clear();
  scheduled_package_map_.clear();
  revision_ = 0;
}

void PackageDataManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown package sync_data element!! : ", "can't find package sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        // The merge recomputes the due times of every row it touches.
        if (path == "/user/league/package") {
          MultiRowDataBase::UpdateDictionary(package_map_, table);
        } else if (path == "/user/shop/scheduledpackage") {
          MultiRowDataBase::UpdateDictionary(scheduled_package_map_, table);
        } else if (path == "/user/shop/scheduledpackage/group") {
          MultiRowDataBase::UpdateDictionary(scheduled_package_group_map_, table);
        } else {
          // Tells the walk that the path is not one of this manager's tables.
          return false;
        }
        return true;
      },
      revision_);
}

int32_t PackageDataManager::GetScheduledBuyCount(int32_t package_product_ref_id) const {
  auto it = scheduled_package_map_.find(package_product_ref_id);
  return it == scheduled_package_map_.end() ? 0 : it->second->purchase_count;
}

namespace {
// A held row keeps its object, so pointers handed out earlier see the new values. A new row needs
// OnApplied before it is filed, or its due times would stay unset. The result is the row in the
// map, which may not be the argument.
template <class T>
std::shared_ptr<T> Place(tsl::ordered_map<int32_t, std::shared_ptr<T>>& map, const std::shared_ptr<T>& row) {
  auto it = map.find(row->GetSlotId());
  if (it == map.end()) {
    row->OnApplied();
    map.emplace(row->GetSlotId(), row);
    return row;
  }
  it.value()->Update(static_cast<const UserDataBase&>(*row));
  return it.value();
}
}  // namespace

void PackageDataManager::UpdateLeaguePackage(const std::shared_ptr<UserLeaguePackage>& row) {
  if (row) Place(package_map_, row);
}

void PackageDataManager::UpdateScheduledPackageGroup(const std::shared_ptr<UserScheduledPackageGroup>& row) {
  if (row) Place(scheduled_package_group_map_, row);
}

void PackageDataManager::UpdateScheduledPackage(const std::shared_ptr<UserScheduledPackage>& row) {
  if (!row) return;
  // The log line reads the held row, so it shows the values after the merge.
  auto held = Place(scheduled_package_map_, row);
  engine::LogWarning("ScheduledPackage update : {0}:{1}", held->package_product_ref_id, held->purchase_count);
}
