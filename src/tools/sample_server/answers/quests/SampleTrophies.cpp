/*
 * Keeps two tables in the login's own column-and-row form, trophies and icon missions, and answers
 * the calls that read or change them. The constructor fills them from login.json, Answer picks a
 * handler by message id, and claims and match results edit the rows in place and return the
 * changed ones. Cells are reached through column positions looked up by name, so the column order
 * may differ between stored tables. State and Restore carry both tables across runs; the owned
 * icons and the reference lines are read afresh from the data folder.
 */
#include "tools/sample_server/answers/quests/SampleTrophies.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/GameConstMatch.h"
#include "social/profiles/Profile.h"
#include "userdata/honor/HonorSystem.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;

// Walks down one key at a time and gives null at the first one absent. The result points into
// `node`, so it lasts only as long as that document does.
const json* Find(const json& node, std::initializer_list<const char*> path) {
  const json* at = &node;
  for (const char* key : path) {
    auto it = at->find(key);
    if (it == at->end()) return nullptr;
    at = &*it;
  }
  return at;
}

// A stored table whose rows hold whole numbers in the columns the claims
// read, and a flag in `flag` (when named).
const json& CheckedRows(const json& table, const std::string& what, std::initializer_list<const char*> numbers,
                        const char* flag) {
  SampleTables::Checked(table, what);
  const auto bad = [&] { return std::runtime_error("sample server: " + what + " has a malformed row"); };
  // The columns are looked up before the rows are walked, so a missing column is reported as such
  // and not as a malformed row.
  std::vector<size_t> whole;
  try {
    for (const char* name : numbers) whole.push_back(Col(table, name));
    if (flag != nullptr) Col(table, flag);
  } catch (const std::exception&) {
    throw std::runtime_error("sample server: " + what + " lacks a column its claims read");
  }
  for (const json& row : table.at("r")) {
    for (size_t c : whole) {
      if (!row[c].is_number_integer()) throw bad();
    }
    if (flag != nullptr && !row[Col(table, flag)].is_boolean()) throw bad();
  }
  return table;
}

}  // namespace

SampleTrophies::SampleTrophies(const std::filesystem::path& data_folder) {
  std::ifstream in(data_folder / "sample_server" / "login.json");
  if (!in) throw std::runtime_error("sample server: cannot read login.json");
  const json login = json::parse(in);
  const std::filesystem::path reference = data_folder / "refdata" / "RefTrophy.json";
  // The reference table is optional. Without it Known is false for every line, and CountResult
  // then starts no hero or league line by itself, though it still moves those the player holds.
  if (std::filesystem::exists(reference)) {
    const json lines = SampleTables::Read(reference);
    for (const json& row : lines.at("r")) {
      reference_lines_.emplace(row.at(Col(lines, "trophy_type")).get<int32_t>(), row.at(Col(lines, "trophy_ref_id")).get<int32_t>());
    }
  }
  const json& user = login.at("sync_data").at("/user");
  const json* trophies = Find(user, {"/trophy", ""});
  // The fallback has no rows but names its columns, since the later Col lookups need them even in
  // an empty table.
  trophies_ = trophies != nullptr ? *trophies : json{{"c", {"trophy_type", "ref_id", "count", "trophy_count"}}, {"r", json::array()}};
  const json* missions = Find(user, {"/honor", "/player", "/icon", "/mission", ""});
  missions_ = missions != nullptr ? *missions : json{{"c", {"mission_id", "count", "complete"}}, {"r", json::array()}};
  if (const json* icons = Find(user, {"/honor", "/player", "/icon", ""})) {
    for (const json& row : icons->at("r")) owned_icons_.push_back(row.at(0));
  }
}

std::shared_ptr<MsgPackMessage> SampleTrophies::Answer(int32_t message_id, const MsgPackMessage& request) {
  if (message_id == MessageID::Trophy_Reward) return ClaimTrophy(request);
  if (message_id == MessageID::Honor_Icon_MissionComplete) return ClaimMission(request);
  if (message_id == MessageID::Trophy_Rank) return TrophyRanks();
  if (message_id == MessageID::RankingPoint) return HeroRanking(request);
  if (message_id == MessageID::Honor_Icon_Change) return ChangeIcon(request);
  if (message_id == MessageID::Profile_inner_IconList) return OthersIcons(request);
  return nullptr;
}

void SampleTrophies::AddToLogin(json& user) const {
  user["/trophy"][""] = trophies_;
  user["/honor"]["/player"]["/icon"]["/mission"][""] = missions_;
}

json SampleTrophies::State() const { return {{"trophies", trophies_}, {"missions", missions_}}; }

void SampleTrophies::Restore(const json& state) {
  if (!state.is_object() || !state.contains("trophies") || !state.contains("missions")) {
    throw std::runtime_error("sample server: the trophies part lacks its tables");
  }
  const json& trophies =
      CheckedRows(state.at("trophies"), "the trophies", {"trophy_type", "ref_id", "count", "trophy_count"}, nullptr);
  // Both tables are checked before either member is assigned, so a bad missions table cannot leave
  // new trophies beside old missions. The missions' own count column is not checked, as no claim
  // reads it.
  const json& missions = CheckedRows(state.at("missions"), "the icon missions", {"mission_id"}, "complete");
  trophies_ = trophies;
  missions_ = missions;
}

