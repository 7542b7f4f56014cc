/*
 * Keeps one list per filter: Find picks or creates the set, and AddPage grows it page by page.
 */
#include "ui/screens/replay/ReplayResultSet.h"

#include <algorithm>

#include "userdata/battlelog/UserMatchLog4.h"

bool LogInfoData::IsFor(const ReplaySearchConditions& filter) const {
  return league_id == filter.league_id && map_id == filter.map_id && hero_id == filter.hero_id &&
         result_id == filter.match_result;
}

bool LogInfoData::Holds(int64_t match_id) const {
  return std::any_of(dic_match_log.begin(), dic_match_log.end(),
                     [match_id](const auto& entry) { return entry->match_id == match_id; });
}

size_t LogInfoData::AddPage(std::vector<std::shared_ptr<UserMatchLog4>> page) {
  // Nulls must go first, since the comparison and Holds both dereference entries.
  std::erase(page, nullptr);
  std::stable_sort(page.begin(), page.end(),
                   [](const auto& a, const auto& b) { return UserMatchLog4::CompareLogTime(*a, *b); });
  size_t added = 0;
  for (auto& entry : page) {
    // A page may repeat an entry already held (the list moved on the
    // server between two pages): the held one stays where it is.
    if (Holds(entry->match_id)) continue;
    // Added at once, so Holds also catches a repeat within the same page. Sorting covers the page
    // only; held entries keep their places.
    dic_match_log.push_back(std::move(entry));
    ++added;
  }
  return added;
}

std::shared_ptr<LogInfoData> ReplayResultSets::Find(const ReplaySearchConditions& filter, int limit) {
  // A hit does not move the set, so age counts from creation, not last use.
  for (const auto& set : sets_) {
    if (set->IsFor(filter)) return set;
  }
  auto set = std::make_shared<LogInfoData>();
  set->league_id = filter.league_id;
  set->map_id = filter.map_id;
  set->hero_id = filter.hero_id;
  set->result_id = filter.match_result;
  while (!sets_.empty() && static_cast<int>(sets_.size()) >= std::max(limit, 1)) sets_.pop_front();
  // With limit 3 and 3 sets, one is dropped and 3 remain.
  sets_.push_back(set);
  return set;
}
