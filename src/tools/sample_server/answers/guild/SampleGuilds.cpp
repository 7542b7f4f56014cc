/*
 * Keeps the guilds as JSON tables, columns under "c" and rows under "r", in the shape the client
 * receives, and answers the guild messages of one current player. SetPlayer chooses that player,
 * Answer sends a message to its handler, and the handler checks membership, changes the tables and
 * packs the changed ones under "sync_data". Membership is held twice, as a row in the guild's
 * member table and as the guild id in the player's own record, so entering, leaving, founding and
 * banning must change both. State and Restore carry everything to and from a store.
 */
#include "tools/sample_server/answers/guild/SampleGuilds.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/answers/RequestText.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;

// Columns of a member row, and its grades (1 the master ... 4 a member).
constexpr size_t kMemberUserId = 1;
// These positions follow the member columns that Found lists and the row MeAsMember builds: slot
// 0, user 1, name 2, icon 3, grade 4. Moving a column means changing all three.
constexpr size_t kMemberGrade = 4;
constexpr int64_t kGradeMaster = 1;
constexpr int64_t kGradeNormal = 4;


std::string Text(const MsgPackMessage& request, std::string_view key) { return sample_answers::RequestText(request, key); }

// A key that is absent, or whose value holds no bool, counts as false.
bool Flag(const MsgPackMessage& request, std::string_view key) {
  const MsgPackValue* value = request.get(key);
  const bool* flag = value != nullptr ? value->Get<bool>() : nullptr;
  return flag != nullptr && *flag;
}

std::string Lower(std::string text) {
  // The unsigned char keeps bytes above 127 from reaching tolower as negative numbers, for which
  // its behaviour is undefined.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Column `name` of a table's first row.
const json& Cell(const json& table, const std::string& name) {
  // The result refers into `table` itself, so it lasts no longer than that table. A column that is
  // not there throws here, and a table without rows throws at the last line's at(0).
  const json& columns = table.at("c");
  const auto at = std::find(columns.begin(), columns.end(), name);
  if (at == columns.end()) throw std::runtime_error("sample guilds: no column " + name);
  return table.at("r").at(0).at(static_cast<size_t>(at - columns.begin()));
}

// Dates the seeded rows in the constructor. Rows posted later take their time from Now(), which
// asks clock_ first when one is set.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

constexpr int32_t kChatProtocolDate = 20191216;

json ChatTable(json rows) {
  return {{"c", {"slot_id", "event_time", "protocol_date", "data"}}, {"r", std::move(rows)}};
}

// Puts tables under "sync_data", the node these replies carry their changes in.
json Sync(json sync) {
  json reply;
  reply["sync_data"] = std::move(sync);
  return reply;
}

}  // namespace

