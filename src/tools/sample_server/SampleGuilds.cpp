/*
 * Answers the guild calls for a single sample player, against a list of guilds read from a JSON
 * file and then changed in memory. Answer picks the handler by message id, and a handler replies
 * with a refusal or with tables to merge into the client's state, keyed by paths such as "/guild".
 * A table holds its column names under "c" and its rows under "r". Joining and founding set
 * member_of_, leaving clears it, and saving settings or chatting acts on the guild it names. A
 * founding takes its name from the name check before it, so the two calls have to come in that
 * order.
 */
#include "tools/sample_server/SampleGuilds.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/ReplyJson.h"

namespace {

using json = nlohmann::ordered_json;

// The sample player as a member row, with the grade given.
json MeAsMember(int slot, int grade) { return json::array({slot, 7001, "Sample Player", 1, grade, 3, 320, ""}); }

// A missing key and a value that is not a string both give an empty string, so callers cannot tell
// them from a text sent empty.
std::string Text(const MsgPackMessage& request, std::string_view key) {
  const MsgPackValue* value = request.get(key);
  const std::string* text = value != nullptr ? value->Get<std::string>() : nullptr;
  return text != nullptr ? *text : std::string();
}

// True only for a boolean that is present and true; a number or a missing key counts as false.
bool Flag(const MsgPackMessage& request, std::string_view key) {
  const MsgPackValue* value = request.get(key);
  const bool* flag = value != nullptr ? value->Get<bool>() : nullptr;
  return flag != nullptr && *flag;
}

// Works byte by byte. The lambda takes an unsigned char because std::tolower is undefined for
// negative values, which bytes above 127 would be where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Column `name` of a table's first row.
const json& Cell(const json& table, const std::string& name) {
  // The column's position in "c" is also the value's position in the row: for "checked_name" in
  // UserGuild's table that is 1, so r[0][1] is returned. A table without rows throws from at().
  const json& columns = table.at("c");
  const auto at = std::find(columns.begin(), columns.end(), name);
  if (at == columns.end()) throw std::runtime_error("sample guilds: no column " + name);
  return table.at("r").at(0).at(static_cast<size_t>(at - columns.begin()));
}

json Sync(json sync) {
  json reply;
  reply["sync_data"] = std::move(sync);
  return reply;
}

}  // namespace

// Throws when the file cannot be opened, is not valid JSON or lacks either key. With a
// new_guild_id of 500, the first guild founded gets 500 and the next 501.
SampleGuilds::SampleGuilds(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("sample server: cannot read " + file.string());
  const json data = json::parse(in);
  guilds_ = data.at("guilds");
  next_id_ = data.at("new_guild_id").get<int64_t>();
}

// The pointer leads into guilds_ itself, so adding or erasing a guild can invalidate it; don't
// hold it across Establish or Leave.
const json* SampleGuilds::Find(int64_t guild_id) const {
  for (const json& g : guilds_) {
    if (Cell(g.at(""), "guild_id").get<int64_t>() == guild_id) return &g;
  }
  return nullptr;
}

json* SampleGuilds::FindMutable(int64_t guild_id) { return const_cast<json*>(Find(guild_id)); }

// The player's own guild table; an id of 0 says the player is in no guild.
json SampleGuilds::UserGuild(int64_t guild_id) const {
  json table;
  table["c"] = {"guild_id", "checked_name"};
  table["r"] = json::array({json::array({guild_id, checked_name_})});
  return json{{"/user", {{"/guild", {{"", table}}}}}};
}

// An empty search string matches every guild. The rank counts the rows listed, in stored order: if
// the second of three guilds is filtered out, the others get ranks 1 and 2.
json SampleGuilds::Search(const MsgPackMessage& request) const {
  const std::string part = Lower(Text(request, "search_string"));
  const bool joinable = Flag(request, "is_able_to_join");
  json rows = json::array();
  int rank = 0;
  for (const json& g : guilds_) {
    const json& row = g.at("");
    const json& desc = g.at("/desc").at("");
    const int64_t type = Cell(g.at("/setting").at(""), "recruitment_type").get<int64_t>();
    const bool full = Cell(row, "member_cur_count") == Cell(row, "member_max_count");
    if (!part.empty() && Lower(Cell(row, "name").get<std::string>()).find(part) == std::string::npos) continue;
    // Type 3 is the closed guild that Join refuses. A guild that examines its applicants still
    // counts as joinable.
    if (joinable && (type == 3 || full)) continue;
    rows.push_back({++rank, Cell(row, "guild_id"), Cell(row, "point"), Cell(row, "name"), Cell(row, "icon"),
                    Cell(row, "background"), Cell(row, "member_cur_count"), Cell(row, "member_max_count"),
                    Cell(desc, "slogan"), Cell(desc, "cc")});
  }
  json table;
  table["c"] = {"rank", "guild_id", "point", "name", "icon", "background", "member_cur_count", "member_max_count",
                "slogan", "cc"};
  table["r"] = std::move(rows);
  return json{{"data", table}};
}

