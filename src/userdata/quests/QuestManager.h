/*
 * Sync handlers registered in Reset fill the quest state, and the getters expose it: the quest map
 * and the renewal row by reference, the daily slots as newly built lists.
 */
#pragma once
// Owner of "/user/quest": the quest slots, the renewal counter and the
// daily battle and castle slots.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/sync/SyncHandler.h"
#include "userdata/quests/UserQuest.h"

class QuestManager : public SyncHandler {
 public:
  void Reset() override;

  const tsl::ordered_map<int32_t, std::shared_ptr<UserQuest>>& dic_quest() const { return dic_user_quest_; }
  // Null until a renewal row has arrived, and again after Reset, so callers check it before use.
  const std::shared_ptr<UserQuestRenew>& quest_renew() const { return user_quest_renew_; }
  // Builds a new vector at each call; keep the result when looping over it.
  std::vector<std::shared_ptr<UserQuestDailyBattleSlot>> list_battle_slot() const;
  std::vector<std::shared_ptr<UserQuestDailyCastleSlot>> list_castle_slot() const;

 protected:
  std::string_view class_name() const override { return "QuestManager"; }

 private:
  void ApplyQuests(SyncParam& param);

  tsl::ordered_map<int32_t, std::shared_ptr<UserQuest>> dic_user_quest_;
  std::shared_ptr<UserQuestRenew> user_quest_renew_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserQuestDailyBattleSlot>> dic_battle_slot_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserQuestDailyCastleSlot>> dic_castle_slot_;
};
