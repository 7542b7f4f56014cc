#include "refdata/quests/RefQuestGroup.h"

#include <algorithm>

#include "refdata/quests/RefQuest.h"
#include "refdata/RefRows.h"

const RecordType& RefQuestGroup::Type() {
  using Self = RefQuestGroup;
  static const RecordType type = RecordType::Of<Self>("RefQuestGroup", {
      RECORD_FIELD(id),
      RECORD_FIELD(renew_max_count),
      RECORD_FIELD(renew_cycle),
      RECORD_FIELD(can_renew_now),
      RECORD_FIELD(max_quest_id),
  });
  return type;
}

void RefQuestGroup::SortQuests() {
  if (sorted_) return;
  std::stable_sort(quests_.begin(), quests_.end(), [](const RefQuest* a, const RefQuest* b) { return a->id < b->id; });
  sorted_ = true;
}

const std::vector<RefQuest*>& RefQuestGroup::quest_list() {
  SortQuests();
  return quests_;
}

void RefQuestGroup::ClearQuests() {
  quests_.clear();
  sorted_ = false;
}

void RefQuestGroup::AddQuest(RefQuest* quest) {
  quests_.push_back(quest);
  sorted_ = false;
  if (quests_.size() == 1 || quest->id > max_quest_id) max_quest_id = quest->id;
}

// Walking the list as it stands would give the next quest in table order
// before the first read of `quest_list` and in id order after it.
RefQuest* RefQuestGroup::FindNextQuest(int32_t current_quest_id) {
  SortQuests();
  for (RefQuest* quest : quests_) {
    if (quest->id > current_quest_id) return quest;
  }
  return nullptr;
}

RefQuestGroup* RefQuestGroup::GetGroup(int32_t id) {
  return RefRows::Probe<RefQuestGroup>(id);
}
