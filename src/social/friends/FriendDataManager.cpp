/*
 * Loads the Facebook friends' records in two stages and caches them. getFriends answers from the
 * cache when it can; otherwise the shard stage pages through the Facebook ids and files each
 * account by region and shard, and the game data stage then sends queries built from those groups.
 * Each stage sends its next request from the reply handler of the one before, so replies are
 * stored in order. Receivers get one batch per game data reply, with is_end set on the last. A
 * failed reply clears all three maps.
 */
#include "social/friends/FriendDataManager.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackReflectionCache.h"
#include "foundation/pools/ListCache.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "social/ReplyRecords.h"
#include "social/signin/SocialControl.h"

namespace {

// A missing reply counts as a failure, so handlers may dereference the reply once this returns
// false.
bool Failed(const std::shared_ptr<MsgPackMessage>& reply) { return reply == nullptr || reply->failed(); }

// Gives back a copy, so a friend record does not depend on the lifetime of the sign-in's own map.
// Null when there is no sign-in or the id is unknown.
std::shared_ptr<FacebookFriend> FindFacebookFriend(const SocialControl* social, const std::string& facebook_id) {
  if (social == nullptr) return nullptr;
  auto it = social->facebook_friends().find(facebook_id);
  return it != social->facebook_friends().end() ? std::make_shared<FacebookFriend>(it->second) : nullptr;
}

}  // namespace

void FriendDataManager::InitSingleton() {
  if (instance_ == nullptr) instance_ = std::make_unique<FriendDataManager>();
}

FriendDataManager& FriendDataManager::instance() {
  InitSingleton();
  return *instance_;
}

void FriendDataManager::RegisterTypes() {
  MsgPackReflectionCache::Register<FriendShardData>();
  MsgPackReflectionCache::Register<FriendGameData>();
}

// The maps are emptied together: they share records, and an empty region_shard_map_ is what makes
// getFriends load again.
void FriendDataManager::Clear() {
  region_shard_map_.clear();
  friend_shard_map_.clear();
  friend_data_map_.clear();
}

std::shared_ptr<FriendShardData> FriendDataManager::getFriendShardData(int32_t friend_user_id) const {
  auto it = friend_shard_map_.find(friend_user_id);
  return it != friend_shard_map_.end() ? it->second : nullptr;
}

std::shared_ptr<FriendGameData> FriendDataManager::getFriendGameData(int32_t friend_user_id) const {
  auto it = friend_data_map_.find(friend_user_id);
  return it != friend_data_map_.end() ? it->second : nullptr;
}

// Every path without friends to show still answers with is_end true and a null list, so a waiting
// page can stop waiting.
void FriendDataManager::getFriends(FriendsCallback callback) {
  const SocialControl* social = SocialControl::instance();
  if (social == nullptr || !social->is_facebook_friends_loaded()) {
    engine::LogError("facebook friends is not loaded");
    if (callback) callback(true, nullptr);
    return;
  }
  // A filled region map is the sign of an earlier load. If the server knew none of the friends it
  // stays empty, and the next call asks again. A cached answer comes as a single batch, unlike a
  // fresh load.
  if (!region_shard_map_.empty()) {
    FriendList* list = ListCache<std::shared_ptr<FriendGameData>>::Pop();
    for (const auto& [user_id, record] : friend_data_map_) list->push_back(record);
    if (callback) callback(true, list);
    ListCache<std::shared_ptr<FriendGameData>>::Push(list);
    return;
  }
  buildFriendShard([self = this, callback = std::move(callback)](bool success) mutable {
    if (success) {
      self->queryFriendGameData(std::move(callback));
    } else if (callback) {
      callback(true, nullptr);
    }
  });
}

// The callback is called without a check and must not be empty. With no Facebook friends it
// reports success at once, and the game data stage then finds nothing to query and ends with a
// null list.
void FriendDataManager::buildFriendShard(SuccessCallback callback) {
  auto ids = std::make_shared<std::vector<std::string>>();
  if (const SocialControl* social = SocialControl::instance()) {
    for (const auto& [id, entry] : social->facebook_friends()) ids->push_back(entry.id);
  }
  if (ids->empty()) {
    callback(true);
    return;
  }
  // Rounds up: 25 ids give (25 + 9) / 10 = 3 pages, 20 ids give 29 / 10 = 2.
  const size_t pages = (ids->size() + query_shard_page_length - 1) / query_shard_page_length;
  queryFriendShard(std::move(ids), 0, pages, std::move(callback));
}