std::shared_ptr<MsgPackMessage> SampleGuilds::Join(const MsgPackMessage& request) {
  json* guild = FindMutable(request.getLong("guild_id"));
  if (guild == nullptr) return ReplyJson::Refusal(kGuildClosed, "no such guild");
  const int64_t type = Cell(guild->at("/setting").at(""), "recruitment_type").get<int64_t>();
  if (type == 3) return ReplyJson::Refusal(kGuildClosed, "guild closed");
  // A guild that examines takes the request; the player stays outside.
  if (type != 1) return ReplyJson::Pack(Sync(json::object()));
  // Cells are written by position here, 6 being member_cur_count in the column order Establish
  // uses. Guilds from the file need that same order, or another column would be changed.
  json& row = guild->at("").at("r").at(0);
  row.at(6) = row.at(6).get<int64_t>() + 1;
  json& members = guild->at("/member").at("").at("r");
  members.push_back(MeAsMember(static_cast<int>(members.size()) + 1, 4));
  // Set before the reply is built, since UserGuild takes the id from it; the guild is copied into
  // the reply after its count and member list have changed.
  member_of_ = Cell(guild->at(""), "guild_id").get<int64_t>();
  json sync = UserGuild(member_of_);
  sync["/user"]["/guild"]["/cardsupport"] = UserSupport();
  sync["/guild"] = *guild;
  return ReplyJson::Pack(Sync(std::move(sync)));
}

// Names are compared without regard to case, but the name is kept as typed. A refusal leaves the
// previously checked name in place.
std::shared_ptr<MsgPackMessage> SampleGuilds::CheckName(const MsgPackMessage& request) {
  const std::string name = Text(request, "name");
  for (const json& g : guilds_) {
    if (Lower(Cell(g.at(""), "name").get<std::string>()) == Lower(name)) {
      return ReplyJson::Refusal(kNameInUse, "name in use");
    }
  }
  checked_name_ = name;
  return ReplyJson::Pack(Sync(UserGuild(member_of_)));
}

std::shared_ptr<MsgPackMessage> SampleGuilds::Establish(const MsgPackMessage& request) {
  const int64_t id = next_id_++;
  json guild;
  guild[""] = {{"c", {"guild_id", "level", "name", "point", "icon", "background", "member_cur_count", "member_max_count"}},
               {"r", json::array({json::array({id, 1, checked_name_, 0, request.getLong("icon"),
                                               request.getLong("background"), 1, 30})})}};
  guild["/desc"][""] = {{"c", {"cc", "tag", "slogan", "description"}},
                        {"r", json::array({json::array({Text(request, "cc"), "NEW", Text(request, "slogan"),
                                                        Text(request, "description")})})}};
  guild["/setting"][""] = {{"c", {"recruitment_type", "join_min_cp", "next_cc_change_time"}},
                           {"r", json::array({json::array({request.getLong("recruitment_type"),
                                                           request.getLong("min_cp"), 0})})}};
  guild["/member"][""] = {{"c", {"slot_id", "user_id", "name", "player_icon", "grade", "league_ref_id", "point",
                                 "firebase_token"}},
                          {"r", json::array({MeAsMember(1, 1)})}};
  // The list gets a copy, so the reply below can still use the local guild.
  guilds_.push_back(guild);
  member_of_ = id;
  json sync = UserGuild(id);
  sync["/guild"] = guild;
  return ReplyJson::Pack(Sync(std::move(sync)));
}

// Each field is overwritten from the request, so a text the request omits becomes empty. The
// guild's name, level and points stay as they are.
std::shared_ptr<MsgPackMessage> SampleGuilds::Save(const MsgPackMessage& request) {
  json* guild = FindMutable(member_of_);
  if (guild == nullptr) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  json& row = guild->at("").at("r").at(0);
  row.at(4) = request.getLong("icon");
  row.at(5) = request.getLong("background");
  json& desc = guild->at("/desc").at("").at("r").at(0);
  desc.at(0) = Text(request, "cc");
  // Position 1, the tag, is skipped on purpose: the request's texts go to cc (0), slogan (2) and
  // description (3).
  desc.at(2) = Text(request, "slogan");
  desc.at(3) = Text(request, "description");
  json& setting = guild->at("/setting").at("").at("r").at(0);
  setting.at(0) = request.getLong("recruitment_type");
  setting.at(1) = request.getLong("min_cp");
  return ReplyJson::Pack(Sync(json{{"/guild", *guild}}));
}

