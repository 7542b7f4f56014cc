#pragma once
// The sample server's players known by a social-network id
// (data/sample_server/friends.json) and the server's own accounts that
// logged in with one, and the two friend queries: where
// each social id plays (its game id, region and shard), and the game data
// of the players of one region and shard. Ids the server does not know are
// left out of the answers, as a real server leaves out players who never
// played.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class MsgPackMessage;
struct FriendGameData;
struct FriendShardData;

class SampleFriends {
 public:
  explicit SampleFriends(const std::filesystem::path& file);
  ~SampleFriends();
  // An account of this server and its social id: found as the sample's
  // players are, on the server's own region and shard.
  struct Known {
    std::string social_id;
    int64_t user_id = 0;
    std::string name;
    int32_t castle_level = 0;
    int32_t point = 0;
    std::string guild_name;
    // The device's push registration token, which the friend's
    // invitations are pushed to.
    std::string push_token;
  };
  static constexpr const char* kRegion = "local";
  static constexpr int32_t kShard = 1;

  // The reply to a friend query; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request,
                                         const std::vector<Known>& accounts = {}) const;

 private:
  struct Player;
  std::shared_ptr<MsgPackMessage> Shards(const MsgPackMessage& request, const std::vector<Player>& players) const;
  std::shared_ptr<MsgPackMessage> GameData(const MsgPackMessage& request, const std::vector<Player>& players) const;

  std::vector<Player> players_;
};
