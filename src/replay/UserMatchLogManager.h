#pragma once
// The battle logs and stored replays fetched from the game server, cached
// per server and user for the battle-log, social, ranking and replay
// screens. The list of a user is asked again at most once a minute for the
// player's own log and once every ten minutes for anyone else's; a replay
// is fetched once and parsed on first use. Every query answers its
// callback, from the cache when the server fails. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "replay/UserMatchLogCache.h"

class MsgPackMessage;

class UserMatchLogManager {
 public:
  using ListCallback = std::function<void(const std::vector<std::shared_ptr<UserMatchLog4>>& logs)>;
  // state 0: from the cache; 1: not cached, request sent (no replay);
  // 2: the server answered (the replay, or none).
  using ReplayCallback = std::function<void(int32_t state, std::shared_ptr<UserMatchLogReplay> replay)>;
  using EntryCallback = std::function<void(std::shared_ptr<UserMatchLog4> entry)>;
  // The screen lock shown while a best match is fetched (the interface
  // installs it; none: nothing is shown).
  using ScreenLock = std::function<void(bool show)>;

  static constexpr int32_t kListLimit = 30;
  static constexpr size_t kMaxBestMatches = 50;

  static void InitSingleton();
  static UserMatchLogManager* instance() { return instance_.get(); }
  static void DestroySingleton() { instance_.reset(); }
  // Creates the service and has every login tell it its game server (the
  // 31-hash of the server's address), so caches stay apart per server.
  static void Install();

  void SetServerID(int32_t server_id) { _server_id = server_id; }
  int32_t server_id() const { return _server_id; }
  void SetScreenLock(ScreenLock lock) { screen_lock_ = std::move(lock); }

  std::shared_ptr<UserMatchLogCache> getCache(int32_t server_id, int32_t user_id);
  void clearCache(int32_t user_id);

  void queryMatchLog(int32_t user_id, int64_t match_id, ListCallback callback);
  void queryReplayData(int32_t user_id, int64_t match_id, int32_t request_method, ReplayCallback callback);
  void queryMatchLog_Challenge(int32_t user_id, int64_t match_id, EntryCallback callback);

  size_t best_match_count() const { return _dic_challenge_best_match.size(); }

  // Readers of the replies, for the handlers and the fuzz target. Malformed
  // parts are logged and read as nothing; none of them throws.
  static std::vector<std::shared_ptr<UserMatchLog4>> ReadLogList(const MsgPackMessage& reply);
  static std::shared_ptr<UserMatchLogReplay> ReadReplay(const MsgPackMessage& reply);
  static std::shared_ptr<UserMatchLog4> ReadBestMatch(const MsgPackMessage& reply);
  // Hands the reply's "sync_data" to the player data, when it has one.
  static void ApplySyncData(const MsgPackMessage& reply);

 private:
  static void OnLogList(const std::shared_ptr<UserMatchLogCache>& cache, Util::DateTime sent, const ListCallback& callback,
                 const std::shared_ptr<MsgPackMessage>& reply);
  void ShowScreenLock(bool show) const {
    if (screen_lock_) screen_lock_(show);
  }

  static inline std::unique_ptr<UserMatchLogManager> instance_;
  std::map<int32_t, std::map<int32_t, std::shared_ptr<UserMatchLogCache>>> cache_data;
  int32_t _server_id = 0;
  std::map<int64_t, std::shared_ptr<UserMatchLog4>> _dic_challenge_best_match;
  ScreenLock screen_lock_;
};
