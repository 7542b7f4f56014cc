/*
 * Turns reference tables and the player's records into lists and counts for display. `Rows` is the
 * common source for missions and heroes, and the other functions filter, group or count what it
 * returns. Nothing is cached, so each call walks the table again.
 */
#include "ui/screens/modes/story/StoryRows.h"

#include <algorithm>

#include <fmt/format.h>

#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "refdata/match/RefMatchConfig.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"

namespace StoryRows {
namespace {

// A missing table gives an empty list, and rows of another type are skipped. The pointers are
// borrowed from the table and last no longer than its rows.
template <class T>
std::vector<const T*> Rows() {
  std::vector<const T*> rows;
  const RefDataManager::Table* table = RefDataManager::FindRefDataDic<T>();
  if (table == nullptr) return rows;
  rows.reserve(table->size());
  for (const auto& [key, row] : *table) {
    if (const auto* typed = dynamic_cast<const T*>(row.get())) rows.push_back(typed);
  }
  return rows;
}

}  // namespace

std::vector<const RefHonorStoryMission*> All() { return Rows<RefHonorStoryMission>(); }

std::vector<const RefActor*> Heroes() {
  std::vector<const RefActor*> heroes;
  for (const RefActor* actor : Rows<RefActor>()) {
    // The limit is inclusive: a hero unlocked at league 98 is listed, one at 99 isn't.
    if (actor->type == kHeroType && actor->unlock_league_ref_id <= kLastListedLeague) heroes.push_back(actor);
  }
  return heroes;
}

std::vector<int32_t> EarlyAccessHeroes() {
  std::vector<int32_t> ids;
  for (int32_t key : Const::MatchConfig_Casual_EarlyAccessCards) {
    const auto id = static_cast<int32_t>(RefMatchConfig::GetValue(key));
    if (id != 0) ids.push_back(id);
  }
  return ids;
}

// The map puts the chapters in ascending order, and the stable sort keeps table order for equal
// `no`. An index in the result isn't the chapter number: chapters 1 and 3 land at 0 and 1. An
// unknown hero gives an empty list.
std::vector<std::vector<const RefHonorStoryMission*>> Chapters(int32_t hero) {
  std::map<int32_t, std::vector<const RefHonorStoryMission*>> by_chapter;
  for (const RefHonorStoryMission* row : All()) {
    if (row->hero_ref_id == hero) by_chapter[row->chapter].push_back(row);
  }
  std::vector<std::vector<const RefHonorStoryMission*>> chapters;
  chapters.reserve(by_chapter.size());
  for (auto& [chapter, rows] : by_chapter) {
    std::stable_sort(rows.begin(), rows.end(), [](const RefHonorStoryMission* a, const RefHonorStoryMission* b) { return a->no < b->no; });
    chapters.push_back(std::move(rows));
  }
  return chapters;
}

// With missions 1 to 5 and a current mission of 4, missions 1 to 3 count as cleared, giving 3/5.
// The last one counts only when `mission_no` has moved past it. Without a record the total still
// grows, while `cleared` stays 0 and `has_record` false.
ClearCounts CountClears() {
  ClearCounts counts;
  const HonorSystemManager* honor = UserDataManager::is_instance_created() ? &UserDataManager::instance().honor_system_manager() : nullptr;
  for (const RefHonorStoryMission* row : All()) {
    ClearCount& count = counts[row->hero_ref_id];
    ++count.total;
    const auto record = honor != nullptr ? honor->GetCurrentHeroMission(row->hero_ref_id) : nullptr;
    if (record == nullptr) continue;
    count.has_record = true;
    if (row->no < record->mission_no) ++count.cleared;
  }
  return counts;
}

std::string ClearCountText(const ClearCount& count) {
  // The test on the total keeps an empty 0/0 from turning green.
  if (count.total > 0 && count.cleared >= count.total) return fmt::format("<color=#00B050>{0}/{1}</color>", count.cleared, count.total);
  return fmt::format("{0}/{1}", count.cleared, count.total);
}

}  // namespace StoryRows
