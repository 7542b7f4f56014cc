/*
 * Derives what a quest slot shows and whether it is running, complete or renewable, by combining
 * the synced fields with the reference row that ref_data looks up. Update takes over the server's
 * values, while AddProgress and SetProgress move the progress on the client, capped at the goal. A
 * real change there raises the revision and marks the quest dirty. The reading methods tolerate a
 * missing reference row by falling back to a default.
 */
#include "userdata/quests/UserQuest.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/quests/RefQuestGroup.h"
#include "userdata/PlayerProgression.h"
#include "userdata/UserDataManager.h"

const RefQuest* UserQuest::ref_data() const {
  if (ref_id == 0 || !RefDataManager::ContainsRefData<RefQuest>(ref_id)) return nullptr;
  return RefDataManager::GetRefData<RefQuest>(ref_id);
}

const RefQuestGroup* UserQuest::ref_quest_group() const {
  const RefQuest* row = ref_data();
  if (row == nullptr || !RefDataManager::ContainsRefData<RefQuestGroup>(row->group_id)) return nullptr;
  return RefDataManager::GetRefData<RefQuestGroup>(row->group_id);
}

bool UserQuest::is_proceeding() const {
  const RefQuest* row = ref_data();
  // With a reference row and a nonzero state, exactly one of this and is_complete holds; progress
  // equal to the goal is complete.
  return state != 0 && row != nullptr && progress < row->goal;
}

bool UserQuest::is_complete() const {
  const RefQuest* row = ref_data();
  // Without its row the goal reads 0, so a quest with a slot is complete.
  return state != 0 && ref_id != 0 && progress >= (row != nullptr ? row->goal : 0);
}

bool UserQuest::is_unit_quest() const {
  const RefQuest* row = ref_data();
  return row != nullptr && row->group_id == 3;
}

int32_t UserQuest::view_reward_type() const {
  // reward_type alone decides for all three view_reward methods, so type, id and amount come from
  // the same source.
  if (reward_type != 0) return reward_type;
  const RefQuest* row = ref_data();
  return row != nullptr ? row->reward_type : 0;
}

int32_t UserQuest::view_reward_ref_id() const {
  if (reward_type != 0) return reward_ref_id;
  const RefQuest* row = ref_data();
  return row != nullptr ? row->reward_ref_id : 0;
}

int32_t UserQuest::view_reward_amount() const {
  if (reward_type != 0) return reward_amount;
  const RefQuest* row = ref_data();
  if (row == nullptr) return 0;
  // Only the reference reward is scaled; a slot's own amount is returned as it is. The cast drops
  // the fraction: 15 at a rate of 1.5 gives 22.
  const float rate = PlayerProgression::current().ResearchValueRate(kResearchQuestReward);
  return static_cast<int32_t>(static_cast<float>(row->reward_value) * rate);
}

std::string UserQuest::name() const {
  const RefQuest* row = ref_data();
  return row != nullptr ? row->name() : std::string();
}

std::string UserQuest::goal_text() const {
  const RefQuest* row = ref_data();
  return row != nullptr ? row->goal_text() : std::string();
}

std::string UserQuest::desc() const {
  const RefQuest* row = ref_data();
  return row != nullptr ? row->desc() : std::string();
}

int32_t UserQuest::progress_display() const {
  const RefQuest* row = ref_data();
  // Update stores the server's progress without a cap, so it is capped for display: 12 of 10 shows
  // as 10.
  return row != nullptr ? std::min(progress, row->goal) : progress;
}

bool UserQuest::can_renew() const {
  // The order decides: an empty slot can be renewed, an active quest cannot, and an inactive one
  // waits for its timer only when renew_count is 0.
  if (ref_id == 0) return true;
  if (state != 0) return false;
  if (renew_count != 0) return true;
  return renew_remain_time() <= Util::Ticks::zero();
}

void UserQuest::Update(const UserDataBase& other) {
  // A row of another type makes this reference cast throw std::bad_cast before anything is
  // changed.
  const auto& from = dynamic_cast<const UserQuest&>(other);
  ref_id = from.ref_id;
  state = from.state;
  progress = from.progress;
  renew_seq = from.renew_seq;
  renew_count = from.renew_count;
  renew_remain_tick = from.renew_remain_tick;
  league_growth_ref_id = from.league_growth_ref_id;
  // Has to follow the copy of renew_remain_tick, from which the due time is computed.
  UpdateRenewTime();
  issued_ = false;
  confirmd_ = false;
  UpdateRevision();
}

void UserQuest::AddProgress(int32_t delta) {
  const RefQuest* row = ref_data();
  if (row == nullptr) {
    engine::LogWarning("quest without its reference row : slot_id[{0}] ref_id[{1}]", slot_id, ref_id);
    return;
  }
  // Done before the goal check, so a positive delta marks the quest issued even when its progress
  // no longer moves.
  if (delta >= 1) {
    engine::Log("Issued = TRUE");
    issued_ = true;
  }
  // Slot 1 takes any delta, even past the goal or below it.
  if (slot_id == 1 || progress < row->goal) {
    int32_t old = progress;
    progress = old + delta;
    // With goal 10, progress 8 and delta 5, 13 becomes 10. A repeat on slot 1 ends at 10 again,
    // equals the old value and returns without marking the quest dirty.
    if (progress >= row->goal) progress = row->goal;
    if (progress == old) return;
    UpdateRevision();
    UserDataManager::instance().SetDirty(*this);
  }
  engine::Log("퀘스트 수행 [{0}]: ref_id[{1}] goal:{2} progress:{3} delta:{4}", slot_id, ref_id, row->goal_text(),
              progress, delta);
}

void UserQuest::SetProgress(int32_t value) {
  const RefQuest* row = ref_data();
  if (row == nullptr) {
    engine::LogWarning("quest without its reference row : slot_id[{0}] ref_id[{1}]", slot_id, ref_id);
    return;
  }
  int32_t old = progress;
  // Sets an absolute value for any slot, and unlike AddProgress leaves issued_ alone.
  progress = value >= row->goal ? row->goal : value;
  if (progress == old) return;
  UpdateRevision();
  UserDataManager::instance().SetDirty(*this);
  engine::Log("퀘스트 수행 [{0}]: ref_id[{1}] goal:{2} progress:{3}", slot_id, ref_id, row->goal_text(), progress);
}
