#pragma once
// One entry of a user's battle log: the match's header values, a JSON
// description of each member (and team) and, for a replayable match, its
// stored replay.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "userdata/UserMatchLogReplay.h"

struct UserMatchLog4 {
  // When the match ended, Unix milliseconds (UTC).
  int64_t event_time = 0;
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

  // Stores the description's text under member_0..member_5; other indices
  // change nothing.
  void setMember(int32_t index, const std::string& json_text);

  // The present member descriptions in index order, parsed on first use; a
  // text that is no JSON object is skipped.
  const std::vector<nlohmann::json>& getMembers() const;
  const nlohmann::json* getMember(int32_t index) const;
  const nlohmann::json* getMemberByUserID(int32_t user_id) const;
  // The stored replay's log, or null.
  std::shared_ptr<MatchLog> getMatchLog() const { return replay_data ? replay_data->match_log() : nullptr; }

 private:
  mutable std::optional<std::vector<nlohmann::json>> json_members_;
};
