/*
 * Turns a two-player log entry into an ordered member list, sorts entries by time and decides on
 * replay through the rule shared with UserMatchLog4.
 */
#include "userdata/battlelog/UserMatchLog3.h"

#include <algorithm>

#include "refdata/strings/StringManager.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {
// The localized name of the training opponent.
constexpr int32_t kTrainingOpponentName = 10200;
constexpr int32_t kTrainingMatchType = 4;
}  // namespace

bool UserMatchLog3::is_replay_available() const {
  return CanReplayMatchLog(match_type, client_code_version, refdata_revision);
}

const std::vector<UserMatchLog3::Member>& UserMatchLog3::getMembers(int32_t client_id) const {
  // The first call fixes the order and the names; a later call with another client_id gets the
  // same list.
  if (members_) return *members_;
  Member player{player_id, player_name, player_castle_level, player_point, player_point_delta, player_deck};
  Member opponent{opponent_id, opponent_name, opponent_castle_level, opponent_point, opponent_point_delta,
                  opponent_deck};
  std::vector<Member>& out = members_.emplace();
  if (client_id == player_id) {
    // The localized name is set only when the player is the viewer; with client_id 7 and player_id
    // 9 the opponent comes first under its stored name.
    if (match_type == kTrainingMatchType) opponent.name = StringManager::GetName(kTrainingOpponentName);
    out = {std::move(player), std::move(opponent)};
  } else {
    out = {std::move(opponent), std::move(player)};
  }
  return out;
}

std::vector<std::shared_ptr<UserMatchLog3>> UserMatchLog3::CreateLogList(
    std::vector<std::shared_ptr<UserMatchLog3>> logs) {
  std::stable_sort(logs.begin(), logs.end(), [](const auto& a, const auto& b) { return a->event_time > b->event_time; });
  return logs;
}
