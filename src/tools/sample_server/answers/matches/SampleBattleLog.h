#pragma once
// The battle log the sample server keeps for every player, built in code
// and the same on every run: a ranked win on a streak of three against a
// game master whose profile is hidden, a 3v3 team loss, a challenge run, a
// casual draw, a ranked loss to a champions-league player, a training win,
// a tutorial, a ranked match whose stored replay cannot be read and one
// recorded on an older reference revision. Every match but the last two
// has a stored replay with the members' statistics.

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleBattleLog {
 public:
  static constexpr int64_t kFirstMatch = 9001;
  static constexpr int kMatches = 9;
  static constexpr int64_t kUnreadableReplay = 9008;

  explicit SampleBattleLog(int32_t replay_revision, int32_t challenge_revision);

  // The list (asked with "user_id") or a stored replay ("match_id") of the
  // sample log; none for any other call or another match. `reported`: the
  // entries the player reported (SampleMatches), listed first.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request,
                                         const std::vector<nlohmann::ordered_json>& reported = {}) const;

 private:
  int32_t revision_ = 0;
  int32_t challenge_revision_ = 0;
};
