#pragma once
// The stored-replay lists the browser has received, one per filter (league,
// map, hero, result): its entries in the order they came, without a match
// twice, and the game time after which it is asked again. Only the most
// recent few filters are kept; the oldest goes first.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "userdata/battlelog/ReplaySearchConditions.h"

struct UserMatchLog4;

struct LogInfoData {
  int32_t league_id = -1;
  int32_t map_id = -1;
  int32_t hero_id = -1;
  int32_t result_id = -1;
  // Game time (seconds) after which the set is stale.
  float next_update_time = 0.0f;
  // By arrival; a match id appears once.
  std::vector<std::shared_ptr<UserMatchLog4>> dic_match_log;

  bool IsFor(const ReplaySearchConditions& filter) const;
  bool Holds(int64_t match_id) const;
  // Adds the entries of a page whose match ids are new, newest first;
  // returns how many were added.
  size_t AddPage(std::vector<std::shared_ptr<UserMatchLog4>> page);
  size_t size() const { return dic_match_log.size(); }
};

class ReplayResultSets {
 public:
  // The set of the filter, made (dropping the oldest beyond `limit`) when
  // there is none.
  std::shared_ptr<LogInfoData> Find(const ReplaySearchConditions& filter, int limit);
  const std::deque<std::shared_ptr<LogInfoData>>& sets() const { return sets_; }

 private:
  std::deque<std::shared_ptr<LogInfoData>> sets_;
};
