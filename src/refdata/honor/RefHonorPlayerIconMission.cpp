/*
 * Resolves a mission's icon and bonus rewards on first use and keeps pointers to those rows.
 * PostLink empties both caches, and the next read fills them again.
 */
#include "refdata/honor/RefHonorPlayerIconMission.h"

#include <algorithm>

#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/honor/RefHonorPlayerIconMissionBonus.h"
#include "refdata/RefRows.h"

const RecordType& RefHonorPlayerIconMission::Type() {
  using Self = RefHonorPlayerIconMission;
  static const RecordType type = RecordType::Of<Self>("RefHonorPlayerIconMission", {
      RECORD_FIELD(ref_id),
      RECORD_FIELD(show_sequence),
      RECORD_FIELD(target_count),
      RECORD_FIELD(reward_icon_ref_id),
      RECORD_FIELD(param1),
      RECORD_FIELD(param2),
      RECORD_FIELD(param3),
  });
  return type;
}

void RefHonorPlayerIconMission::PostLink() {
  icon_ = nullptr;
  bonus_.clear();
  bonus_built_ = false;
}

RefHonorPlayerIcon* RefHonorPlayerIconMission::ref_icon() {
  if (icon_ == nullptr) icon_ = RefRows::Get<RefHonorPlayerIcon>(reward_icon_ref_id);
  return icon_;
}

const std::vector<RefHonorPlayerIconMissionBonus*>& RefHonorPlayerIconMission::list_reward_bonus() {
  // The flag is tested and not emptiness, so a mission with no bonuses doesn't scan the table
  // again on later reads.
  if (!bonus_built_) SetupRewardList();
  return bonus_;
}

void RefHonorPlayerIconMission::SetupRewardList() {
  // Without this, a second call would list the same bonuses twice.
  bonus_.clear();
  bonus_built_ = true;
  RefRows::ForEach<RefHonorPlayerIconMissionBonus>([&](RefHonorPlayerIconMissionBonus& row) {
    if (row.ref_id == ref_id) bonus_.push_back(&row);
  });
  // Bonuses of equal show_sequence keep the order in which the scan met them.
  std::stable_sort(bonus_.begin(), bonus_.end(),
                   [](const RefHonorPlayerIconMissionBonus* a, const RefHonorPlayerIconMissionBonus* b) {
                     return a->show_sequence < b->show_sequence;
                   });
}
