#pragma once
// The battle-log entries and stored replays of one user on one game server,
// as far as they have been fetched: entries newest first and by match id,
// replays by match id. A known match id keeps the first entry (or replay)
// that arrived. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/util/Util.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"

class UserMatchLogCache {
 public:
  // A new cache whose list times both lie 33 days back, so that the first
  // query asks for the last 33 days.
  static std::shared_ptr<UserMatchLogCache> Create(int32_t server_id, int32_t user_id);

  // New match ids are appended, then the list is sorted newest first
  // (equal times keep their order) and the newest time noted.
  void Save(const std::vector<std::shared_ptr<UserMatchLog4>>& logs);
  // A new match id is kept and handed to its entry, when one is cached.
  void Save(const std::shared_ptr<UserMatchLogReplay>& replay);

  bool containsReplayData(int64_t match_id) const { return _replay_dic.count(match_id) != 0; }
  std::shared_ptr<UserMatchLogReplay> getReplayData(int64_t match_id) const;

  int32_t server_id() const { return _server_id; }
  int32_t user_id() const { return _user_id; }
  Util::DateTime last_query_time() const { return _last_query_time; }
  Util::DateTime last_log_time() const { return _last_log_time; }
  void set_last_query_time(Util::DateTime time) { _last_query_time = time; }
  const std::vector<std::shared_ptr<UserMatchLog4>>& log_list() const { return _log_list; }

 private:
  void Setup(int32_t server_id, int32_t user_id);

  int32_t _server_id = 0;
  int32_t _user_id = 0;
  Util::DateTime _last_query_time{};
  Util::DateTime _last_log_time{};
  std::vector<std::shared_ptr<UserMatchLog4>> _log_list;
  std::map<int64_t, std::shared_ptr<UserMatchLog4>> _log_dic;
  std::map<int64_t, std::shared_ptr<UserMatchLogReplay>> _replay_dic;
};
