/*
 * Answers match-history and replay requests from a fixed table of matches, told from the asking
 * user's side. RowOf turns a table entry into a list row, with its players built by Members, and
 * EntryOf gives the same row as an object keyed by column. Replays start from the same Members
 * list, so the names and teams agree with the history; ReplayBytes then adds made-up statistics
 * and, for a playable match, the inputs of a stored log. The table, Columns and the member cells
 * are tied by position, so their order must change together.
 */
#include "tools/sample_server/answers/matches/SampleBattleLog.h"

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/msgpack/MsgPackReader.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLog_Player.h"
#include "net/Base64.h"
#include "net/ClientCodeVersion.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"

namespace {

using json = nlohmann::ordered_json;

constexpr int64_t kDay = 1798675200000LL;  // the sample day, UTC midnight
// Opponents are numbered from here by the last two digits of the match id, so match 9004 is
// against 7104. The extra players of a six-player match take 7120 to 7123.
constexpr int32_t kOpponentBase = 7100;

// The elapsed value is in seconds; ReplayBytes multiplies it by 10 for frames, so 245 becomes
// 2450.
struct Row {
  int32_t type;
  int32_t result;
  int32_t elapsed;
  int32_t map;
};
// In match-id order from kFirstMatch.
constexpr Row kRows[] = {{1, 1, 245, 1},  {12, 2, 430, 2}, {8, 2, 100, 3},  {2, -1, 184, 1}, {1, 2, 366, 2},
                         {4, 1, 205, 3},  {3, 1, 120, 1},  {1, 1, 150, 404}, {1, 2, 199, 2}};

// Card 1 is put in at level 1, every other card at level 7.
json Deck(std::initializer_list<int32_t> ids) {
  json deck = json::array();
  for (int32_t id : ids) deck.push_back({{"ref_id", id}, {"level", id == 1 ? 1 : 7}});
  return deck;
}

// Gives the defaults of a member cell; Members then overwrites the streak, rank, points and guild
// where a match differs.
json Member(int32_t user_id, const std::string& name, int32_t team, int32_t role, int32_t hero) {
  return {{"user_id", user_id}, {"user_name", name}, {"team_type", team}, {"role_type", role},
          {"hero", hero},       {"hero_edge", 2},    {"hero_level", 5},   {"castle_level", 8},
          {"point", 1520},      {"point_delta", 0},  {"rank", 0},         {"streak", 0},
          {"player_icon", 1},   {"guild_background", 0}, {"guild_icon", 0}, {"guild_name", ""},
          {"card_deck", Deck({1, 100, 101, 102, 104})}};
}

// The members of one match seen from `user`.
std::vector<json> Members(int64_t match, const Row& row, int32_t user) {
  std::vector<json> out;
  json me = Member(user, "Sample Player", 0, 0, 1000);
  me["guild_name"] = "Night Owls";
  me["guild_background"] = 1;
  me["guild_icon"] = 1;
  json them = Member(kOpponentBase + static_cast<int32_t>(match % 100), "Dax", 1, 0, 1002);
  // Keyed by match id, not by table index, so moving rows in kRows also means checking these
  // cases.
  switch (match) {
    case 9001:
      me["streak"] = 3;
      me["point_delta"] = 12;
      // A game master whose profile is not shown.
      them["user_id"] = 0;
      them["user_name"] = "GM Rowan";
      break;
    case 9004:
      break;
    case 9005:
      me["point_delta"] = -8;
      them["rank"] = 3;
      them["user_name"] = "Cleo";
      break;
    default:
      // Any result but 1 costs points here: both 2 and -1 give -7.
      me["point_delta"] = row.result == 1 ? 9 : -7;
      break;
  }
  out.push_back(me);
  // A match of type 8 is played alone, so the opponent is dropped.
  if (row.type == 8) return out;
  out.push_back(them);
  // Four more players make three a side: Bram and Edda join team 0, Finn and Gale team 1. Six is
  // also the number of member columns in a row.
  if (row.type == 12) {
    const char* names[] = {"Bram", "Edda", "Finn", "Gale"};
    for (int i = 0; i < 4; ++i) {
      json m = Member(kOpponentBase + 20 + i, names[i], i < 2 ? 0 : 1, 1, 1001 + i % 3);
      out.push_back(m);
    }
  }
  return out;
}

// A key given twice keeps its last value.
IntMap Map(std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
  IntMap m;
  for (const auto& [k, v] : pairs) m[k] = v;
  return m;
}

// The salt, 0 to 2 from the member's position, varies the statistics so that the players of a
// match differ while each request gives the same numbers.
MatchLog_Player Player(int32_t client_id, const std::string& name, int32_t team, int32_t role, int salt) {
  MatchLog_Player p;
  p.client_id = client_id;
  BattleUserData user;
  user.team_type = team;
  user.role_type = role;
  user.castle_level = 8;
  user.name = name;
  p.user_data = user;
  MatchLog_Summery& s = p.summery;
  s.tier = 3;
  for (int32_t id : {100, 101, 30, 600, 102}) {
    // The first value is (100 * id) % 700: card 101 gives 10100 % 700 = 300, while cards 100 and
    // 30 both give 200.
    s.unit_unlock.push_back(MatchLog_UnlockCard::Create(100 * id % 700, id, 0, 0, BattleCardItem(id, 7, 0)));
  }
  s.unit_build_count = Map({{100, 7 + salt}, {101, 4}, {600, 3}, {102, 2 + salt}, {90001, salt % 2}, {90003, 1},
                            {90005, salt}, {99999, 1 + salt}, {100000, 2 - salt % 2}});
  s.building_construct_count = Map({{3, 2}, {5, 1}, {30, 2 + salt}, {10, 1}});
  s.mana_gain = 820.6f + 40.0f * static_cast<float>(salt);
  s.mana_gain_type = Map({{1, 40}});
  s.mana_gain_timeline = Map({{0, 90}, {1, 150 + 10 * salt}, {2, 180}, {3, 200 - 15 * salt}, {4, 210}, {5, 160}});
  s.mana_spent = 760.2f + 25.0f * static_cast<float>(salt);
  s.mana_spent_timeline = Map({{0, 60}, {1, 140}, {2, 170 + 20 * salt}, {3, 190}, {4, 120}, {6, 80}});
  s.mana_spent_type = Map({{1, 400 + 30 * salt}, {2, 150}, {3, 120 - 20 * salt}, {4, 90}, {6, salt * 10}});
  s.tier2_upgrade_frame = 900 + 60 * salt;
  // The player with salt 1 has 0 here, the others frame 2100.
  s.tier3_upgrade_frame = salt == 1 ? 0 : 2100;
  return p;
}

// A 1v1 match whose replay plays: not a tutorial nor a challenge run.
bool Playable(const Row& row, size_t members) { return members == 2 && row.type != 3 && row.type != 8; }

// The stored log, when it reads and is a match of two.
std::unique_ptr<MatchLog> StoredLog(const std::vector<uint8_t>& bytes) {
  // No stored log, one that fails to parse and one without exactly two members all give null, and
  // ReplayBytes then builds the log from the table alone.
  if (bytes.empty()) return nullptr;
  try {
    MsgPackReader r{std::span<const uint8_t>(bytes)};
    std::unique_ptr<MatchLog> log = MatchLog::Create(r);
    if (log != nullptr && log->members.size() == 2) return log;
  } catch (const std::exception&) {
  }
  return nullptr;
}

std::vector<uint8_t> ReplayBytes(int64_t match, const Row& row, int32_t user, int32_t revision,
                                 const std::vector<uint8_t>& stored) {
  const std::vector<json> members = Members(match, row, user);
  // A stored log is tried only for a playable match of two, which is what lets the loop below
  // index log.members by the same i.
  std::unique_ptr<MatchLog> played = Playable(row, members.size()) ? StoredLog(stored) : nullptr;
  MatchLog log;
  log.ref_data_revision = revision;
  log.match_id = match;
  log.match_type = row.type;
  log.elapsed_frame = row.elapsed * 10;
  if (played != nullptr) {
    // The stored match's decks, inputs and length under this match's
    // players and statistics.
    log = std::move(*played);
    // The move replaced every field set above, so the match id is set again; the revision and
    // match type stay those of the stored log.
    log.match_id = match;
  }
  for (size_t i = 0; i < members.size(); ++i) {
    const json& m = members[i];
    MatchLog_Player p = Player(m["user_id"].get<int32_t>(), m["user_name"].get<std::string>(),
                               m["team_type"].get<int32_t>(), m["role_type"].get<int32_t>(), static_cast<int>(i % 3));
    if (played == nullptr) {
      log.members.push_back(std::move(p));
      continue;
    }
    MatchLog_Player& kept = log.members[i];
    kept.client_id = p.client_id;
    // Only the name changes; the rest of the stored user data stays with the inputs recorded for
    // it.
    if (kept.user_data.has_value()) kept.user_data->name = p.user_data->name;
    kept.summery = std::move(p.summery);
  }
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  // Copies the bytes out, since the buffer ends with this function.
  return {reinterpret_cast<const uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(out.data()) + out.size()};
}

// The table travels as JSON text inside the MessagePack reply, not as a nested map.
std::shared_ptr<MsgPackMessage> With(const char* key, const json& table) {
  auto reply = std::make_shared<MsgPackMessage>();
  reply->put("result", MsgPackValue(1));
  reply->put(key, MsgPackValue(table.dump()));
  return reply;
}

}  // namespace

