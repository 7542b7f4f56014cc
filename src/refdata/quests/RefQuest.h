#pragma once
// A quest.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefQuestGroup;

class RefQuest : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t group_id = 0;
  int32_t league_type = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_value = 0;
  int32_t client_id = 0;
  int32_t type = 0;
  int32_t goal = 0;
  int32_t cond1 = 0;
  int32_t cond2 = 0;
  int32_t cond3 = 0;
  int32_t cond4 = 0;
  int32_t cond5 = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // Set by post-link: the quest's group.
  RefQuestGroup* ref_group = nullptr;

  // Counts the tutorial quests before the quests link.
  void PostLink_Static() override;
  // Files the quest in its group; a quest of a missing group fails the load.
  void PostLink() override;

  static int32_t tutorial_quest_count();

  std::string name() const;
  std::string desc() const;
  // The goal format filled with {0} = goal and {1}..{5} = cond1..cond5.
  std::string goal_text() const;
  // Looked up at every read.
  RefQuestGroup* ref_quest_group() const;
};
