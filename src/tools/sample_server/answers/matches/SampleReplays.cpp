/*
 * Makes up replay lists by arithmetic and serves one stored log for the matches in them. Answer
 * sends a list request through List, which builds rows with Entry, filters them with Fits and
 * packs them with Reply; a replay query goes to Replay. No list is kept between calls: a match id
 * holds its league, hero part and index, so Listed can check an id and EntryOf can rebuild its
 * match from the number alone. A change to the id's layout in Entry has to be made in those two as
 * well.
 */
#include "tools/sample_server/answers/matches/SampleReplays.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

#include "foundation/msgpack/MsgPackReflectionCache.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "net/Base64.h"
#include "net/ClientCodeVersion.h"
#include "net/http/MessageID.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "userdata/ClientRecordTypes.h"
#include "userdata/battlelog/ReplaySearchConditions.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

using json = nlohmann::ordered_json;

constexpr int32_t kRanked = 1;
constexpr int32_t kMaps[] = {1, 2, 3};
constexpr int32_t kHeroes[] = {1000, 1001, 1002};
const char* const kNames[] = {"Aria", "Bram", "Cleo", "Dax", "Edda", "Finn", "Gale", "Hugo"};

std::string Member(int32_t user_id, const char* name, int32_t team, int32_t hero, int32_t point) {
  return json{{"user_id", user_id}, {"user_name", name}, {"team_type", team}, {"role_type", 0},
              {"hero", hero},       {"point", point},   {"player_icon", 1}}
      .dump();
}

// The i-th match of a league's list; `hero` fixes the winner's hero when set.
std::shared_ptr<UserMatchLog4> Entry(int32_t league, int32_t hero, int i, int32_t revision) {
  auto e = std::make_shared<UserMatchLog4>();
  e->user_id = 8000 + i;
  // League 3, hero 1002 and index 7 give 3 x 1000000 + 2 x 1000 + 7 = 3002007. The index has three
  // digits to itself, so kFound must stay below 1000 or ids would run into the hero part.
  e->match_id = static_cast<int64_t>(league) * 1000000 + (hero > 0 ? hero % 100 : 0) * 1000 + i;
  e->match_type = kRanked;
  e->map_id = kMaps[i % 3];
  // Every third match has result 2: indexes 2, 5, 8 and so on; the others have result 1.
  e->result = i % 3 == 2 ? 2 : 1;
  e->elapsed_sec = 150 + 17 * i;
  // Ten frames count as one second: index 2 lasts 184 seconds, so 1840 frames.
  e->elapsed_frame = e->elapsed_sec * 10;
  e->client_code_version = ClientCodeVersion::kCurrent;
  e->refdata_revision = revision;
  // Newest first, one hour apart, from a fixed day.
  e->event_time = Util::DateTime{std::chrono::milliseconds(1798675200000LL - 3600000LL * i)};
  const int32_t own_hero = hero > 0 ? hero : kHeroes[i % 3];
  e->member_0 = Member(e->user_id, kNames[i % 8], 0, own_hero, 2400 - 11 * i);
  // The shifts by 3 and by 1 keep the second member's name different from the first's, and its
  // hero too when no hero is fixed.
  e->member_1 = Member(9000 + i, kNames[(i + 3) % 8], 1, kHeroes[(i + 1) % 3], 2350 - 9 * i);
  return e;
}

// A negative field means no filter on it. Zero does filter, and as maps run from 1 to 3 and
// results are 1 or 2, it matches no row.
bool Fits(const UserMatchLog4& e, const ReplaySearchConditions& f) {
  return (f.map_id < 0 || e.map_id == f.map_id) && (f.match_result < 0 || e.result == f.match_result);
}

std::shared_ptr<MsgPackMessage> Reply(const std::vector<std::shared_ptr<UserMatchLog4>>& rows) {
  auto list = std::make_shared<MsgPackArray>();
  // The kind and the record entry come from the type and not from a row, so a list with no rows is
  // still marked as a list of these records.
  list->kind = MsgPackValue::Storage(MsgPackRecordRef{}).index();
  list->record_entry = MsgPackRecordSlot<UserMatchLog4>::entry;
  for (const auto& row : rows) list->items.push_back(MsgPackValue::Record(row));
  auto reply = std::make_shared<MsgPackMessage>();
  reply->put("result", MsgPackValue(1));
  reply->put("log_list", MsgPackValue(list));
  return reply;
}

}  // namespace

SampleReplays::SampleReplays(int32_t replay_revision, std::vector<uint8_t> stored_log)
    : revision_(replay_revision), stored_log_(std::move(stored_log)) {
  ClientRecordTypes::Register();
}