SampleBattleLog::SampleBattleLog(int32_t replay_revision, int32_t challenge_revision, std::vector<uint8_t> stored_log)
    : revision_(replay_revision), challenge_revision_(challenge_revision), stored_log_(std::move(stored_log)) {}

// RowOf fills its cells in this order and EntryOf pairs the two by index, so a column added here
// needs its cell at the same place there.
json SampleBattleLog::Columns() {
  return {"match_id", "event_time", "user_id", "match_type", "map_id", "result", "elapsed_sec", "elapsed_frame",
          "client_code_version", "refdata_revision", "member_0", "member_1", "member_2", "member_3",
          "member_4", "member_5"};
}

json SampleBattleLog::RowOf(int i, int32_t user) const {
  const Row& row = kRows[i];
  const int64_t match = kFirstMatch + i;
  // A challenge run is checked against the challenge data's revision.
  const bool challenge = row.type == 8;
  // Each match ends an hour before the one ahead of it in the table: index 0 is at 23:00 on the
  // eve of the sample day, index 1 at 22:00. The last match carries the revision before the
  // current one, unless it is a challenge run.
  json r = {std::to_string(match), kDay - 3600000LL * (i + 1), user, row.type, row.map, row.result, row.elapsed, 7,
            challenge ? challenge_revision_ : ClientCodeVersion::kCurrent,
            challenge ? challenge_revision_ : (i == kMatches - 1 ? revision_ - 1 : revision_)};
  std::vector<json> members = Members(match, row, user);
  // Each member is a cell of JSON text, and unused places get an empty string, so a row always has
  // 16 cells.
  for (size_t m = 0; m < 6; ++m) r.push_back(m < members.size() ? json(members[m].dump()) : json(""));
  return r;
}