// The player's rank in each hero-win line held: 37th with all heroes, not
// ranked with the random hero, 12th with a single hero.
std::shared_ptr<MsgPackMessage> SampleTrophies::TrophyRanks() const {
  const size_t t = Col(trophies_, "trophy_type");
  const size_t r = Col(trophies_, "ref_id");
  json rows = json::array();
  for (const json& row : trophies_.at("r")) {
    if (row[t].get<int64_t>() != 3) continue;
    const int64_t ref_id = row[r].get<int64_t>();
    rows.push_back({3, ref_id, ref_id == 0 ? 37 : ref_id == -1 ? 0 : 12});
  }
  json reply;
  reply["sync_data"] = {{"/user", {{"/trophy", {{"/rank", {{"", {{"c", {"trophy_type", "ref_id", "rank"}}, {"r", rows}}}}}}}}}};
  return ReplyJson::Pack(reply);
}

// One ranking of 45 for every hero line; nothing to say of other kinds.
std::shared_ptr<MsgPackMessage> SampleTrophies::HeroRanking(const MsgPackMessage& request) const {
  // Null here leaves Answer without a reply, just as an unknown message id does.
  if (request.getLong("type") != GameConst::Ranking::Type::User::hero) return nullptr;
  const auto start = static_cast<int32_t>(request.getLong("start"));
  const auto stop = static_cast<int32_t>(request.getLong("stop"));
  const char* countries[] = {"KR", "US", "DE", "K1", "JP", "", "BR", "FR"};
  json rows = json::array();
  // Positions count from 0 and `stop` is included: 0 to 9 gives ranks 1 to 10, and 40 to 99 ends
  // at rank 45. A negative start is raised to 0 for the rows, while the reply repeats it as sent.
  for (int32_t i = std::max(start, 0); i <= stop && i < kHeroRankers; ++i) {
    // The player at rank 8 carries user id 0, an id that OthersIcons refuses.
    const int32_t user = i == 7 ? 0 : 8500 + i;
    rows.push_back({10, i + 1, 0, user, 0, 3 + i % 10, "Champion " + std::to_string(i + 1), 4200 - 70 * i, "", countries[i % 8], 1 + i % 6});
  }
  const json table = {{"c", {"league_id", "rank", "prev_season_rank", "user_id", "user_grade", "castle_level", "name",
                             "point", "guild_name", "cc", "player_icon"}},
                      {"r", rows}};
  return ReplyJson::Pack(json{{"start", start}, {"ranking", table}});
}

// Checks ownership and syncs the choice; no member changes, so State does not carry it.
std::shared_ptr<MsgPackMessage> SampleTrophies::ChangeIcon(const MsgPackMessage& request) {
  const int64_t icon = request.getLong("changed_icon_id");
  bool owned = false;
  for (const json& id : owned_icons_) owned = owned || id.get<int64_t>() == icon;
  if (!owned) return ReplyJson::Refusal(kInvalidRequest, "no such icon");
  // Only the changed field: the record merges the columns a sync names.
  json reply;
  reply["sync_data"] = {{"/user", {{"/game", {{"", {{"c", {"player_icon"}}, {"r", {{icon}}}}}}}}}};
  return ReplyJson::Pack(reply);
}

// Every other player owns the first, third and fifth icons.
std::shared_ptr<MsgPackMessage> SampleTrophies::OthersIcons(const MsgPackMessage& request) const {
  const int64_t user = request.getLong("user_id");
  if (user <= 0) return ReplyJson::Refusal(kRefused, "no such player");
  auto part = std::make_shared<Profile_IconList>();
  for (int32_t id : {1, 3, 5}) {
    auto icon = std::make_shared<UserHonorPlayerIcon>();
    icon->player_icon_ref_id = id;
    part->list_honor_player_icon.push_back(std::move(icon));
  }
  std::shared_ptr<MsgPackMessage> reply = ReplyJson::Pack(json{{"sync_data", json::object()}});
  // The icons travel as a typed record, put on the packed reply afterwards because they are
  // objects and not JSON.
  reply->put("profile_iconList", MsgPackValue::Record(part));
  return reply;
}

// The pointer leads into the rows array, and starting another line may move that array. Use it
// before the next call that can add a line.
json* SampleTrophies::Line(int32_t type, int32_t ref_id, bool start) {
  const size_t t = Col(trophies_, "trophy_type");
  const size_t r = Col(trophies_, "ref_id");
  json& rows = trophies_.at("r");
  auto row = std::find_if(rows.begin(), rows.end(), [&](const json& at) {
    return at[t].get<int64_t>() == type && at[r].get<int64_t>() == ref_id;
  });
  if (row != rows.end()) return &*row;
  if (!start) return nullptr;
  json fresh = json::array();
  // Cells follow the table's own column order: the type and ref id are filled in and the rest,
  // such as count and tier, start at 0.
  for (const json& name : trophies_.at("c")) fresh.push_back(name == "trophy_type" ? type : name == "ref_id" ? ref_id : 0);
  rows.push_back(fresh);
  return &rows.back();
}