void FriendDataManager::queryFriendShard(std::shared_ptr<const std::vector<std::string>> ids, size_t page_no,
                                         size_t page_count, SuccessCallback callback) {
  const size_t first = page_no * query_shard_page_length;
  if (page_no == page_count || first >= ids->size()) {
    callback(true);
    return;
  }
  // The last page may be short: with 25 ids, page 2 starts at 20 and ends at min(25, 30) = 25, so
  // it holds five ids. The page is copied out here, before ids moves into the reply handler.
  const size_t last = std::min(ids->size(), first + query_shard_page_length);
  std::vector<std::string> page(ids->begin() + static_cast<std::ptrdiff_t>(first),
                                ids->begin() + static_cast<std::ptrdiff_t>(last));
  engine::Log("try query friend shard : page_no:{0} query_array.Length:{1} total friend count:{2}", page_no,
              page.size(), ids->size());
  HttpClient::instance().Friend_QueryShard(
      page, [self = this, ids = std::move(ids), page_no, page_count,
             callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) mutable {
        if (!self->Current()) return;
        if (Failed(reply)) {
          // What the pages before saved is no whole answer: the next ask starts over.
          self->Clear();
          callback(false);
          return;
        }
        self->saveFriendShardData(*reply);
        self->queryFriendShard(std::move(ids), page_no + 1, page_count, std::move(callback));
      });
}

void FriendDataManager::saveFriendShardData(const MsgPackMessage& reply) {
  // Each record is shared by two maps: the region map groups accounts for the game data queries,
  // the other finds one by user id. The grouped copy is stored first because the next step moves
  // the pointer away. If a user id comes twice, the later record wins the lookup.
  for (std::shared_ptr<FriendShardData>& record : ReplyRecords<FriendShardData>(reply, "friend_shard_datas")) {
    region_shard_map_[record->region][record->shard_id].push_back(record);
    friend_shard_map_[record->user_id] = std::move(record);
  }
}

void FriendDataManager::queryFriendGameData(FriendsCallback callback) {
  auto queries = std::make_shared<std::vector<FriendGameDataQuery>>();
  // A query covers one shard only. A shard with 23 friends becomes three queries of 10, 10 and 3
  // ids.
  for (const auto& [region, shards] : region_shard_map_) {
    for (const auto& [shard_id, records] : shards) {
      for (size_t first = 0; first < records.size(); first += query_shard_page_length) {
        FriendGameDataQuery& query = queries->emplace_back(FriendGameDataQuery{region, shard_id, {}});
        const size_t last = std::min(records.size(), first + query_shard_page_length);
        for (size_t i = first; i < last; ++i) query.fid_array.push_back(records[i]->user_id);
      }
    }
  }
  if (queries->empty()) {
    if (callback) callback(true, nullptr);
    return;
  }
  _queryFriendGameData(std::move(queries), 0, std::move(callback));
}

void FriendDataManager::_queryFriendGameData(std::shared_ptr<const std::vector<FriendGameDataQuery>> queries,
                                             size_t index, FriendsCallback callback) {
  if (index >= queries->size()) {
    if (callback) callback(true, nullptr);
    return;
  }
  const bool is_end = index + 1 == queries->size();
  // Points into the shared query list, which the reply handler also holds, so the list lives on
  // until the last reply.
  const FriendGameDataQuery& query = (*queries)[index];
  HttpClient::instance().Friend_Query(
      query.region, query.shard_id, query.fid_array,
      [self = this, queries, index, is_end, callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
        if (!self->Current()) return;
        if (Failed(reply)) {
          // The records delivered so far are no whole answer either.
          self->Clear();
          // Batches already delivered are not taken back; the receiver just gets the closing call
          // with no list.
          if (callback) callback(true, nullptr);
          return;
        }
        self->saveFriendGameData(is_end, *reply, callback);
        // Checked again because the receiver's callback has just run and may have dropped the
        // manager.
        if (!is_end && self->Current()) self->_queryFriendGameData(queries, index + 1, callback);
      });
}

void FriendDataManager::saveFriendGameData(bool is_end, const MsgPackMessage& reply,
                                           const FriendsCallback& callback) {
  const SocialControl* social = SocialControl::instance();
  FriendList* list = ListCache<std::shared_ptr<FriendGameData>>::Pop();
  for (std::shared_ptr<FriendGameData>& record : ReplyRecords<FriendGameData>(reply, "friends")) {
    // Assigning to an existing key of an ordered map keeps its old position. Erasing first moves a
    // refreshed friend to the end, so the map follows the order of the latest replies.
    friend_data_map_.erase(record->user_id);
    // The game record has only the user id, so the Facebook friend is reached by way of the shard
    // record and its facebook_id.
    if (auto shard = friend_shard_map_.find(record->user_id); shard != friend_shard_map_.end()) {
      record->shard_data = shard->second;
      record->fb_data = FindFacebookFriend(social, record->shard_data->facebook_id);
      if (record->fb_data == nullptr) engine::LogError("can't find facebook data");
    } else {
      // A record without a shard entry is still stored and delivered, so receivers must expect
      // null shard_data and fb_data.
      record->shard_data = nullptr;
      record->fb_data = nullptr;
      engine::LogError("can't find shard data");
    }
    friend_data_map_[record->user_id] = record;
    list->push_back(std::move(record));
  }
  // The batch is in friend_data_map_ before the receiver runs, so getFriendGameData already finds
  // these friends from inside the callback.
  if (callback) callback(is_end, list);
  ListCache<std::shared_ptr<FriendGameData>>::Push(list);
}
