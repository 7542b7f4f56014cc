#pragma once
// The battle log the sample server keeps for every player, built in code
// and the same on every run: a ranked win on a streak of three against a
// game master whose profile is hidden, a 3v3 team loss, a challenge run, a
// casual draw, a ranked loss to a champions-league player, a training win,
// a tutorial, a ranked match whose stored replay cannot be read and one
// recorded on an older reference revision. Every match but the last two
// has a stored replay with the members' statistics; the 1v1 ones but the
// tutorial play the sample's stored log under them.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleBattleLog {
 public:
  static constexpr int64_t kFirstMatch = 9001;
  static constexpr int kMatches = 9;
  static constexpr int64_t kUnreadableReplay = 9008;

  // `stored_log`: a packed 1v1 log whose decks and inputs the 1v1 matches'
  // replays play (none: their replays hold the statistics alone).
  SampleBattleLog(int32_t replay_revision, int32_t challenge_revision, std::vector<uint8_t> stored_log = {});

  // The list (asked with "user_id") or a stored replay ("match_id") of the
  // sample log; none for any other call or another match. `reported`: the
  // entries the player reported (SampleMatches), listed first.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request,
                                         const std::vector<nlohmann::ordered_json>& reported = {}) const;
  // The entry of `match_id` in `user_id`'s sample log, as an object of the
  // list's columns; none for another match.
  std::optional<nlohmann::ordered_json> EntryOf(int32_t user_id, int64_t match_id) const;

 private:
  // The list's columns, and the row of the i-th sample match of `user_id`.
  static nlohmann::ordered_json Columns();
  nlohmann::ordered_json RowOf(int i, int32_t user_id) const;

  int32_t revision_ = 0;
  int32_t challenge_revision_ = 0;
  std::vector<uint8_t> stored_log_;
};
