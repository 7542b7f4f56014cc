#pragma once
// A group of quests renewed together.

#include <cstdint>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefQuest;

class RefQuestGroup : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t renew_max_count = 0;
  int32_t renew_cycle = 0;
  bool can_renew_now = false;
  int32_t max_quest_id = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // The group's quests by id ascending (sorted on first use).
  const std::vector<RefQuest*>& quest_list();
  // Appends; `max_quest_id` follows the largest id added.
  void AddQuest(RefQuest* quest);
  // The first quest, by id, whose id is above the current one; none after
  // the last. Always in id order, whether or not `quest_list` was read.
  RefQuest* FindNextQuest(int32_t current_quest_id);
  // Empties the list before the quests link again.
  void ClearQuests();
  static RefQuestGroup* GetGroup(int32_t id);

 private:
  void SortQuests();

  std::vector<RefQuest*> quests_;
  bool sorted_ = false;
};
