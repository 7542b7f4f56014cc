#pragma once
// The quest types' rules: what each quest type makes of one queued event,
// and the copy of a match's happening into a queued record.

struct PerformQuestEvent;
struct PerformQuestRecord;
struct UserQuest;

namespace QuestRules {

// Reads what the rules need of the match's event now (for a match's end:
// the facts of its log and acknowledgements).
void FromMatch(const PerformQuestEvent& e, PerformQuestRecord& out);
// The quest's progress from one event, by its reference quest's type.
void Apply(UserQuest& quest, const PerformQuestRecord& event);

}  // namespace QuestRules
