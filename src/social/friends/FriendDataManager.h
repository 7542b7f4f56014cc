#pragma once
// The player's Facebook friends who play: the game server first tells
// where each friend's account lives (region and shard), then gives the
// friends' game records shard by shard, ten ids a request, one request
// after another. The results are kept and later asks are answered from
// them; a failed request forgets them, so that the next ask starts over,
// and a login empties them. Main thread only; one load at a time (the
// friends page starts no second one).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "social/friends/FriendRecords.h"

class MsgPackMessage;

class FriendDataManager {
 public:
  using FriendList = std::vector<std::shared_ptr<FriendGameData>>;
  // The list is pooled and goes back to its pool when the callback returns:
  // a receiver copies what it keeps. Null carries no friends.
  using FriendsCallback = std::function<void(bool is_end, const FriendList* list)>;
  using SuccessCallback = std::function<void(bool success)>;

  struct FriendGameDataQuery {
    std::string region;
    int32_t shard_id = 0;
    std::vector<int32_t> fid_array;
  };

  static constexpr size_t query_shard_page_length = 10;

  static void InitSingleton();
  static FriendDataManager& instance();
  static bool has_instance() { return instance_ != nullptr; }
  static void DestroySingleton() { instance_.reset(); }
  static void RegisterTypes();

  std::shared_ptr<FriendShardData> getFriendShardData(int32_t friend_user_id) const;
  std::shared_ptr<FriendGameData> getFriendGameData(int32_t friend_user_id) const;
  void getFriends(FriendsCallback callback);
  // Forgets every record (a login, a failed request).
  void Clear();

  using ShardLists = tsl::ordered_map<int32_t, std::vector<std::shared_ptr<FriendShardData>>>;
  using RegionShardMap = tsl::ordered_map<std::string, ShardLists>;
  const RegionShardMap& region_shard_map() const { return region_shard_map_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<FriendGameData>>& friend_data_map() const {
    return friend_data_map_;
  }

 private:
  void buildFriendShard(SuccessCallback callback);
  void queryFriendShard(std::shared_ptr<const std::vector<std::string>> ids, size_t page_no, size_t page_count,
                        SuccessCallback callback);
  void saveFriendShardData(const MsgPackMessage& reply);
  void queryFriendGameData(FriendsCallback callback);
  void _queryFriendGameData(std::shared_ptr<const std::vector<FriendGameDataQuery>> queries, size_t index,
                            FriendsCallback callback);
  void saveFriendGameData(bool is_end, const MsgPackMessage& reply, const FriendsCallback& callback);
  bool Current() const { return instance_.get() == this; }

  static inline std::unique_ptr<FriendDataManager> instance_;
  RegionShardMap region_shard_map_;
  tsl::ordered_map<int32_t, std::shared_ptr<FriendShardData>> friend_shard_map_;
  tsl::ordered_map<int32_t, std::shared_ptr<FriendGameData>> friend_data_map_;
};
