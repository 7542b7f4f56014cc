#pragma once
// A mission that unlocks a player icon.

#include <cstdint>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefHonorPlayerIcon;
class RefHonorPlayerIconMissionBonus;

class RefHonorPlayerIconMission : public RefDataItem {
 public:
  int32_t ref_id = 0;
  int32_t show_sequence = 0;
  int32_t target_count = 0;
  int32_t reward_icon_ref_id = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t param3 = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return ref_id; }

  // The icon the mission unlocks; looked up until found, then cached.
  RefHonorPlayerIcon* ref_icon();
  // The mission's bonus rewards by display order, built on first read.
  const std::vector<RefHonorPlayerIconMissionBonus*>& list_reward_bonus();
  // (Re)builds that list.
  void SetupRewardList();
  // Drops both caches: a row kept by a later load that replaced the icon or
  // bonus table must look the new rows up, not keep pointing at the old.
  void PostLink() override;

 private:
  RefHonorPlayerIcon* icon_ = nullptr;
  std::vector<RefHonorPlayerIconMissionBonus*> bonus_;
  bool bonus_built_ = false;
};