// An unreadable file throws, and so does one that is not valid JSON or lacks "guilds" or
// "new_guild_id". The chat is optional.
SampleGuilds::SampleGuilds(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("sample server: cannot read " + file.string());
  const json data = json::parse(in);
  guilds_ = data.at("guilds");
  next_id_ = data.at("new_guild_id").get<int64_t>();
  // The seeded card-support requests keep their spacing, the newest asked
  // twenty minutes ago (the file's times are of no particular day).
  for (json& guild : guilds_) {
    if (!guild.contains("/cardsupport")) continue;
    json& rows = guild.at("/cardsupport").at("/request").at("").at("r");
    int64_t newest = 0;
    // The newest time needs a pass of its own, because the next loop overwrites the times it is
    // measured from.
    for (const json& row : rows) newest = std::max(newest, row.at(2).get<int64_t>());
    // With the newest at 1,000,000 and another row at 940,000, the first lands 1,200,000 ms before
    // now and the second 1,260,000 ms, still a minute apart.
    for (json& row : rows) row.at(2) = NowMs() - 20 * 60'000 - (newest - row.at(2).get<int64_t>());
  }
  // The seeded lines were posted a minute apart, the last a minute ago.
  if (!data.contains("chat")) return;
  for (const auto& [guild, lines] : data.at("chat").items()) {
    json& rows = chat_[std::stoll(guild)];
    rows = json::array();
    const auto count = static_cast<int64_t>(lines.size());
    for (int64_t i = 0; i < count; ++i) {
      // Of three lines the first gets slot 1 and a time three minutes ago, the last slot 3 and one
      // minute ago. The line itself is stored as JSON text, as the posted lines are.
      rows.push_back({i + 1, NowMs() - (count - i) * 60'000, kChatProtocolDate, lines.at(static_cast<size_t>(i)).dump()});
    }
  }
}

// Me(), GuildOfPlayer() and the handlers all work on the player named here, so this must be set
// before a request is answered. AnswerJoin switches to the asking player for the length of Enter
// and then switches back.
void SampleGuilds::SetPlayer(int64_t user_id, std::string name) {
  player_id_ = user_id;
  player_name_ = std::move(name);
}

const SampleGuilds::Membership& SampleGuilds::Me() const {
  // A player without a record reads as this shared empty one, so a const method can ask about them
  // without adding an entry to members_.
  static const Membership kNone;
  auto it = members_.find(player_id_);
  return it != members_.end() ? it->second : kNone;
}

std::optional<int64_t> SampleGuilds::GuildOf(int64_t user_id) const {
  auto it = members_.find(user_id);
  // Three cases count as having no guild: no record, a guild id of 0, and an id that no longer
  // matches a guild in the list.
  if (it == members_.end() || it->second.guild == 0 || Find(it->second.guild) == nullptr) return std::nullopt;
  return it->second.guild;
}

std::string SampleGuilds::GuildNameOf(int64_t user_id) const {
  const std::optional<int64_t> guild = GuildOf(user_id);
  // GuildOf returns only ids that Find has just matched, so the pointer is not null here. A player
  // outside every guild gets an empty name.
  return guild ? Cell(Find(*guild)->at(""), "name").get<std::string>() : std::string();
}

// The player as a member row, with the grade given.
json SampleGuilds::MeAsMember(int slot, int grade) const {
  // The values stand in the order of the member columns, so `grade` lands at kMemberGrade. Icon,
  // league and points are the same for every player who enters or founds a guild.
  return json::array({slot, player_id_, player_name_, 1, grade, 3, 320, ""});
}

json SampleGuilds::MembershipState(const Membership& m) {
  // JSON object keys are text, so the numeric keys of both maps are written as strings here and
  // turned back into numbers by ReadMembership. The names below must stay the same in both
  // methods.
  json given = json::object();
  for (const auto& [slot, count] : m.support_given_by_slot) given[std::to_string(slot)] = count;
  json received = json::object();
  for (const auto& [card, count] : m.received) received[std::to_string(card)] = count;
  return {{"member_of", m.guild},
          {"checked_name", m.checked_name},
          {"support_given_today", m.support_given_today},
          {"support_next_request_ms", m.support_next_request_ms},
          {"support_given_by_slot", given},
          {"received", received},
          {"notices", m.notices}};
}

SampleGuilds::Membership SampleGuilds::ReadMembership(const json& state) {
  Membership m;
  m.guild = state.at("member_of").get<int64_t>();
  m.checked_name = state.at("checked_name").get<std::string>();
  m.support_given_today = state.at("support_given_today").get<int64_t>();
  m.support_next_request_ms = state.at("support_next_request_ms").get<int64_t>();
  for (const auto& [slot, count] : state.at("support_given_by_slot").items()) {
    m.support_given_by_slot[std::stoll(slot)] = count.get<int64_t>();
  }
  // The value needs a name of its own: items() only refers to the object it walks, and a temporary
  // made inside the loop's header would be gone before the first step. A state without "received"
  // gives an empty map.
  const json received = state.value("received", json::object());
  for (const auto& [card, count] : received.items()) {
    m.received[static_cast<int32_t>(std::stol(card))] = count.get<int64_t>();
  }
  m.notices = state.value("notices", json::array());
  // The notices are stored as bare rows, so their columns are put beside them to form a table that
  // can be checked.
  SampleTables::Checked(json{{"c", {"slot_id", "event_time", "protocol_date", "data", "notified"}}, {"r", m.notices}},
                        "a player's guild notices");
  return m;
}

// The start time of the chatter is not stored, only the number of events posted. Restore sets the
// start to 0 and Chatter works it out again from that number.
json SampleGuilds::State() const {
  json chat = json::object();
  for (const auto& [guild, rows] : chat_) chat[std::to_string(guild)] = rows;
  json banners = json::object();
  for (const auto& [guild, rows] : banners_) banners[std::to_string(guild)] = rows;
  json players = json::object();
  for (const auto& [id, membership] : members_) players[std::to_string(id)] = MembershipState(membership);
  json joins = json::array();
  for (const JoinRequest& r : join_requests_) joins.push_back(json::array({r.guild, r.user_id, r.name, r.slot}));
  return {{"guilds", guilds_},
          {"next_id", next_id_},
          {"players", players},
          {"chat_slot", chat_slot_},
          {"chat", chat},
          {"banners", banners},
          {"banner_id", banner_id_},
          {"chatter_posted", chatter_posted_},
          {"support_sequence", support_sequence_},
          {"join_requests", joins}};
}

// Everything is read and checked into local values first, and the members are assigned only at the
// end. A state that fails on the way throws and leaves the guilds in use as they were.
void SampleGuilds::Restore(const json& state) {
  const json& guilds = state.at("guilds");
  if (!guilds.is_array()) throw std::runtime_error("sample server: the guilds are not a list");
  for (const json& guild : guilds) {
    SampleTables::Checked(guild.at(""), "a guild");
    SampleTables::Checked(guild.at("/member").at(""), "a guild's members");
    // Cell reads the first row only, and the edits go to row 0, so a guild must be exactly one
    // row.
    if (guild.at("").at("r").size() != 1) throw std::runtime_error("sample server: a guild is not one row");
  }
  std::map<int64_t, json> chat;
  for (const auto& [guild, rows] : state.at("chat").items()) {
    SampleTables::Checked(json{{"c", {"slot_id", "event_time", "protocol_date", "data"}}, {"r", rows}}, "a guild's chat");
    chat[std::stoll(guild)] = rows;
  }
  std::map<int64_t, json> banners;
  // A state without banners gives an empty object. As in ReadMembership, the named copy must
  // outlive the loop over its items().
  const json stored_banners = state.value("banners", json::object());
  for (const auto& [guild, rows] : stored_banners.items()) {
    SampleTables::Checked(json{{"c", {"slot_id", "event_time", "protocol_date", "banner_id", "banner_type",
                                      "banner_status", "owner_user_id", "data"}},
                               {"r", rows}},
                          "a guild's banners");
    banners[std::stoll(guild)] = rows;
  }
  std::map<int64_t, Membership> members;
  if (state.contains("players")) {
    for (const auto& [id, membership] : state.at("players").items()) members[std::stoll(id)] = ReadMembership(membership);
  } else {
    // A store of one player kept the sample player's membership at the top.
    members[7001] = ReadMembership(state);
  }
  std::vector<JoinRequest> joins;
  const json stored_joins = state.value("join_requests", json::array());
  SampleTables::Checked(json{{"c", {"guild", "user_id", "name", "slot"}}, {"r", stored_joins}}, "the join requests");
  for (const json& r : stored_joins) {
    joins.push_back({r.at(0).get<int64_t>(), r.at(1).get<int64_t>(), r.at(2).get<std::string>(), r.at(3).get<int64_t>()});
  }
  const int64_t banner_id = state.value("banner_id", int64_t{0});
  const int64_t chatter_posted = state.value("chatter_posted", int64_t{0});
  const int64_t next_id = state.at("next_id").get<int64_t>();
  const int64_t chat_slot = state.at("chat_slot").get<int64_t>();
  const int64_t sequence = state.at("support_sequence").get<int64_t>();
  guilds_ = guilds;
  next_id_ = next_id;
  members_ = std::move(members);
  chat_slot_ = chat_slot;
  chat_ = std::move(chat);
  banners_ = std::move(banners);
  banner_id_ = banner_id;
  chatter_posted_ = chatter_posted;
  // A start of 0 makes the next Chatter count back from its own time. With 12 events posted and an
  // interval of 10,000 ms the start becomes now minus 120,000, so nothing is due at once and the
  // thirteenth event comes a full interval later.
  chatter_start_ms_ = 0;
  support_sequence_ = sequence;
  join_requests_ = std::move(joins);
}

// Looks through the list from the front and gives a pointer into it, or null. Adding or erasing a
// guild can move the others, so the pointer must not be kept across Found, Leave or Restore.
const json* SampleGuilds::Find(int64_t guild_id) const {
  for (const json& g : guilds_) {
    if (Cell(g.at(""), "guild_id").get<int64_t>() == guild_id) return &g;
  }
  return nullptr;
}

// This method is not const, so guilds_ can be changed here and casting the const away is well
// defined. It lets one search serve both uses.
json* SampleGuilds::FindMutable(int64_t guild_id) { return const_cast<json*>(Find(guild_id)); }

// Null for a player outside every guild. Otherwise it is the inner "/guild" node alone, without
// the "/user" around it.
json SampleGuilds::LoginSync() const {
  const std::optional<int64_t> guild = GuildOfPlayer();
  if (!guild) return nullptr;
  json sync = UserGuild(*guild);
  return sync["/user"]["/guild"];
}

// The current player's own record of their guild, as one row. An id of 0 is how the client is told
// that the player is in none, as after leaving.
json SampleGuilds::UserGuild(int64_t guild_id) const {
  json table;
  table["c"] = {"guild_id", "checked_name"};
  table["r"] = json::array({json::array({guild_id, Me().checked_name})});
  return json{{"/user", {{"/guild", {{"", table}}}}}};
}

json SampleGuilds::Search(const MsgPackMessage& request) const {
  // Both this text and the guild's name are lowered before they are compared, so "owl" finds
  // "Owls". An empty text leaves out no guild by name.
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
    // Type 3 is the closed guild that Join refuses. The filter works only when the client asks for
    // guilds it is able to join.
    if (joinable && (type == 3 || full)) continue;
    // The rank counts the rows listed, not the guilds passed over: if the first and third guilds
    // match, they get ranks 1 and 2. The order is that of guilds_, not of the points.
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
  // A player is a member of one guild at most, listed once.
  if (GuildOfPlayer()) return ReplyJson::Refusal(kGuildClosed, "already in a guild");
  json* guild = FindMutable(request.getLong("guild_id"));
  if (guild == nullptr) return ReplyJson::Refusal(kGuildClosed, "no such guild");
  // The recruitment type decides the outcome: 1 lets the player in at once, 3 turns them away, and
  // another value leaves a request for a member to answer.
  const int64_t type = Cell(guild->at("/setting").at(""), "recruitment_type").get<int64_t>();
  if (type == 3) return ReplyJson::Refusal(kGuildClosed, "guild closed");
  // A guild that examines takes the request; the player stays outside.
  if (type != 1) return RequestToJoin(*guild);
  return ReplyJson::Pack(Sync(Enter(*guild)));
}

// Returns the reason for a refusal, or nothing when the player is in. `sync` is written only on
// success. The recruitment type is not asked here, unlike in Join.
std::optional<std::string> SampleGuilds::Admit(int64_t guild_id, json& sync) {
  json* guild = FindMutable(guild_id);
  if (guild == nullptr) return "no such guild";
  if (GuildOfPlayer()) return "already in a guild";
  if (Cell(guild->at(""), "member_cur_count") == Cell(guild->at(""), "member_max_count")) return "guild full";
  sync = Enter(*guild);
  return std::nullopt;
}

// Brings the current player into `guild`, changing it in place. It makes no checks of its own:
// callers must first make sure that the player is in no guild.
json SampleGuilds::Enter(json& guild) {
  json& row = guild.at("").at("r").at(0);
  // Position 6 is member_cur_count in the columns that Found lists.
  row.at(6) = row.at(6).get<int64_t>() + 1;
  json& members = guild.at("/member").at("").at("r");
  members.push_back(MeAsMember(static_cast<int>(members.size()) + 1, 4));
  // The record must change before the lines below, since both the chat line and the sync take the
  // guild's id from it.
  Me().guild = Cell(guild.at(""), "guild_id").get<int64_t>();
  // The guild's chat tells its members who came in.
  PostLine(Me().guild,
           {{"type", "notify"},
            {"data_lv1", {{"type", "join_guild"},
                          {"common_user_info", {{"user_id", player_id_}, {"user_name", player_name_}, {"user_grade", 4}}}}}},
           Now());
  // Built after the changes, so the copy of the guild sent to the client already has the new count
  // and member row.
  json sync = UserGuild(Me().guild);
  sync["/user"]["/guild"]["/cardsupport"] = UserSupport();
  sync["/guild"] = guild;
  return sync;
}

std::shared_ptr<MsgPackMessage> SampleGuilds::CheckName(const MsgPackMessage& request) {
  const std::string name = Text(request, "name");
  for (const json& g : guilds_) {
    // Case does not set names apart: "OWLS" is refused while "Owls" exists.
    if (Lower(Cell(g.at(""), "name").get<std::string>()) == Lower(name)) {
      return ReplyJson::Refusal(kNameInUse, "name in use");
    }
  }
  // The name waits in the player's record until Found takes it from there. Found does not read a
  // name from its own request.
  Me().checked_name = name;
  return ReplyJson::Pack(Sync(UserGuild(Me().guild)));
}

std::shared_ptr<MsgPackMessage> SampleGuilds::Found(const MsgPackMessage& request, int64_t price, json& game_table) {
  // A founder leaves no guild behind it: founding again and again would
  // add guilds without end, each listing the founder.
  if (GuildOfPlayer()) return ReplyJson::Refusal(kGuildClosed, "already in a guild");
  // A reference into the caller's table, so the payment below changes the wallet itself. Both
  // refusals come before it and leave everything as it was.
  json& gold = game_table.at("r").at(0).at(SampleTables::Col(game_table, "gold"));
  const int64_t held = SampleTables::Whole(gold);
  // Holding exactly the price is enough: 500 gold against a price of 500 leaves "0".
  if (held < price) return ReplyJson::Refusal(kNotEnoughGold, "not enough gold");
  // The wallet keeps the gold as text, as the login gives it.
  gold = std::to_string(held - price);
  // The counter is part of the stored state, so an id once given is not given again after a
  // restart, even if its guild has been dissolved.
  const int64_t id = next_id_++;
  json guild;
  // Other methods reach into this row by position: Save writes the icon at 4 and the background at
  // 5, and Enter, Ban and Leave write the member count at 6. A column may be added at the end but
  // not between these.
  guild[""] = {{"c", {"guild_id", "level", "name", "point", "icon", "background", "member_cur_count", "member_max_count"}},
               {"r", json::array({json::array({id, 1, Me().checked_name, 0, request.getLong("icon"),
                                               request.getLong("background"), 1, 30})})}};
  guild["/desc"][""] = {{"c", {"cc", "tag", "slogan", "description"}},
                        {"r", json::array({json::array({Text(request, "cc"), "NEW", Text(request, "slogan"),
                                                        Text(request, "description")})})}};
  guild["/setting"][""] = {{"c", {"recruitment_type", "join_min_cp", "next_cc_change_time"}},
                           {"r", json::array({json::array({request.getLong("recruitment_type"),
                                                           request.getLong("min_cp"), 0})})}};
  // The founder takes slot 1 with grade 1, the master's, which agrees with the count of 1 in the
  // guild's row.
  guild["/member"][""] = {{"c", {"slot_id", "user_id", "name", "player_icon", "grade", "league_ref_id", "point",
                                 "firebase_token"}},
                          {"r", json::array({MeAsMember(1, 1)})}};
  // The list gets a copy, and the local guild then fills the reply. Adding to the list may move
  // the guilds in it, so earlier pointers from Find no longer hold.
  guilds_.push_back(guild);
  Me().guild = id;
  json sync = UserGuild(id);
  sync["/user"]["/game"][""] = game_table;
  sync["/guild"] = guild;
  return ReplyJson::Pack(Sync(std::move(sync)));
}

// Overwrites the guild's look, description and entry terms by column position. The name, the tag
// at 1 of the description and the next_cc_change_time at 2 of the setting are left as they are.
std::shared_ptr<MsgPackMessage> SampleGuilds::Save(const MsgPackMessage& request) {
  json* guild = FindMutable(Me().guild);
  if (guild == nullptr) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  json& row = guild->at("").at("r").at(0);
  row.at(4) = request.getLong("icon");
  row.at(5) = request.getLong("background");
  json& desc = guild->at("/desc").at("").at("r").at(0);
  desc.at(0) = Text(request, "cc");
  desc.at(2) = Text(request, "slogan");
  desc.at(3) = Text(request, "description");
  json& setting = guild->at("/setting").at("").at("r").at(0);
  setting.at(0) = request.getLong("recruitment_type");
  setting.at(1) = request.getLong("min_cp");
  return ReplyJson::Pack(Sync(json{{"/guild", *guild}}));
}

std::shared_ptr<MsgPackMessage> SampleGuilds::Chat(int32_t message_id, const MsgPackMessage& request) {
  if (!GuildOfPlayer()) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  // Events that are due are posted first, so they get lower slots than the player's line and stand
  // before it in the chat.
  Chatter();
  json line = {{"type", message_id == MessageID::Guild_Chat_Send ? "chat" : "emoticon"}};
  line["data_lv1"] = {{"type", "normal"},
                      {"common_user_info", {{"user_id", player_id_}, {"user_name", player_name_}}},
                      {"msg", Text(request, "data")}};
  if (message_id == MessageID::Guild_Chat_Send_Emoticon) line["data_lv1"]["emoticon_id"] = request.getLong("emoticon_id");
  // The new slot is above those given before, and the cursor a client sends back as slot_id is
  // compared with it.
  ++chat_slot_;
  json& rows = chat_[Me().guild];
  if (!rows.is_array()) rows = json::array();
  rows.push_back(json::array({chat_slot_, Now(), kChatProtocolDate, line.dump()}));
  // The reply holds all rows after the client's cursor, so lines of others that it has not seen
  // yet come along with its own.
  return ReplyJson::Pack(Sync(json{{"/guild", {{"/chat", {{"", ChatAfter(request)}}}}}}));
}

json SampleGuilds::ChatAfter(const MsgPackMessage& request) const {
  const int64_t cursor = request.getLong("slot_id");
  json rows = json::array();
  if (auto log = chat_.find(Me().guild); log != chat_.end() && GuildOfPlayer()) {
    for (const json& row : log->second) {
      // Strictly greater, so the row the client already has is not sent again: a cursor of 12
      // brings slot 13 and later.
      if (row.at(0).get<int64_t>() > cursor) rows.push_back(row);
    }
  }
  return ChatTable(std::move(rows));
}

// Searches only the current player's guild. Null means either that the player has no guild or that
// the user is not in it, which is why UpdateRole and Ban test the player's own row first. Adding
// or erasing a member makes the pointer stale.
json* SampleGuilds::MemberRow(int64_t user_id) {
  json* guild = FindMutable(Me().guild);
  if (guild == nullptr) return nullptr;
  for (json& row : guild->at("/member").at("").at("r")) {
    if (row.at(kMemberUserId).get<int64_t>() == user_id) return &row;
  }
  return nullptr;
}

std::shared_ptr<MsgPackMessage> SampleGuilds::UpdateRole(const MsgPackMessage& request) {
  json* me = MemberRow(player_id_);
  json* target = MemberRow(request.getLong("target_user_id"));
  if (me == nullptr) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  // Both pointers come from the same member list, so equal pointers mean that the player named
  // themselves.
  if (target == nullptr || target == me) return ReplyJson::Refusal(kGuildClosed, "no such member");
  // The roles' authorities are the client's to offer: the sample player's
  // own grade is what the client's screens make it.
  const int64_t grade = target->at(kMemberGrade).get<int64_t>();
  const bool promote = Flag(request, "data");
  // A lower number is a higher rank, so promotion subtracts: 3 becomes 2, while demoting a 4 would
  // give 5 and is refused below. Both limits are tested before a row is written, so a refusal
  // changes no grade.
  const int64_t next = promote ? grade - 1 : grade + 1;
  if (next < kGradeMaster) return ReplyJson::Refusal(kGuildClosed, "the member leads the guild");
  if (next > kGradeNormal) return ReplyJson::Refusal(kGuildClosed, "the member has the lowest rank");
  // The lead handed over: the master steps down to vice.
  if (next == kGradeMaster && me->at(kMemberGrade).get<int64_t>() == kGradeMaster) me->at(kMemberGrade) = kGradeMaster + 1;
  target->at(kMemberGrade) = next;
  return ReplyJson::Pack(Sync(json{{"/guild", *FindMutable(Me().guild)}}));
}

std::shared_ptr<MsgPackMessage> SampleGuilds::Ban(const MsgPackMessage& request) {
  json* me = MemberRow(player_id_);
  const int64_t target_id = request.getLong("target_user_id");
  json* target = MemberRow(target_id);
  if (me == nullptr) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  if (target == nullptr || target == me) return ReplyJson::Refusal(kGuildClosed, "no such member");
  json& guild = *FindMutable(Me().guild);
  json& members = guild.at("/member").at("").at("r");
  for (auto it = members.begin(); it != members.end(); ++it) {
    if (it->at(kMemberUserId).get<int64_t>() == target_id) {
      // Erasing shifts the later rows and ends the use of `it`, so the loop must stop here. `me`
      // and `target` may now point at other rows and are not read again.
      members.erase(it);
      break;
    }
  }
  // The count is taken from the list itself, so it agrees with the rows that are left.
  guild.at("").at("r").at(0).at(6) = static_cast<int64_t>(members.size());
  // A banned player of this server is out of the guild too.
  if (auto banned = members_.find(target_id); banned != members_.end() && banned->second.guild == Me().guild) {
    banned->second.guild = 0;
    // The notice waits in the banned player's record and reaches them with their next chat poll.
    Notify(target_id, {{"type", "guild"},
                       {"data_lv1", {{"type", "leave"}, {"guild_name", Cell(guild.at(""), "name")}}}});
  }
  return ReplyJson::Pack(Sync(json{{"/guild", guild}}));
}

void SampleGuilds::Leave() {
  // The guild must be looked up before the next line clears the id it is found by. Without a
  // guild, leaving does nothing more.
  json* guild = FindMutable(Me().guild);
  Me().guild = 0;
  if (guild == nullptr) return;
  json& members = guild->at("/member").at("").at("r");
  for (auto it = members.begin(); it != members.end(); ++it) {
    if (it->at(kMemberUserId) == player_id_) {
      members.erase(it);
      break;
    }
  }
  json& row = guild->at("").at("r").at(0);
  row.at(6) = static_cast<int64_t>(members.size());
  // The last member's leaving dissolves the guild.
  if (members.empty()) guilds_.erase(static_cast<size_t>(guild - &guilds_[0]));
}

// Sends each message to its handler and returns null for an id that is not listed here, which is
// different from a refusal: that one is a packed reply.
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
      if (guild->contains("/statistics")) statistics["/statistics"] = guild->at("/statistics");
      return ReplyJson::Pack(Sync(json{{"/guild", statistics}}));
    }
    case MessageID::Guild_Join_Req:
      return Join(request);
    case MessageID::Guild_Join_Req_Cancle:
      return CancelJoin(request);
    case MessageID::Guild_Join_Ack:
      return AnswerJoin(request);
    case MessageID::Guild_Leave_Quit:
      Leave();
      // This answer is the same whether or not the player was in a guild, so leaving twice does no
      // harm.
      return ReplyJson::Pack(Sync(UserGuild(0)));
    case MessageID::Guild_Create_CheckName:
      return CheckName(request);
    case MessageID::Guild_Set_Desc_N_Setting:
      return Save(request);
    case MessageID::Guild_Chat_Send:
    case MessageID::Guild_Chat_Send_Emoticon:
      return Chat(message_id, request);
    case MessageID::Guild_CardSupport_Request:
      return SupportRequest(request);
    case MessageID::Guild_CardSupport_Response:
      return SupportResponse(request);
    case MessageID::Guild_Member_UpdateRole:
      return UpdateRole(request);
    case MessageID::Guild_Leave_Ban:
      return Ban(request);
    case MessageID::Guild_Invite_Req:
      // The invitation goes to the other player's mailbox: nothing of the
      // inviting player's changes.
      if (!GuildOfPlayer()) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
      return ReplyJson::Pack(Sync(json::object()));
    case MessageID::Guild_Chat_Recv:
      // Nothing since the cursor (a player outside every guild has nothing)
      // syncs nothing.
      return ReplyJson::Pack(Sync(PollSync(request)));
    case MessageID::Guild_Info_Base: {
      // The player's guild whole, whichever of its nodes the client asks
      // for; outside every guild, the player's record of none.
      const std::optional<int64_t> guild = GuildOfPlayer();
      json sync = UserGuild(guild.value_or(0));
      // The id comes from GuildOfPlayer, which has already found the guild, so Find does not
      // return null here.
      if (guild) sync["/guild"] = *Find(*guild);
      return ReplyJson::Pack(Sync(std::move(sync)));
    }
    case MessageID::Guild_Guildship_CreateRoom:
      return CreateGuildRoom(request);
    case MessageID::Guild_Guildship_JoinRoom:
      return JoinGuildRoom(request);
    case MessageID::Guild_Guildship_CancelRoom:
      return CancelGuildRoom(request);
    case MessageID::Guild_Chat_PrevRecv:
      // Nothing older than what the player holds.
      return ReplyJson::Pack(Sync(json::object()));
    default:
      return nullptr;
  }
}
