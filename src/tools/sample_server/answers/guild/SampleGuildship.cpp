// Guild rooms: a member opens a friendly match for the guild, the chat shows
// it as a banner, another member joins it by the host's id or the host takes
// it down. A room's state is its banner's newest row.

#include <exception>
#include <string>

#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/answers/RequestText.h"
#include "refdata/constants/GameConstGuild.h"
#include "tools/sample_server/answers/guild/SampleGuilds.h"
#include "tools/sample_server/net/ReplyJson.h"

namespace {

using json = nlohmann::ordered_json;
namespace BannerType = GameConst::Guild::Banner::Type;
namespace RoomStatus = GameConst::Guild::GuildshipStatus;

// The client's refusals for a room it cannot enter.
constexpr int32_t kNoSuchRoom = 30;
constexpr int32_t kUnderWay = 32;

// Columns of a banner row.
constexpr size_t kBannerId = 3;
constexpr size_t kBannerType = 4;
constexpr size_t kOwner = 6;
constexpr size_t kData = 7;

std::string Text(const MsgPackMessage& request, std::string_view key) { return sample_answers::RequestText(request, key); }

// The data column holds JSON as text, so the result is a parsed copy: changing it leaves the row
// as it was. Text that does not parse throws.
json BannerData(const json& row) { return json::parse(row.at(kData).get<std::string>()); }

// A missing status reads as 0, but a row without data_lv1 or data_lv2 throws, so this is for
// guild-room banners only.
int32_t StatusOf(const json& row) {
  return BannerData(row).at("data_lv1").at("data_lv2").value("status", int32_t{0});
}

// Where a guild room is played: the sample hosts none.
json NoRoomServer(int64_t banner_id) {
  // The match id is derived from the banner id, so banner 12 gives match 6000012.
  return {{"match_id", 6'000'000 + banner_id}, {"server_id", 1}, {"server_addr", "127.0.0.1"}, {"server_port", 0}};
}

}  // namespace

// A host keeps at most one open room in a guild: the earlier one is cancelled before the new
// banner is posted, so the new room is the one GuildRoomOf finds first. The host object must carry
// user_id and goes into the banner whole.
void SampleGuilds::OpenGuildRoom(int64_t guild, const json& host, int32_t hero, int32_t match_type, int32_t map_id,
                                 const std::string& words, int64_t at_ms) {
  const int64_t host_id = host.at("user_id").get<int64_t>();
  // An earlier room already started or cancelled keeps its last status.
  if (const json* earlier = GuildRoomOf(guild, host_id); earlier != nullptr && StatusOf(*earlier) == RoomStatus::create) {
    UpdateGuildRoom(guild, *earlier, RoomStatus::cancel, "", at_ms);
  }
  const json lv2 = {{"user_hero", hero}, {"user_hero_edge", 2},      {"user_hero_skin", 0},
                    {"status", RoomStatus::create}, {"match_type", match_type}, {"map_id", map_id}};
  PostBanner(guild, BannerType::guildship, host_id,
             {{"data_lv1", {{"common_user_info", host}, {"msg", words}, {"data_lv2", lv2}}}}, at_ms);
}

// Walks the guild's banners from the newest back, so the first match carries the room's current
// status. The pointer leads into banners_, so use it before posting another banner.
const json* SampleGuilds::GuildRoomOf(int64_t guild, int64_t host) const {
  const auto log = banners_.find(guild);
  if (log == banners_.end()) return nullptr;
  for (auto row = log->second.rbegin(); row != log->second.rend(); ++row) {
    if (row->at(kBannerType) == BannerType::guildship && row->at(kOwner) == host) return &*row;
  }
  return nullptr;
}

