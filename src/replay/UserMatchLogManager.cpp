/*
 * Fetches battle-log lists, replays and single challenge entries over HTTP and turns the replies
 * into records. Lists and replays are kept in a cache per server and user, challenge entries in a
 * map by match id alone. A query looks first at what is held, and its reply handler then checks
 * success, reads the tables, saves the records and runs the caller's callback. The login step sets
 * the server id that selects the caches, so it belongs before the first query.
 */
#include "replay/UserMatchLogManager.h"

#include <chrono>
#include <exception>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "net/http/ServerConfig.h"
#include "net/tables/UpdateInfo.h"
#include "net/client/HttpClient.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"
#include "userdata/UserDataManager.h"

namespace {

// The table text under `key` as records; none when absent. What is not a
// table of such records is logged and read as none.
template <class T>
std::vector<std::shared_ptr<T>> ReadTable(const MsgPackMessage& reply, std::string_view key) {
  const MsgPackValue* value = reply.get(key);
  if (value == nullptr || value->IsNull()) return {};
  const std::string* text = value->Get<std::string>();
  if (text == nullptr) {
    engine::LogError("match log reply : {0} is not a table text : {1}", key, value->KindName());
    return {};
  }
  // Parsing throws on malformed text; caught here, it costs the caller this one table and does not
  // escape into the HTTP reply handler.
  try {
    return UpdateInfo::GetUpdateData<T>(ParseTableText(*text));
  } catch (const std::exception& e) {
    engine::LogError("match log reply : {0} not read : {1}", key, e.what());
    return {};
  }
}

// A table that holds one record; more than one is refused as malformed.
template <class T>
std::shared_ptr<T> ReadSingle(const MsgPackMessage& reply, std::string_view key) {
  std::vector<std::shared_ptr<T>> rows = ReadTable<T>(reply, key);
  if (rows.size() > 1) {
    engine::LogError("match log reply : {0} holds {1} rows where one belongs", key, rows.size());
    return nullptr;
  }
  return rows.empty() ? nullptr : rows.front();
}

std::string FailureText(const MsgPackMessage& reply) { return reply.error_message().value_or(""); }

bool Succeeded(const std::shared_ptr<MsgPackMessage>& reply) { return reply != nullptr && reply->succeeded(); }

}  // namespace

void UserMatchLogManager::InitSingleton() {
  if (instance_ == nullptr) instance_ = std::make_unique<UserMatchLogManager>();
}

void UserMatchLogManager::Install() {
  InitSingleton();
  // Runs at the login's AfterSync step, and looks the instance up again then because the callback
  // holds no pointer to it.
  UserDataManager::instance().RegisterLoginStep(UserDataManager::LoginStep::AfterSync, [](const MsgPackMessage&) {
    if (instance_ == nullptr) return;
    // The configured server's address, as the player data keys it.
    instance_->SetServerID(Util::MakeHashCode(ServerConfig::current().server_url));
  });
}

std::shared_ptr<UserMatchLogCache> UserMatchLogManager::getCache(int32_t server_id, int32_t user_id) {
  // Indexing creates a null slot for a new pair, and the reference lets the next line fill that
  // slot in place.
  std::shared_ptr<UserMatchLogCache>& cache = cache_data[server_id][user_id];
  if (cache == nullptr) cache = UserMatchLogCache::Create(server_id, user_id);
  return cache;
}

void UserMatchLogManager::clearCache(int32_t user_id) {
  // Only the current server's cache goes. A request under way holds its own pointer to the dropped
  // cache, so its reply lands there and not in the one getCache makes next.
  auto server = cache_data.find(_server_id);
  if (server != cache_data.end()) server->second.erase(user_id);
}

void UserMatchLogManager::queryMatchLog(int32_t user_id, int64_t match_id, ListCallback callback) {
  HttpClient& client = HttpClient::instance();
  engine::Log("queryMatchLog server_id:{0} user_id:{1} match_id:{2} client_id:{3}", _server_id, user_id, match_id,
              client.ClientID());
  std::shared_ptr<UserMatchLogCache> cache = getCache(_server_id, user_id);
  const Util::DateTime now = Util::UtcNow();
  // The viewer's own list may be asked for again after one minute, another user's after ten. Own
  // list sent at 12:00:00: a call at 12:00:40 gets the cached list, one at 12:01:00 sends again.
  const auto throttle = user_id == client.ClientID() ? std::chrono::minutes(1) : std::chrono::minutes(10);
  if (now - cache->last_query_time() < throttle) {
    if (callback) callback(cache->log_list());
    return;
  }
  // The handler captures the cache and the send time but not this manager, so the reply can be
  // stored even after clearCache.
  client.QueryMatchLog(user_id, cache->last_log_time(), kListLimit,
                       [cache, now, callback](std::shared_ptr<MsgPackMessage> reply) {
                         OnLogList(cache, now, callback, reply);
                       });
}

