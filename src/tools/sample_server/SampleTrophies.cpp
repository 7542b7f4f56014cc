/*
 * Answers trophy and mission reward claims from two tables copied out of login.json at
 * construction. A claim looks up its row, changes it in the kept table and replies with sync data
 * holding the table's columns and that one row. Later claims therefore build on earlier ones,
 * while the file itself is not written, so a new object starts from the stored login again.
 */
#include "tools/sample_server/SampleTrophies.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/ReplyJson.h"

namespace {

using json = nlohmann::ordered_json;

size_t Col(const json& table, const std::string& name) {
  const json& columns = table.at("c");
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == name) return i;
  }
  throw std::runtime_error("sample server: no column " + name);
}

// Walks the keys from node downwards and gives null at the first one missing. The result points
// into node, so it is valid only while node lives.
const json* Find(const json& node, std::initializer_list<const char*> path) {
  const json* at = &node;
  for (const char* key : path) {
    auto it = at->find(key);
    if (it == at->end()) return nullptr;
    at = &*it;
  }
  return at;
}

}  // namespace

SampleTrophies::SampleTrophies(const std::filesystem::path& data_folder) {
  std::ifstream in(data_folder / "sample_server" / "login.json");
  if (!in) throw std::runtime_error("sample server: cannot read login.json");
  const json login = json::parse(in);
  // These two keys must exist, as at() throws without them. The tables below may be absent: each
  // then starts with its columns and no rows, and every claim on it is refused.
  const json& user = login.at("sync_data").at("/user");
  const json* trophies = Find(user, {"/trophy", ""});
  // Copied, because the found table belongs to login, which ends with the constructor.
  trophies_ = trophies != nullptr ? *trophies : json{{"c", {"trophy_type", "ref_id", "count", "trophy_count"}}, {"r", json::array()}};
  const json* missions = Find(user, {"/honor", "/player", "/icon", "/mission", ""});
  missions_ = missions != nullptr ? *missions : json{{"c", {"mission_id", "count", "complete"}}, {"r", json::array()}};
}

std::shared_ptr<MsgPackMessage> SampleTrophies::Answer(int32_t message_id, const MsgPackMessage& request) {
  if (message_id == MessageID::Trophy_Reward) return ClaimTrophy(request);
  if (message_id == MessageID::Honor_Icon_MissionComplete) return ClaimMission(request);
  return nullptr;
}

// A trophy is known by type and ref_id together, so both must match. Each claim raises the row's
// trophy_count by one: a row at 2 is stored and sent back as 3, and the next claim makes it 4.
std::shared_ptr<MsgPackMessage> SampleTrophies::ClaimTrophy(const MsgPackMessage& request) {
  const int64_t type = request.getLong("trophy_type");
  const int64_t ref_id = request.getLong("ref_id");
  const size_t t = Col(trophies_, "trophy_type");
  const size_t r = Col(trophies_, "ref_id");
  const size_t tier = Col(trophies_, "trophy_count");
  for (json& row : trophies_.at("r")) {
    if (row[t].get<int64_t>() != type || row[r].get<int64_t>() != ref_id) continue;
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
  if (list == nullptr || *list == nullptr || (*list)->items.empty()) return ReplyJson::Refusal(kRefused, "no mission named");
  const int32_t* first = (*list)->items[0].Get<int32_t>();
  // A first item that is not a 32-bit integer becomes -1, which ends in the refusal below unless a
  // row has that id.
  const int64_t id = first != nullptr ? *first : -1;
  const size_t m = Col(missions_, "mission_id");
  const size_t done = Col(missions_, "complete");
  for (json& row : missions_.at("r")) {
    if (row[m].get<int64_t>() != id) continue;
    // Setting the flag again changes nothing, so a repeated claim gets the same reply.
    row[done] = true;
    json reply;
    reply["sync_data"] = {{"/user", {{"/honor", {{"/player", {{"/icon", {{"/mission", {{"", {{"c", missions_.at("c")}, {"r", json::array({row})}}}}}}}}}}}}}};
    return ReplyJson::Pack(reply);
  }
  return ReplyJson::Refusal(kRefused, "no such mission");
}
