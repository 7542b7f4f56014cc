/*
 * Merges fetched entries and replays into one user's cache. Setup gives the two times their start,
 * saved lists set the log time anew, and after that the query time changes only through its
 * setter. Both Save forms skip null and ids already held, so a repeated reply changes nothing.
 */
#include "replay/UserMatchLogCache.h"

#include <algorithm>
#include <chrono>

namespace {
constexpr auto kFirstQuerySpan = std::chrono::hours(24 * 33);
}  // namespace

std::shared_ptr<UserMatchLogCache> UserMatchLogCache::Create(int32_t server_id, int32_t user_id) {
  auto cache = std::make_shared<UserMatchLogCache>();
  cache->Setup(server_id, user_id);
  return cache;
}

void UserMatchLogCache::Setup(int32_t server_id, int32_t user_id) {
  _server_id = server_id;
  _user_id = user_id;
  // Lying this far back, it also lets the first query pass the throttle in queryMatchLog.
  _last_query_time = Util::UtcNow() - kFirstQuerySpan;
  _last_log_time = _last_query_time;
}

void UserMatchLogCache::Save(const std::vector<std::shared_ptr<UserMatchLog4>>& logs) {
  if (logs.empty()) return;
  for (const auto& log : logs) {
    if (log == nullptr || _log_dic.count(log->match_id) != 0) continue;
    _log_list.push_back(log);
    _log_dic.emplace(log->match_id, log);
  }
  if (_log_list.empty()) return;
  std::stable_sort(_log_list.begin(), _log_list.end(),
                   [](const auto& a, const auto& b) { return UserMatchLog4::CompareLogTime(*a, *b); });
  // After the sort the front is the newest; the next list query sends this time.
  _last_log_time = _log_list.front()->event_time;
}

void UserMatchLogCache::Save(const std::shared_ptr<UserMatchLogReplay>& replay) {
  if (replay == nullptr || _replay_dic.count(replay->match_id) != 0) return;
  _replay_dic.emplace(replay->match_id, replay);
  auto entry = _log_dic.find(replay->match_id);
  if (entry != _log_dic.end()) entry->second->replay_data = replay;
}

std::shared_ptr<UserMatchLogReplay> UserMatchLogCache::getReplayData(int64_t match_id) const {
  auto it = _replay_dic.find(match_id);
  return it != _replay_dic.end() ? it->second : nullptr;
}
