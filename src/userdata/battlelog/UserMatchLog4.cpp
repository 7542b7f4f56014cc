/*
 * Parses the JSON member and team texts of a log entry on demand and answers questions about them.
 * getMembers and getTeams fill a cache on first use, and the lookups by index, user id or role run
 * over those cached lists. The pointers they return point into the cache, so setMember, which
 * drops the member cache, makes earlier member pointers invalid. Replay permission does not use
 * the JSON and rests on the match type and version numbers.
 */
#include "userdata/battlelog/UserMatchLog4.h"

#include "engine/log/Log.h"
#include "net/ClientCodeVersion.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

// The JSON objects among the texts, in order; absent texts are skipped,
// and so, with a warning, are texts that are no JSON object.
std::vector<nlohmann::json> ParseDescriptions(std::initializer_list<const std::string*> texts, const char* what) {
  std::vector<nlohmann::json> out;
  for (const std::string* text : texts) {
    if (text->empty()) continue;
    // The false argument turns off exceptions: malformed JSON yields a discarded value, which
    // is_object rejects just as it does an array or a number.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
      engine::LogWarning("match log {0} description is not a JSON object : {1}", what, *text);
      continue;
    }
    out.push_back(std::move(j));
  }
  return out;
}

const nlohmann::json* At(const std::vector<nlohmann::json>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

// An integer key of a description; none when absent or not an integer.
std::optional<int64_t> IntKey(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

}  // namespace

void UserMatchLog4::setMember(int32_t index, const std::string& json_text) {
  std::string* fields[] = {&member_0, &member_1, &member_2, &member_3, &member_4, &member_5};
  if (index < 0 || index > 5) return;
  *fields[index] = json_text;
  // Without this, getMembers would go on returning the list parsed from the old text.
  json_members_.reset();
}

std::vector<nlohmann::json> UserMatchLog4::getMembersUntilMissing() const {
  std::vector<nlohmann::json> out;
  for (const std::string* text : {&member_0, &member_1, &member_2, &member_3, &member_4, &member_5}) {
    // With member_0 and member_2 filled and member_1 empty, this returns one entry while
    // getMembers returns two.
    if (text->empty()) break;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) break;
    out.push_back(std::move(j));
  }
  return out;
}

const std::vector<nlohmann::json>& UserMatchLog4::getMembers() const {
  if (!json_members_) {
    json_members_ = ParseDescriptions({&member_0, &member_1, &member_2, &member_3, &member_4, &member_5}, "member");
  }
  return *json_members_;
}

const nlohmann::json* UserMatchLog4::getMember(int32_t index) const { return At(getMembers(), index); }

const nlohmann::json* UserMatchLog4::getMemberByUserID(int32_t id) const {
  // An entry without an integer user_id gives no value, which never equals id.
  for (const nlohmann::json& j : getMembers())
    if (IntKey(j, "user_id") == id) return &j;
  return nullptr;
}

const std::vector<nlohmann::json>& UserMatchLog4::getTeams() const {
  if (!json_teams_) json_teams_ = ParseDescriptions({&team_0, &team_1}, "team");
  return *json_teams_;
}

const nlohmann::json* UserMatchLog4::getTeam(int32_t index) const { return At(getTeams(), index); }

const nlohmann::json* UserMatchLog4::getOpponentTeamMainMember() const {
  const nlohmann::json* own = getMemberByUserID(user_id);
  if (own == nullptr) return nullptr;
  const std::optional<int64_t> own_team = IntKey(*own, "team_type");
  for (const nlohmann::json& j : getMembers()) {
    // A missing role_type counts as 0; a missing team_type differs from any present one but equals
    // another missing one.
    if (IntKey(j, "team_type") != own_team && IntKey(j, "role_type").value_or(0) == 0) return &j;
  }
  return nullptr;
}

bool UserMatchLog4::canReplay() const { return CanReplayMatchLog(match_type, client_code_version, refdata_revision); }

bool CanReplayMatchLog(int32_t match_type, int32_t client_code_version, int32_t refdata_revision) {
  // For type 8 on challenge data the code version alone decides and refdata_revision is ignored;
  // in every other case both numbers must match.
  if (match_type == 8 && RefMatchConfig::useChallengeData()) {
    return client_code_version ==
           static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_ReplayRevision_Varuvezi));
  }
  return refdata_revision == static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_ReplayRevision)) &&
         client_code_version == ClientCodeVersion::kCurrent;
}