// Posts a changed copy of the banner under the same id and owner, which keeps the hero, map and
// words. All that is needed is read from the row before posting, since the row may lie in the very
// list that grows.
void SampleGuilds::UpdateGuildRoom(int64_t guild, const json& row, int32_t status, const std::string& joiner,
                                   int64_t at_ms) {
  json data = BannerData(row);
  json& lv2 = data.at("data_lv1").at("data_lv2");
  lv2["status"] = status;
  // An empty joiner, as in a cancellation, adds no name.
  if (!joiner.empty()) lv2["join_user_name"] = joiner;
  const int64_t banner_id = row.at(kBannerId).get<int64_t>();
  const int64_t owner = row.at(kOwner).get<int64_t>();
  PostBannerRow(guild, banner_id, BannerType::guildship, owner, data, at_ms);
}

// Chatter events already due are posted ahead of the room, and the poll is read after it, so the
// room is there when the reply is built.
std::shared_ptr<MsgPackMessage> SampleGuilds::CreateGuildRoom(const MsgPackMessage& request) {
  const std::optional<int64_t> guild = GuildOfPlayer();
  if (!guild) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  Chatter();
  const json me = {{"user_id", player_id_}, {"user_name", player_name_}};
  OpenGuildRoom(*guild, me, static_cast<int32_t>(request.getLong("hero_id")),
                static_cast<int32_t>(request.getLong("match_type")), static_cast<int32_t>(request.getLong("map_id")),
                Text(request, "data"), Now());
  const json* room = GuildRoomOf(*guild, player_id_);
  json reply = NoRoomServer(room->at(kBannerId).get<int64_t>());
  // The code is the host's user id as text, which JoinGuildRoom turns back into a number: player
  // 7001 gives "7001".
  reply["match_code"] = std::to_string(player_id_);
  reply["sync_data"] = PollSync(request);
  return ReplyJson::Pack(reply);
}

// Taking down a room already gone or under way, or outside every guild,
// changes nothing.
std::shared_ptr<MsgPackMessage> SampleGuilds::CancelGuildRoom(const MsgPackMessage& request) {
  const std::optional<int64_t> guild = GuildOfPlayer();
  if (!guild) return ReplyJson::Pack({{"sync_data", json::object()}});
  Chatter();
  // Only a room still waiting is cancelled; one under way keeps its start status.
  if (const json* room = GuildRoomOf(*guild, player_id_); room != nullptr && StatusOf(*room) == RoomStatus::create) {
    UpdateGuildRoom(*guild, *room, RoomStatus::cancel, "", Now());
  }
  return ReplyJson::Pack({{"sync_data", PollSync(request)}});
}

// The host is looked up in the caller's own guild only, so a code from another guild finds no
// room.
std::shared_ptr<MsgPackMessage> SampleGuilds::JoinGuildRoom(const MsgPackMessage& request) {
  const std::optional<int64_t> guild = GuildOfPlayer();
  if (!guild) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  Chatter();
  const std::string code = Text(request, "match_code");
  int64_t host = 0;
  try {
    // Text without a leading number and a number too large for 64 bits both throw, and both are
    // answered as a room that does not exist.
    host = std::stoll(code);
  } catch (const std::exception&) {
    return ReplyJson::Refusal(kNoSuchRoom, "no guild room " + code);
  }
  // The player's own code is treated as no room, so a host cannot join their own match.
  const json* room = host != player_id_ ? GuildRoomOf(*guild, host) : nullptr;
  if (room == nullptr) return ReplyJson::Refusal(kNoSuchRoom, "no guild room " + code);
  const int32_t status = StatusOf(*room);
  if (status == RoomStatus::start) return ReplyJson::Refusal(kUnderWay, "the guild room's match is under way");
  if (status != RoomStatus::create) return ReplyJson::Refusal(kNoSuchRoom, "the guild room is gone");
  const json lv2 = BannerData(*room).at("data_lv1").at("data_lv2");
  // The reply takes all it needs from the room before the start status is posted, as posting may
  // move the row the pointer leads to.
  json reply = NoRoomServer(room->at(kBannerId).get<int64_t>());
  reply["match_type"] = lv2.value("match_type", int32_t{0});
  reply["map_id"] = lv2.value("map_id", int32_t{0});
  // The room's banner shows the match under way from the next poll.
  UpdateGuildRoom(*guild, *room, RoomStatus::start, player_name_, Now());
  return ReplyJson::Pack(reply);
}
