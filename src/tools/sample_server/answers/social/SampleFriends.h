#pragma once
// The sample server's players known by a social-network id
// (data/sample_server/friends.json), and the two friend queries: where
// each social id plays (its game id, region and shard), and the game data
// of the players of one region and shard. Ids the server does not know are
// left out of the answers, as a real server leaves out players who never
// played.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class MsgPackMessage;
struct FriendGameData;
struct FriendShardData;

class SampleFriends {
 public:
  explicit SampleFriends(const std::filesystem::path& file);
  ~SampleFriends();
  // The reply to a friend query; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request) const;

 private:
  std::shared_ptr<MsgPackMessage> Shards(const MsgPackMessage& request) const;
  std::shared_ptr<MsgPackMessage> GameData(const MsgPackMessage& request) const;

  struct Player;
  std::vector<Player> players_;
};
