/*
 * Keeps trophies and their ranks, and works out each trophy's display state by comparing its count
 * and claimed steps with the reference steps. Trophies without a reference step are kept out of
 * the map on both the table and the single-row path. The state is not refreshed by the merges
 * here; UpdateState has to be called on the row.
 */
#include "userdata/honor/TrophyData.h"

#include "refdata/account/RefTrophy.h"
#include "userdata/sync/RowMaps.h"
#include "userdata/sync/SyncHandler.h"

namespace {
// CurState() reads 0 until UpdateState has first run.
constexpr uint8_t kClaimable = 1;
constexpr uint8_t kInProgress = 2;
constexpr uint8_t kAllClaimed = 3;
}  // namespace

// Asks for the step after those claimed: with 2 claimed, step 3.
const RefTrophy* UserTrophy::ref_trophy() const { return RefTrophy::GetTrophy(trophy_type, ref_id, trophy_count + 1); }

bool UserTrophy::is_completed() const {
  const RefTrophy* step = ref_trophy();
  return step != nullptr && count >= step->require_count;
}

void UserTrophy::UpdateState() {
  if (revision() == state_revision_) return;
  cur_state_ = 0;
  state_revision_ = revision();
  const RefTrophy* step = ref_trophy();
  int32_t last_step = step != nullptr && step->trophy_count >= 1 ? step->trophy_count : 0;
  // Tells a real next step from the last one returned again. With five steps and 2 claimed, step 3
  // comes back: claimable if the count is enough, otherwise in progress, as 2 is not 3. With 5
  // claimed, step 5 comes back, which is not 6, so the row ends as all claimed.
  if (step != nullptr && step->trophy_count == trophy_count + 1) {
    id_ = step->id;
    if (count >= step->require_count) {
      cur_state_ = kClaimable;
      return;
    }
  }
  cur_state_ = trophy_count == last_step ? kAllClaimed : kInProgress;
}

void TrophyDataManager::Reset() {
  revision_ = 0;
  trophy_map_.clear();
  rank_map_.clear();
}

void TrophyDataManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown trohpy sync_data element!! : ", "can't find trohpy sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path == "/user/trophy") {
          // Loops over the returned rows, not the map, so erasing from trophy_map_ inside does not
          // disturb the loop.
          for (const auto& row : MultiRowDataBase::UpdateDictionary(trophy_map_, table)) {
            // The reference data does not know the trophy: it is not shown.
            if (row->ref_trophy() == nullptr) trophy_map_.erase(row->GetSlotId());
          }
        } else if (path == "/user/trophy/rank") {
          MultiRowDataBase::UpdateDictionary(rank_map_, table);
        } else {
          return false;
        }
        return true;
      },
      revision_);
}

void TrophyDataManager::Update(const std::shared_ptr<UserTrophy>& row) {
  if (row->ref_trophy() == nullptr) return;
  UpdateOrAddRow(trophy_map_, row);
  ++revision_;
}

void TrophyDataManager::Update(const std::vector<std::shared_ptr<UserTrophy>>& rows) {
  // Rows without a step are skipped and add nothing: three rows with one unknown raise the
  // revision by 3, two for the rows and one for the call.
  for (const auto& row : rows) Update(row);
  ++revision_;
}

void TrophyDataManager::Update(const std::shared_ptr<UserTrophyRank>& row) { UpdateOrAddRow(rank_map_, row); }
