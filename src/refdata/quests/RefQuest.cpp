/*
 * Links quests to their groups and supplies the quest texts. The static pass comes first: it
 * empties the groups, recounts the tutorial quests and takes shared ownership of the rows. Each
 * quest's own PostLink then adds it to its group. Texts are fetched from StringManager by quest id
 * on each call.
 */
#include "refdata/quests/RefQuest.h"

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/LogSink.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefLinkError.h"
#include "refdata/quests/RefQuestGroup.h"
#include "refdata/RefRows.h"
#include "refdata/strings/StringManager.h"

const RecordType& RefQuest::Type() {
  using Self = RefQuest;
  static const RecordType type = RecordType::Of<Self>("RefQuest", {
      RECORD_FIELD(id),
      RECORD_FIELD(group_id),
      RECORD_FIELD(league_type),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_value),
      RECORD_FIELD(client_id),
      RECORD_FIELD(type),
      RECORD_FIELD(goal),
      RECORD_FIELD(cond1),
      RECORD_FIELD(cond2),
      RECORD_FIELD(cond3),
      RECORD_FIELD(cond4),
      RECORD_FIELD(cond5),
  });
  return type;
}

namespace {
// Written only by PostLink_Static, so it reads 0 until quests have been linked.
int32_t g_tutorial_quest_count = 0;
// The quests the groups list, kept alive should a later load bring the quest
// table empty: it is not linked then, and the groups keep their lists.
std::vector<std::shared_ptr<RefQuest>> g_linked_quests;
}  // namespace

void RefQuest::PostLink_Static() {
  // The groups are filled afresh by this pass, also when the previous rows
  // are linked again.
  RefRows::ForEach<RefQuestGroup>([](RefQuestGroup& group) { group.ClearQuests(); });
  g_tutorial_quest_count = 0;
  // Must follow the clearing of the groups: they were given plain pointers to these rows, and this
  // list may hold the last reference to them.
  g_linked_quests.clear();
  RefRows::ForEachShared<RefQuest>([](std::shared_ptr<RefQuest> quest) {
    // Has to be read before the move below, which leaves quest null.
    if (quest->group_id == Const::QuestGroup_Tutorial) ++g_tutorial_quest_count;
    g_linked_quests.push_back(std::move(quest));
  });
  LogSink::Info("tutorial quest count : " + std::to_string(g_tutorial_quest_count));
}

void RefQuest::PostLink() {
  ref_group = RefQuestGroup::GetGroup(group_id);
  if (ref_group == nullptr) {
    throw RefLinkError(fmt::format("quest {0} : can't find quest group {1}", id, group_id));
  }
  // Only a plain pointer is passed; g_linked_quests is what keeps the row alive for the group.
  ref_group->AddQuest(this);
}

int32_t RefQuest::tutorial_quest_count() { return g_tutorial_quest_count; }

std::string RefQuest::name() const { return StringManager::GetQuestName(id); }
std::string RefQuest::desc() const { return StringManager::GetQuestDesc2(id); }

std::string RefQuest::goal_text() const {
  // The order fixes the placeholders: with a goal of 10 and a cond1 of 3, {0} becomes 10 and {1}
  // becomes 3.
  const std::vector<std::string> args = {std::to_string(goal),  std::to_string(cond1), std::to_string(cond2),
                                         std::to_string(cond3), std::to_string(cond4), std::to_string(cond5)};
  return StringManager::Format(StringManager::GetQuestDesc1(id), args);
}

// Goes by group_id rather than the stored ref_group, so it does not depend on PostLink having run.
RefQuestGroup* RefQuest::ref_quest_group() const { return RefQuestGroup::GetGroup(group_id); }
