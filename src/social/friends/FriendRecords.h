#pragma once
// The game server's records of the player's Facebook friends who play:
// where each friend's account lives, and the friend's game record. Names
// and guild names are the friends' own, kept as they came; the push token
// is carried and never logged.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "social/signin/FacebookFriend.h"

struct FriendShardData {
  std::string facebook_id;
  int32_t user_id = 0;
  std::string region;
  int32_t shard_id = 0;
  std::string firebase_token;

  static constexpr std::string_view msgpack_name = "FriendShardData";
  static void MsgPackFields(auto& f) {
    f("facebook_id", &FriendShardData::facebook_id);
    f("user_id", &FriendShardData::user_id);
    f("region", &FriendShardData::region);
    f("shard_id", &FriendShardData::shard_id);
    f("firebase_token", &FriendShardData::firebase_token);
  }
};

struct FriendGameData {
  static constexpr int64_t kOnlineMillis = 600'000;

  int32_t user_id = 0;
  int32_t castle_level = 0;
  int32_t point = 0;
  std::string name;
  std::string guild_name;
  std::string cc;
  int64_t passed_time_from_last_activity = 0;

  // ---- filled on the client ----
  std::shared_ptr<FriendShardData> shard_data;
  std::shared_ptr<FacebookFriend> fb_data;
  int32_t rank_in_ui = 0;

  static constexpr std::string_view msgpack_name = "FriendGameData";
  static void MsgPackFields(auto& f) {
    f("user_id", &FriendGameData::user_id);
    f("castle_level", &FriendGameData::castle_level);
    f("point", &FriendGameData::point);
    f("name", &FriendGameData::name);
    f("guild_name", &FriendGameData::guild_name);
    f("cc", &FriendGameData::cc);
    f("passed_time_from_last_activity", &FriendGameData::passed_time_from_last_activity);
  }

  // Active within the last 10 minutes.
  bool is_online() const {
    return passed_time_from_last_activity >= 0 && passed_time_from_last_activity <= kOnlineMillis;
  }
};