bool SampleTrophies::Known(int32_t type, int32_t ref_id) const { return reference_lines_.count({type, ref_id}) > 0; }

json SampleTrophies::Count(int32_t type, int32_t ref_id, int32_t by) {
  json& row = *Line(type, ref_id, true);
  const size_t count = Col(trophies_, "count");
  row[count] = row[count].get<int64_t>() + by;
  // The row is copied into the returned table, so later changes to the line do not reach it.
  return {{"c", trophies_.at("c")}, {"r", json::array({row})}};
}

// Collects copies of the rows that moved. A first ranked win with hero 1008 at 1500 league points
// can yield three: ranked wins of all heroes, those of hero 1008, and the league line at 1500.
json SampleTrophies::CountResult(int32_t match_type, int32_t result, int32_t hero, int32_t league_point) {
  constexpr int32_t kRankedMatch = 1;
  constexpr int32_t kWon = 1;
  json moved = {{"c", trophies_.at("c")}, {"r", json::array()}};
  if (match_type != kRankedMatch) return moved;
  const size_t count = Col(trophies_, "count");
  const auto add = [&](const json& row) { moved["r"].push_back(row); };
  if (result == kWon) {
    add(Count(kRankedWins, 0, 1).at("r").at(0));
    // Hero 0 must stay out, because its line is the one for all heroes and the win would count
    // twice. Negative ids are left out as well.
    if (hero > 0 && (Known(kRankedWins, hero) || Line(kRankedWins, hero, false) != nullptr)) {
      add(Count(kRankedWins, hero, 1).at("r").at(0));
    }
  }
  // Fetched only after the win lines are counted, as those may add rows and so invalidate an
  // earlier pointer. It stands outside the win branch because a lost match reports league points
  // too.
  json* league = Line(kLeague, 0, false);
  if (league == nullptr && league_point > 0 && Known(kLeague, 0)) league = Line(kLeague, 0, true);
  if (league != nullptr) {
    // The line keeps the highest points reached: held at 1500, a result of 1480 changes and sends
    // nothing, while 1520 replaces it.
    if ((*league)[count].get<int64_t>() < league_point) {
      (*league)[count] = league_point;
      add(*league);
    }
  }
  return moved;
}

std::shared_ptr<MsgPackMessage> SampleTrophies::ClaimTrophy(const MsgPackMessage& request) {
  const int64_t type = request.getLong("trophy_type");
  const int64_t ref_id = request.getLong("ref_id");
  const size_t t = Col(trophies_, "trophy_type");
  const size_t r = Col(trophies_, "ref_id");
  const size_t tier = Col(trophies_, "trophy_count");
  for (json& row : trophies_.at("r")) {
    if (row[t].get<int64_t>() != type || row[r].get<int64_t>() != ref_id) continue;
    // Only the tier moves; the count stays, so progress runs on towards later tiers.
    row[tier] = row[tier].get<int64_t>() + 1;
    json reply;
    reply["sync_data"] = {{"/user", {{"/trophy", {{"", {{"c", trophies_.at("c")}, {"r", json::array({row})}}}}}}}};
    return ReplyJson::Pack(reply);
  }
  return ReplyJson::Refusal(kRefused, "no such trophy");
}

std::shared_ptr<MsgPackMessage> SampleTrophies::ClaimMission(const MsgPackMessage& request) {
  const MsgPackValue* ids = request.get("list_mission_ref_id");
  const auto* list = ids != nullptr ? ids->Get<std::shared_ptr<MsgPackArray>>() : nullptr;
  // An absent list, a value of another type and an empty list are all refused alike.
  if (list == nullptr || *list == nullptr || (*list)->items.empty()) return ReplyJson::Refusal(kRefused, "no mission named");
  const size_t m = Col(missions_, "mission_id");
  const size_t done = Col(missions_, "complete");
  // Every mission named is completed; one the player lacks refuses them all.
  std::vector<json*> rows;
  for (const MsgPackValue& item : (*list)->items) {
    // Null when the item holds no int32; the search then matches no row and the whole claim is
    // refused.
    const int32_t* id = item.Get<int32_t>();
    auto row = std::find_if(missions_.at("r").begin(), missions_.at("r").end(),
                            [&](const json& r) { return id != nullptr && r[m].get<int64_t>() == *id; });
    if (row == missions_.at("r").end()) return ReplyJson::Refusal(kRefused, "no such mission");
    // Rows are gathered first and marked later, so a refusal halfway changes nothing. The pointers
    // hold because no mission row is added or removed in between.
    rows.push_back(&*row);
  }
  json changed = json::array();
  for (json* row : rows) {
    (*row)[done] = true;
    // A mission already complete passes again and is synced unchanged; one named twice is sent
    // twice.
    changed.push_back(*row);
  }
  json reply;
  reply["sync_data"] = {{"/user", {{"/honor", {{"/player", {{"/icon", {{"/mission", {{"", {{"c", missions_.at("c")}, {"r", changed}}}}}}}}}}}}}};
  return ReplyJson::Pack(reply);
}
