#pragma once
// One entry of a user's battle log: the match's header values, a JSON
// description of each member (and team) and, for a replayable match, its
// stored replay. Entries arrive as table rows (the battle-log queries) and
// through the object mapping (the replay search).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/RecordType.h"
#include "foundation/util/Util.h"
#include "userdata/battlelog/UserMatchLogReplay.h"

struct UserMatchLog4 {
  // When the match ended (UTC).
  Util::DateTime event_time{};
  int32_t user_id = 0;
  int64_t match_id = 0;
  int32_t match_type = 0;
  int32_t map_id = 0;
  int32_t client_code_version = 0;
  int32_t refdata_revision = 0;
  std::string region;
  std::string server;
  int32_t member_id = 0;
  std::string custom_param;
  int32_t result = 0;
  int32_t elapsed_sec = 0;
  int32_t elapsed_frame = 0;
  bool filter = false;
  std::string member_0, member_1, member_2, member_3, member_4, member_5;
  std::string team_0, team_1;
  std::shared_ptr<UserMatchLogReplay> replay_data;

  static constexpr std::string_view msgpack_name = "UserMatchLog4";
  static void MsgPackFields(auto& f) {
    using Self = UserMatchLog4;
    f("event_time", &Self::event_time);
    f("user_id", &Self::user_id);
    f("match_id", &Self::match_id);
    f("match_type", &Self::match_type);
    f("map_id", &Self::map_id);
    f("client_code_version", &Self::client_code_version);
    f("refdata_revision", &Self::refdata_revision);
    f("region", &Self::region);
    f("server", &Self::server);
    f("member_id", &Self::member_id);
    f("custom_param", &Self::custom_param);
    f("result", &Self::result);
    f("elapsed_sec", &Self::elapsed_sec);
    f("elapsed_frame", &Self::elapsed_frame);
    f("filter", &Self::filter);
    f("member_0", &Self::member_0);
    f("member_1", &Self::member_1);
    f("member_2", &Self::member_2);
    f("member_3", &Self::member_3);
    f("member_4", &Self::member_4);
    f("member_5", &Self::member_5);
    f("team_0", &Self::team_0);
    f("team_1", &Self::team_1);
    f("replay_data", &Self::replay_data);
  }
  static const RecordType& Type() {
    static const RecordType type = RecordTypeFromMsgPackFields<UserMatchLog4>(msgpack_name);
    return type;
  }

  // Stores the description's text under member_0..member_5; other indices
  // change nothing.
  void setMember(int32_t index, const std::string& json_text);

  // The present member descriptions in index order, parsed on first use; a
  // text that is no JSON object is skipped with a warning, like an absent
  // one, so indices count the usable descriptions only.
  const std::vector<nlohmann::json>& getMembers() const;
  // The members in stored order up to the first slot without one (empty or
  // not a description), where a walk of the record's members ends.
  std::vector<nlohmann::json> getMembersUntilMissing() const;
  const nlohmann::json* getMember(int32_t index) const;
  const nlohmann::json* getMemberByUserID(int32_t user_id) const;
  // The same for team_0 and team_1.
  const std::vector<nlohmann::json>& getTeams() const;
  const nlohmann::json* getTeam(int32_t index) const;
  // The first main member (role 0) of a team other than the entry user's;
  // none when the user's own description is missing.
  const nlohmann::json* getOpponentTeamMainMember() const;

  // The stored replay's log, or null.
  std::shared_ptr<MatchLog> getMatchLog() const { return replay_data ? replay_data->match_log() : nullptr; }
  // Whether this client may replay the match: recorded on this reference
  // revision and code version (challenge matches on challenge data: the
  // challenge revision).
  bool canReplay() const;

  // Newer first; equal times compare equal (use with a stable sort).
  static bool CompareLogTime(const UserMatchLog4& a, const UserMatchLog4& b) { return a.event_time > b.event_time; }

 private:
  mutable std::optional<std::vector<nlohmann::json>> json_members_;
  mutable std::optional<std::vector<nlohmann::json>> json_teams_;
};

// The rule of `canReplay` on its inputs (the earlier entry kind shares it).
bool CanReplayMatchLog(int32_t match_type, int32_t client_code_version, int32_t refdata_revision);
