// The sample server's join requests: a player of this server asks to join
// a guild that examines its members, the guild's chat shows the request as
// a banner, and a member accepts or refuses it (or the player takes it
// back). The player hears the answer by a notice with the next chat poll.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "net/http/MsgPackMessage.h"
#include "refdata/constants/GameConstGuild.h"
#include "tools/sample_server/answers/guild/SampleGuilds.h"
#include "tools/sample_server/net/ReplyJson.h"

namespace {

using json = nlohmann::ordered_json;

constexpr int32_t kProtocolDate = 20191216;
constexpr int32_t kRequestType = 1;

// Column `name` of a guild table's first row.
const json& Cell(const json& table, const char* name) {
  const json& columns = table.at("c");
  const auto at = std::find(columns.begin(), columns.end(), name);
  if (at == columns.end()) throw std::runtime_error(std::string("sample guilds: no column ") + name);
  return table.at("r").at(0).at(static_cast<size_t>(at - columns.begin()));
}

json Reply(json sync) {
  json reply;
  reply["sync_data"] = std::move(sync);
  return reply;
}

}  // namespace

void SampleGuilds::PostJoinBanner(int64_t guild, int64_t owner_id, const std::string& owner_name, int64_t slot,
                                  bool accept, const std::string& by) {
  const json data = {{"data_lv1",
                      {{"common_user_info", {{"user_id", owner_id}, {"user_name", owner_name}}},
                       {"data_lv2", {{"slot_id", slot}, {"request_type", kRequestType}, {"accept", accept},
                                     {"ack_user_name", by}}}}}};
  PostBanner(guild, GameConst::Guild::Banner::Type::guild_join_request, owner_id, data, Now());
}

void SampleGuilds::Notify(int64_t user_id, const json& data) {
  members_[user_id].notices.push_back(json::array({++chat_slot_, Now(), kProtocolDate, data.dump(), false}));
}

std::shared_ptr<MsgPackMessage> SampleGuilds::RequestToJoin(json& guild) {
  const int64_t id = Cell(guild.at(""), "guild_id").get<int64_t>();
  for (const JoinRequest& r : join_requests_) {
    if (r.guild == id && r.user_id == player_id_) return ReplyJson::Pack(Reply(json::object()));
  }
  const int64_t slot = ++chat_slot_;
  join_requests_.push_back({id, player_id_, player_name_, slot});
  PostJoinBanner(id, player_id_, player_name_, slot, false, "");
  return ReplyJson::Pack(Reply(json::object()));
}

std::shared_ptr<MsgPackMessage> SampleGuilds::CancelJoin(const MsgPackMessage& request) {
  const int64_t guild = request.getLong("guild_id");
  auto it = std::find_if(join_requests_.begin(), join_requests_.end(),
                         [&](const JoinRequest& r) { return r.guild == guild && r.user_id == player_id_; });
  if (it == join_requests_.end()) return ReplyJson::Refusal(kGuildClosed, "no such request");
  // The banner that answers the request takes it out of the chat.
  PostJoinBanner(guild, player_id_, player_name_, it->slot, true, player_name_);
  join_requests_.erase(it);
  return ReplyJson::Pack(Reply(json::object()));
}

std::shared_ptr<MsgPackMessage> SampleGuilds::AnswerJoin(const MsgPackMessage& request) {
  const std::optional<int64_t> guild_id = GuildOfPlayer();
  if (!guild_id) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  const int64_t target = request.getLong("target_user_id");
  const int64_t slot = request.getLong("slot_id");
  auto it = std::find_if(join_requests_.begin(), join_requests_.end(), [&](const JoinRequest& r) {
    return r.guild == *guild_id && r.user_id == target && r.slot == slot;
  });
  // Answered already (by another member, or taken back).
  if (it == join_requests_.end()) return ReplyJson::Pack(json{{"sync_data", json::object()}, {"is_not_match", true}});
  const JoinRequest asked = *it;
  join_requests_.erase(it);
  json& guild = *FindMutable(*guild_id);
  const bool accept = request.get("accept") != nullptr && request.get("accept")->Get<bool>() != nullptr &&
                      *request.get("accept")->Get<bool>();
  const bool full = Cell(guild.at(""), "member_cur_count") == Cell(guild.at(""), "member_max_count");
  const bool admitted = accept && !full && !GuildOf(asked.user_id);
  if (admitted) {
    // The asking player enters, as their own join would.
    const int64_t me = player_id_;
    const std::string my_name = player_name_;
    SetPlayer(asked.user_id, asked.name);
    Enter(guild);
    SetPlayer(me, my_name);
  }
  PostJoinBanner(*guild_id, asked.user_id, asked.name, asked.slot, admitted, player_name_);
  Notify(asked.user_id, {{"type", "guild"},
                         {"data_lv1", {{"type", "join_ack"},
                                       {"guild_name", Cell(guild.at(""), "name")},
                                       {"data_lv2", {{"type", admitted ? "accept" : "deny"}}}}}});
  return ReplyJson::Pack(Reply(json{{"/guild", guild}}));
}