// An id outside the table gives no entry. The keys are the column names, the same ones Answer
// looks up in a reported entry.
std::optional<json> SampleBattleLog::EntryOf(int32_t user_id, int64_t match_id) const {
  if (match_id < kFirstMatch || match_id >= kFirstMatch + kMatches) return std::nullopt;
  const json columns = Columns();
  const json row = RowOf(static_cast<int>(match_id - kFirstMatch), user_id);
  json entry = json::object();
  for (size_t i = 0; i < columns.size(); ++i) entry[columns[i].get<std::string>()] = row[i];
  return entry;
}

std::shared_ptr<MsgPackMessage> SampleBattleLog::Answer(int32_t message_id, const MsgPackMessage& request,
                                                        const std::vector<json>& reported) const {
  // Both queries get the whole list, reported matches first; the match id asked for is not looked
  // at.
  if (message_id == MessageID::MatchLog_Query3 || message_id == MessageID::MatchLog_Query3_byMatchID) {
    const auto user = static_cast<int32_t>(request.getLong("user_id"));
    json table;
    table["c"] = Columns();
    table["r"] = json::array();
    for (const json& entry : reported) {
      json r = json::array();
      // A column the entry lacks becomes an empty string, so the later cells stay under their own
      // columns.
      for (const json& column : table["c"]) r.push_back(entry.value(column.get<std::string>(), json("")));
      table["r"].push_back(std::move(r));
    }
    for (int i = 0; i < kMatches; ++i) table["r"].push_back(RowOf(i, user));
    return With("log_list", table);
  }
  if (message_id != MessageID::MatchLog_QueryReplay) return nullptr;
  const int64_t match = request.getLong("match_id");
  // This check must come before kRows is indexed below; an unknown match gets no reply.
  if (match < kFirstMatch || match >= kFirstMatch + kMatches) return nullptr;
  const auto user = static_cast<int32_t>(request.getLong("user_id"));
  const Row& row = kRows[match - kFirstMatch];
  // One match answers with three fixed bytes in place of a packed log, while its reply keeps the
  // usual columns.
  const std::vector<uint8_t> bytes =
      match == kUnreadableReplay ? std::vector<uint8_t>{0x93, 0x01, 0x02} : ReplayBytes(match, row, user, revision_, stored_log_);
  json table;
  table["c"] = {"user_id", "match_id", "replay_data"};
  table["r"] = json::array({json::array({user, std::to_string(match), EncodeBase64(bytes)})});
  return With("replay_data", table);
}
