/*
 * Answers two lookups over one flat list of players. The constructor fills the list once from a
 * JSON file; Answer copies it, appends the caller's accounts in the same shape and passes the
 * result to Shards or GameData, so neither has to know where a player came from. Shards turns a
 * social id into the game id, region and shard, which are the three values GameData matches on.
 */
#include "tools/sample_server/answers/social/SampleFriends.h"

#include <string>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "social/friends/FriendDataManager.h"
#include "social/friends/FriendRecords.h"
#include "tools/sample_server/store/SampleTables.h"

// The header only declares this type, so its users need neither record's definition. Both halves
// hold the user id and must agree: a caller learns it from `shard` and asks for `game` with it.
struct SampleFriends::Player {
  FriendShardData shard;
  FriendGameData game;
};

namespace {

// The list names its element type itself: `kind` is the variant index of a record reference and
// `record_entry` the slot of R. An empty result is therefore still marked as a list of R.
template <class R>
MsgPackValue RecordList(const std::vector<std::shared_ptr<R>>& records) {
  auto list = std::make_shared<MsgPackArray>();
  list->kind = MsgPackValue::Storage(MsgPackRecordRef{}).index();
  list->record_entry = MsgPackRecordSlot<R>::entry;
  for (const auto& record : records) list->items.push_back(MsgPackValue::Record(record));
  return MsgPackValue(std::move(list));
}

std::shared_ptr<MsgPackMessage> Reply(std::string_view key, MsgPackValue list) {
  auto reply = std::make_shared<MsgPackMessage>();
  reply->put("result", MsgPackValue(int32_t{1}));
  reply->put(key, std::move(list));
  return reply;
}

// The items of the request's list `key` of T (texts or numbers).
template <class T>
std::vector<T> Items(const MsgPackMessage& request, std::string_view key) {
  // A missing key or a value that is no list gives an empty result, and an item of another type is
  // skipped, so an odd request finds fewer players instead of failing.
  std::vector<T> items;
  const MsgPackValue* value = request.get(key);
  const MsgPackArray* list = value != nullptr ? value->AsArray() : nullptr;
  if (list == nullptr) return items;
  for (const MsgPackValue& item : list->items) {
    if (const T* each = item.Get<T>()) items.push_back(*each);
  }
  return items;
}

}  // namespace

SampleFriends::SampleFriends(const std::filesystem::path& file) {
  FriendDataManager::RegisterTypes();
  const nlohmann::ordered_json data = SampleTables::Read(file);
  // A missing field makes at() throw, so an incomplete row ends the construction instead of
  // leaving a player half filled.
  for (const auto& row : data.at("friends")) {
    Player& player = players_.emplace_back();
    player.shard = FriendShardData{row.at("facebook_id").get<std::string>(), row.at("user_id").get<int32_t>(),
                                   row.at("region").get<std::string>(), row.at("shard_id").get<int32_t>(), ""};
    player.game.user_id = player.shard.user_id;
    player.game.castle_level = row.at("castle_level").get<int32_t>();
    player.game.point = row.at("point").get<int32_t>();
    player.game.name = row.at("name").get<std::string>();
    player.game.guild_name = row.at("guild_name").get<std::string>();
    player.game.cc = row.at("cc").get<std::string>();
    player.game.passed_time_from_last_activity = row.at("passed_time_from_last_activity").get<int64_t>();
  }
}

// Defaulted here and not in the header, because destroying the vector needs the complete Player.
SampleFriends::~SampleFriends() = default;

std::shared_ptr<MsgPackMessage> SampleFriends::Answer(int32_t message_id, const MsgPackMessage& request,
                                                      const std::vector<Known>& accounts) const {
  if (message_id != MessageID::Friend_QueryShard && message_id != MessageID::Friend_Query) return nullptr;
  // A copy, since the accounts belong to this one call: the stored list stays as the file gave it
  // and the method can be const.
  std::vector<Player> players = players_;
  for (const Known& known : accounts) {
    Player& player = players.emplace_back();
    // Known holds the id in 64 bits, the records in 32; both halves get the same narrowed value.
    const auto id = static_cast<int32_t>(known.user_id);
    player.shard = FriendShardData{known.social_id, id, kRegion, kShard, known.push_token};
    player.game.user_id = id;
    player.game.castle_level = known.castle_level;
    player.game.point = known.point;
    player.game.name = known.name;
    player.game.guild_name = known.guild_name;
    player.game.cc = "";
    player.game.passed_time_from_last_activity = 0;
  }
  return message_id == MessageID::Friend_QueryShard ? Shards(request, players) : GameData(request, players);
}

std::shared_ptr<MsgPackMessage> SampleFriends::Shards(const MsgPackMessage& request,
                                                      const std::vector<Player>& players) const {
  std::vector<std::shared_ptr<FriendShardData>> found;
  // The answer follows the order of the request. An id asked twice is answered twice, and an id
  // held by both a file player and an account gives two records, the file's first.
  for (const std::string& id : Items<std::string>(request, "friends")) {
    for (const Player& player : players) {
      if (player.shard.facebook_id == id) found.push_back(std::make_shared<FriendShardData>(player.shard));
    }
  }
  return Reply("friend_shard_datas", RecordList(found));
}

std::shared_ptr<MsgPackMessage> SampleFriends::GameData(const MsgPackMessage& request,
                                                        const std::vector<Player>& players) const {
  const MsgPackValue* region_value = request.get("region");
  const std::string* region = region_value != nullptr ? region_value->Get<std::string>() : nullptr;
  const int64_t shard = request.getLong("shard_id");
  std::vector<std::shared_ptr<FriendGameData>> found;
  for (const int32_t id : Items<int32_t>(request, "friends")) {
    for (const Player& player : players) {
      // A request without a readable region matches nobody, as the null test comes before the
      // dereference.
      if (player.game.user_id != id || region == nullptr || player.shard.region != *region ||
          player.shard.shard_id != shard) {
        continue;
      }
      found.push_back(std::make_shared<FriendGameData>(player.game));
    }
  }
  return Reply("friends", RecordList(found));
}