std::vector<uint8_t> SampleReplays::ReadStoredLog(const std::filesystem::path& sample_folder) {
  // Binary mode keeps the packed bytes as they are on platforms that translate line ends. A
  // missing file gives an empty log, for which Replay refuses every match.
  std::ifstream file(sample_folder / "replays" / "sample_1v1.log", std::ios::binary);
  if (!file) return {};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The ids `Entry` makes: league x 1000000 + hero part x 1000 + index.
bool SampleReplays::Listed(int64_t match_id) {
  const int64_t league = match_id / 1000000;
  const int64_t hero = match_id / 1000 % 1000;
  const int64_t index = match_id % 1000;
  // A zero or negative id fails on the league. The hero part stays below 100 because Entry takes
  // the hero modulo 100; with kFound at 23, 3002022 is listed and 3002023 is not.
  return league > 0 && hero < 100 && index < kFound;
}

int32_t SampleReplays::ReadRevision(const std::filesystem::path& data, std::string_view key) {
  std::ifstream file(data / "refdata" / "RefMatchConfig.json");
  // Parsing without exceptions turns a missing or malformed file into a discarded value, which is
  // no object, so the next line returns 0.
  const json table = json::parse(file, nullptr, false);
  if (!table.is_object() || !table.contains("r")) return 0;
  for (const auto& row : table["r"]) {
    // A row holds its key in column 0 and its value in column 2. Short rows and values that are
    // not numbers are passed over, and the first fitting row wins.
    if (row.is_array() && row.size() >= 3 && row[0] == key && row[2].is_number()) {
      return static_cast<int32_t>(row[2].get<double>());
    }
  }
  return 0;
}

std::optional<json> SampleReplays::EntryOf(int64_t match_id) const {
  if (!Listed(match_id)) return std::nullopt;
  const auto league = static_cast<int32_t>(match_id / 1000000);
  const auto hero_part = static_cast<int32_t>(match_id / 1000 % 1000);
  // Undoes the id's layout: 3002007 gives league 3, hero 1000 + 2 = 1002 and index 7. A hero part
  // of 0 is passed on as no fixed hero.
  const auto e = Entry(league, hero_part > 0 ? kHeroes[0] + hero_part : 0, static_cast<int>(match_id % 1000), revision_);
  return json{{"match_id", std::to_string(e->match_id)}, {"user_id", e->user_id},
              {"match_type", e->match_type}, {"map_id", e->map_id},
              {"result", e->result}, {"elapsed_sec", e->elapsed_sec},
              {"elapsed_frame", e->elapsed_frame}, {"client_code_version", e->client_code_version},
              {"refdata_revision", e->refdata_revision}, {"member_0", e->member_0},
              {"member_1", e->member_1}};
}

std::shared_ptr<MsgPackMessage> SampleReplays::Answer(int32_t message_id, const MsgPackMessage& request) const {
  if (message_id == MessageID::MatchLog_QueryReplay) return Replay(request);
  if (message_id != MessageID::Searchable_Replay_Recomm && message_id != MessageID::Searchable_Replay_Search) {
    return nullptr;
  }
  const MsgPackValue* asked = request.get("search_conditions");
  std::shared_ptr<ReplaySearchConditions> filter = asked != nullptr ? asked->AsRecord<ReplaySearchConditions>() : nullptr;
  // The browser always names a league; a list of no conditions or of no
  // league is refused as the client reads it.
  if (filter == nullptr || filter->league_id < 1) {
    return ReplyJson::Refusal(NetConst::ErrorCode::REPLAY_SEARCH_CONDITION_FAILED, "no league to search in");
  }
  return List(*filter, message_id == MessageID::Searchable_Replay_Search);
}

// The replay as a one-row table of the user, the match and the log's bytes
// in base64, as the game server sends a stored replay.
std::shared_ptr<MsgPackMessage> SampleReplays::Replay(const MsgPackMessage& request) const {
  const int64_t match_id = request.getLong("match_id");
  if (stored_log_.empty() || !Listed(match_id)) {
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_MATCH_ID, "no stored replay of that match");
  }
  auto reply = std::make_shared<MsgPackMessage>();
  reply->put("result", MsgPackValue(1));
  json table = {{"c", {"user_id", "match_id", "replay_data"}}, {"r", json::array()}};
  // The user id is echoed from the request, while the match id goes out as text.
  table["r"].push_back({request.getLong("user_id"), std::to_string(match_id), EncodeBase64(stored_log_)});
  reply->put("replay_data", MsgPackValue(table.dump()));
  return reply;
}

// Recommended matches ignore the hero filter and the begin index. A search filters all kFound
// matches first and pages afterwards, so the begin index counts matches that fit, not ids.
std::shared_ptr<MsgPackMessage> SampleReplays::List(const ReplaySearchConditions& filter, bool search) const {
  std::vector<std::shared_ptr<UserMatchLog4>> rows;
  if (!search) {
    for (int i = 0; i < kRecommended; ++i) {
      auto e = Entry(filter.league_id, 0, i, revision_);
      if (i == 4) e->client_code_version = ClientCodeVersion::kCurrent - 1;
      if (Fits(*e, filter)) rows.push_back(e);
    }
    return Reply(rows);
  }
  std::vector<std::shared_ptr<UserMatchLog4>> found;
  for (int i = 0; i < kFound; ++i) {
    auto e = Entry(filter.league_id, filter.hero_id, i, revision_);
    if (Fits(*e, filter)) found.push_back(e);
  }
  // A later page repeats the last match of the page before it, as a list
  // that moved on between two pages would.
  const int begin = filter.search_begin_index > 0 ? filter.search_begin_index - 1 : 0;
  for (int i = begin; i < static_cast<int>(found.size()) && i < begin + kPage; ++i) rows.push_back(found[static_cast<size_t>(i)]);
  return Reply(rows);
}