// The line is not stored, just echoed to the sender as a one-row table; what lasts is the advanced
// slot counter.
std::shared_ptr<MsgPackMessage> SampleGuilds::Chat(int32_t message_id, const MsgPackMessage& request) {
  if (member_of_ == 0) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  json line = {{"type", message_id == MessageID::Guild_Chat_Send ? "chat" : "emoticon"}};
  line["data_lv1"] = {{"type", "normal"},
                      {"common_user_info", {{"user_id", 7001}, {"user_name", "Sample Player"}}},
                      {"msg", Text(request, "data")}};
  if (message_id == MessageID::Guild_Chat_Send_Emoticon) line["data_lv1"]["emoticon_id"] = request.getLong("emoticon_id");
  ++chat_slot_;
  // The time is derived from the slot, so later lines sort later and runs repeat exactly: slot 3
  // gives 1'700'000'003'000. The data column holds the line as JSON text, not as a nested object.
  json table = {{"c", {"slot_id", "event_time", "protocol_date", "data"}},
                {"r", json::array({json::array({chat_slot_, 1'700'000'000'000 + chat_slot_ * 1000, 20191216, line.dump()})})}};
  return ReplyJson::Pack(Sync(json{{"/guild", {{"/chat", {{"", table}}}}}}));
}

void SampleGuilds::Leave() {
  json* guild = FindMutable(member_of_);
  // Cleared after the lookup that needs it, but before the early return, so the player ends up
  // outside even when the guild is not found.
  member_of_ = 0;
  if (guild == nullptr) return;
  json& members = guild->at("/member").at("").at("r");
  for (auto it = members.begin(); it != members.end(); ++it) {
    if (it->at(1) == 7001) {
      // Erasing invalidates the iterator, so the loop has to stop here.
      members.erase(it);
      break;
    }
  }
  json& row = guild->at("").at("r").at(0);
  // Recounted from the rows left, so the count matches the member list.
  row.at(6) = static_cast<int64_t>(members.size());
  // The last member's leaving dissolves the guild.
  if (members.empty()) guilds_.erase(static_cast<size_t>(guild - &guilds_[0]));
}

std::shared_ptr<MsgPackMessage> SampleGuilds::Answer(int32_t message_id, const MsgPackMessage& request) {
  switch (message_id) {
    case MessageID::Guild_Search:
      return ReplyJson::Pack(Search(request));
    case MessageID::Guild_Info_Profile:
    case MessageID::Guild_Info_Statistics: {
      const json* guild = Find(request.getLong("guild_id"));
      if (guild == nullptr) return ReplyJson::Refusal(kGuildClosed, "no such guild");
      if (message_id == MessageID::Guild_Info_Profile) return ReplyJson::Pack(Sync(json{{"/guild", *guild}}));
      // The statistics alone: the guild's other tables came with its profile.
      json statistics = json::object();
      // A guild made by Establish has no statistics table, so its reply carries an empty "/guild"
      // object.
      if (guild->contains("/statistics")) statistics["/statistics"] = guild->at("/statistics");
      return ReplyJson::Pack(Sync(json{{"/guild", statistics}}));
    }
    case MessageID::Guild_Join_Req:
      return Join(request);
    case MessageID::Guild_Leave_Quit:
      Leave();
      // Leave succeeds for a player in no guild too, and the reply is the same.
      return ReplyJson::Pack(Sync(UserGuild(0)));
    case MessageID::Guild_Create_CheckName:
      return CheckName(request);
    case MessageID::Guild_Create_Establish:
      return Establish(request);
    case MessageID::Guild_Set_Desc_N_Setting:
      return Save(request);
    case MessageID::Guild_Chat_Send:
    case MessageID::Guild_Chat_Send_Emoticon:
      return Chat(message_id, request);
    case MessageID::Guild_CardSupport_Request:
      return SupportRequest(request);
    case MessageID::Guild_CardSupport_Response:
      return SupportResponse(request);
    case MessageID::Guild_Chat_PrevRecv:
      // Nothing older than what the player holds.
      return ReplyJson::Pack(Sync(json::object()));
    default:
      // Null marks an id not handled here, as distinct from a refusal, which is a reply; the
      // caller has to check for it.
      return nullptr;
  }
}
