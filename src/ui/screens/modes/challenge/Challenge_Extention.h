#pragma once
// The challenge season's play-time rewards as the challenge screen and its
// gauge read them: which rows of the play-time table belong to a season
// (a season without rows of its own borrows the closest earlier listed one,
// or the last listed one), a row's play time as minutes and seconds, and
// whether the player has reached, claimed or not yet reached a row. Keeps
// no state: every call reads the tables and the player's records afresh.

#include <cstdint>
#include <utility>
#include <vector>

class RefChallengeModeAccTimeReward;

class Challenge_Extention {
 public:
  // Reward states of a play-time row.
  static constexpr int32_t kClaimable = 0;
  static constexpr int32_t kNotReached = 1;
  static constexpr int32_t kReceived = 2;

  // The rows of the season that applies to (year, sequence), in table order.
  static std::vector<const RefChallengeModeAccTimeReward*> GetAccTimeRewards(int32_t season_year, int32_t season_seq);
  // (year, sequence) of the listed season whose rows apply; (0, 0) when
  // the season is 0 or the table lists none.
  static std::pair<int32_t, int32_t> getCheckSeasonSeq(int32_t season_year, int32_t season_seq);
  // A season as year * 1000 + sequence; 0 is no season.
  static int32_t MakeCheckKey(int32_t season_year, int32_t season_seq) { return season_year * 1000 + season_seq; }
  static int32_t MakeCheckKey(const RefChallengeModeAccTimeReward& row);
  static std::pair<int32_t, int32_t> DecompositionKey(int32_t key) {
    return key == 0 ? std::pair<int32_t, int32_t>{0, 0} : std::pair<int32_t, int32_t>{key / 1000, key % 1000};
  }
  // A row's play time (tenths of a second) as (minutes, seconds).
  static std::pair<int32_t, int32_t> getAccTime(const RefChallengeModeAccTimeReward& row);
  // kNotReached below the row's play time, kReceived when a received
  // reward has the row's play time, else kClaimable.
  static int32_t getRewardState(const RefChallengeModeAccTimeReward& row);
};
