/*
 * Builds the table of values a replay search may use and checks a filter against it.
 * getReplaySearchKeyDictionary fills one entry per kind, mostly from the reference tables, and
 * checkInvalidCondition then looks up each of the four filter fields in the entry of its kind. The
 * league entry has to be filled before the maps, since it decides which maps are listed.
 */
#include "userdata/battlelog/ReplaySearchConditions.h"

#include <algorithm>

#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefLeagueMap.h"

namespace {

namespace Key = GameConst::SearchableReplay::KeyByKeyMap;

constexpr int32_t kHeroType = 3;

template <class Row, class Visit>
void ForEachRow(Visit visit) {
  const RefDataManager::Table* rows = RefDataManager::GetRefDataDic<Row>();
  if (rows == nullptr) return;
  for (const auto& [key, item] : *rows) {
    // Items of another type are passed over, since the cast then gives null.
    if (const auto* row = dynamic_cast<const Row*>(item.get())) visit(*row);
  }
}

}  // namespace

void ReplaySearchConditions::ReplaySearchKeyInfo::Add(int32_t key) {
  key_list.push_back(key);
  // key_min starts at the largest int32_t so that the first key replaces it, while key_max starts
  // at 0: adding 7 and then 3 gives bounds 3 and 7.
  key_min = std::min(key_min, key);
  key_max = std::max(key_max, key);
}

ReplaySearchConditions::KeyTable ReplaySearchConditions::getReplaySearchKeyDictionary() {
  KeyTable table;
  ReplaySearchKeyInfo& leagues = table[Key::Search_From_LeagueID];
  ForEachRow<RefLeague>([&](const RefLeague& row) { leagues.Add(row.id); });

  ReplaySearchKeyInfo& maps = table[Key::Search_From_MapID];
  // With league ids 1, 2 and 5 only the maps of league 5 are listed; without any league rows this
  // is 0.
  const int32_t top_league = leagues.key_max;
  ForEachRow<RefLeagueMap>([&](const RefLeagueMap& row) {
    if (row.league_id == top_league) maps.Add(row.map_id);
  });

  std::vector<const RefActor*> heroes;
  ForEachRow<RefActor>([&](const RefActor& row) {
    if (row.type == kHeroType) heroes.push_back(&row);
  });
  std::stable_sort(heroes.begin(), heroes.end(),
                   [](const RefActor* a, const RefActor* b) { return a->sort_index() < b->sort_index(); });
  ReplaySearchKeyInfo& hero_keys = table[Key::Search_From_HeroID];
  for (const RefActor* hero : heroes) hero_keys.Add(hero->id);

  ReplaySearchKeyInfo& results = table[Key::Search_From_MatchResult];
  namespace Result = GameConst::SearchableReplay::MatchResultSearchTypes;
  // Assigned directly instead of through Add, so the bounds come from the constants.
  results.key_list = {Result::Lose, Result::Win, Result::Draw};
  results.key_min = Result::Min;
  results.key_max = Result::Max;
  return table;
}

bool ReplaySearchConditions::checkInvalidCondition_inner(int32_t condition, const KeyTable& table, int32_t kind) {
  auto it = table.find(kind);
  // The kind is checked first, so a missing entry rejects even No_Condition.
  if (it == table.end()) return false;
  if (condition == GameConst::SearchableReplay::Search_Condition::No_Condition) return true;
  const std::vector<int32_t>& keys = it->second.key_list;
  return std::find(keys.begin(), keys.end(), condition) != keys.end();
}

bool ReplaySearchConditions::checkInvalidCondition(const ReplaySearchConditions& conditions, const KeyTable& table) {
  return checkInvalidCondition_inner(conditions.league_id, table, Key::Search_From_LeagueID) &&
         checkInvalidCondition_inner(conditions.map_id, table, Key::Search_From_MapID) &&
         checkInvalidCondition_inner(conditions.hero_id, table, Key::Search_From_HeroID) &&
         checkInvalidCondition_inner(conditions.match_result, table, Key::Search_From_MatchResult);
}