void UserMatchLogManager::OnLogList(const std::shared_ptr<UserMatchLogCache>& cache, Util::DateTime sent,
                                    const ListCallback& callback, const std::shared_ptr<MsgPackMessage>& reply) {
  if (!Succeeded(reply)) {
    engine::LogError("query match log fail : {0}", reply != nullptr ? FailureText(*reply) : "");
  } else {
    cache->Save(ReadLogList(*reply));
    // Set only on success, so a failed query can be repeated at once. It is the time of sending,
    // so a slow reply does not lengthen the wait.
    cache->set_last_query_time(sent);
  }
  // Runs after a failure too, with the entries held so far; a caller cannot tell the two apart
  // here.
  if (callback) callback(cache->log_list());
}

void UserMatchLogManager::queryReplayData(int32_t user_id, int64_t match_id, int32_t request_method,
                                          ReplayCallback callback) {
  std::shared_ptr<UserMatchLogCache> cache = getCache(_server_id, user_id);
  if (std::shared_ptr<UserMatchLogReplay> held = cache->getReplayData(match_id)) {
    // The callback's first value is the stage: 0 for a replay already held, 1 when a request is
    // about to go out, 2 when it has ended. Stage 2 with null means that no replay was obtained.
    if (callback) callback(0, held);
    return;
  }
  if (callback) callback(1, nullptr);
  HttpClient::instance().QueryMatchLogReplay(
      user_id, match_id, request_method, [cache, callback](std::shared_ptr<MsgPackMessage> reply) {
        if (!Succeeded(reply)) {
          engine::LogError("query match replay fail : {0}", reply != nullptr ? FailureText(*reply) : "");
          if (callback) callback(2, nullptr);
          return;
        }
        // Applied before the callback, so the caller finds the player data already updated. A
        // failure in it is logged and does not stop the replay from being read.
        ApplySyncData(*reply);
        std::shared_ptr<UserMatchLogReplay> replay = ReadReplay(*reply);
        cache->Save(replay);
        if (callback) callback(2, replay);
      });
}

void UserMatchLogManager::queryMatchLog_Challenge(int32_t user_id, int64_t match_id, EntryCallback callback) {
  // At the limit the whole map is emptied, before the lookup, so the entry asked for goes too.
  if (_dic_challenge_best_match.size() >= kMaxBestMatches) _dic_challenge_best_match.clear();
  auto held = _dic_challenge_best_match.find(match_id);
  // A held entry is shown at once but the request still follows, so a callback must expect a
  // second call, which brings null if the query fails.
  if (held != _dic_challenge_best_match.end() && callback) callback(held->second);
  ShowScreenLock(true);
  HttpClient::instance().QueryMatchLogByMatchID(user_id, match_id, [self = this, callback](
                                                                      std::shared_ptr<MsgPackMessage> reply) {
    // The service may have gone with the application before the answer.
    if (instance_.get() != self) return;
    self->ShowScreenLock(false);
    if (!Succeeded(reply)) {
      engine::LogError("get match log failed ,msg : {0}", reply != nullptr ? FailureText(*reply) : "");
      if (callback) callback(nullptr);
      return;
    }
    std::shared_ptr<UserMatchLog4> entry = ReadBestMatch(*reply);
    if (entry != nullptr) self->_dic_challenge_best_match.emplace(entry->match_id, entry);
    if (callback) callback(entry);
  });
}

std::vector<std::shared_ptr<UserMatchLog4>> UserMatchLogManager::ReadLogList(const MsgPackMessage& reply) {
  return ReadTable<UserMatchLog4>(reply, "log_list");
}

std::shared_ptr<UserMatchLogReplay> UserMatchLogManager::ReadReplay(const MsgPackMessage& reply) {
  return ReadSingle<UserMatchLogReplay>(reply, "replay_data");
}

std::shared_ptr<UserMatchLog4> UserMatchLogManager::ReadBestMatch(const MsgPackMessage& reply) {
  const MsgPackValue* result = reply.get("query_result");
  const bool* found = result != nullptr ? result->Get<bool>() : nullptr;
  // An absent flag, one that is not a bool and a plain false all count as no match found, without
  // a log line.
  if (found == nullptr || !*found) return nullptr;
  return ReadSingle<UserMatchLog4>(reply, "log_result");
}

void UserMatchLogManager::ApplySyncData(const MsgPackMessage& reply) {
  const MsgPackValue* sync = reply.get(NetConst::Message_SyncData);
  // A reply without sync data is normal and passes silently; only a value of the wrong shape is
  // logged.
  if (sync == nullptr || sync->IsNull()) return;
  const ::SyncData* node = AsSyncNode(*sync);
  if (node == nullptr) {
    engine::LogError("match log reply : sync_data is not a sync tree : {0}", sync->KindName());
    return;
  }
  try {
    UserDataManager::instance().SyncData(node);
  } catch (const std::exception& e) {
    engine::LogError("match log reply : sync_data not applied : {0}", e.what());
  }
}
