/*
 * Routes the "/user/quest" tables into the slot maps and the single renewal row. Reset empties
 * them and registers one handler per path, and each incoming table then goes to the handler of its
 * path. The handlers are registered nowhere else here, so Reset has to run before the first sync.
 */
#include "userdata/quests/QuestManager.h"

namespace {
template <class T>
std::vector<std::shared_ptr<T>> Values(const tsl::ordered_map<int32_t, std::shared_ptr<T>>& map) {
  std::vector<std::shared_ptr<T>> list;
  list.reserve(map.size());
  // Copies the pointers in map order: the list is a snapshot, but its rows are shared with the
  // map.
  for (const auto& [key, value] : map) list.push_back(value);
  return list;
}
}  // namespace

void QuestManager::Reset() {
  SyncHandler::Reset();
  dic_user_quest_.clear();
  user_quest_renew_.reset();
  dic_battle_slot_.clear();
  dic_castle_slot_.clear();
  AddHandler("/user/quest", [this](SyncParam& p) { ApplyQuests(p); });
  AddHandler("/user/quest/renew", [this](SyncParam& p) { SyncDataUser_SingleRowFromTable(user_quest_renew_, p.json_value_data); });
  // Takes the parent path without storing anything; the rows arrive under its "slot" child.
  AddHandler("/user/quest/daily/battle", [](SyncParam&) {});
  AddHandler("/user/quest/daily/battle/slot",
             [this](SyncParam& p) { MultiRowDataBase::UpdateDictionary(dic_battle_slot_, p.json_value_data); });
  AddHandler("/user/quest/daily/castle", [](SyncParam&) {});
  AddHandler("/user/quest/daily/castle/slot",
             [this](SyncParam& p) { MultiRowDataBase::UpdateDictionary(dic_castle_slot_, p.json_value_data); });
}

void QuestManager::ApplyQuests(SyncParam& param) {
  // Loops over the rows the update returned, not over the map, so erasing inside the loop is
  // possible.
  for (const auto& quest : MultiRowDataBase::UpdateDictionary(dic_user_quest_, param.json_value_data)) {
    // The client shows three slots; the server's spare rows stay out.
    if (quest->slot_id >= 4) dic_user_quest_.erase(quest->slot_id);
  }
}

std::vector<std::shared_ptr<UserQuestDailyBattleSlot>> QuestManager::list_battle_slot() const {
  return Values(dic_battle_slot_);
}

std::vector<std::shared_ptr<UserQuestDailyCastleSlot>> QuestManager::list_castle_slot() const {
  return Values(dic_castle_slot_);
}
