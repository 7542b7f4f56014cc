#pragma once
// The rankings the sample server answers: the global player ranking of 57
// players (two of them tied on points across the first page break, the
// top eleven in the champions league), a country ranking of 12 and a league's
// own ranking of 25, a guild ranking of 26 (8 in a country), served 20 rows (or whatever range is asked) at a time
// with the sample player's own rank; and the league season's remaining
// time; the move out of the rookie league group. Built in code, the same on
// every run.

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleRankings {
 public:
  static constexpr int32_t kGlobalPlayers = 57;
  static constexpr int32_t kOwnRank = 214;
  static constexpr int32_t kGlobalGuilds = 26;
  static constexpr int64_t kSeasonRemainMs = (3LL * 24 + 4) * 3600 * 1000;
  // Where leaving the rookie group takes the player.
  static constexpr int32_t kMoveUpLeague = 4;
  static constexpr int32_t kMainLeagueGroup = 2;

  // The reply to a ranking or season-time call; none for any other id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request) const;

  // The rows of a ranking type and reference id, in rank order.
  static nlohmann::ordered_json Rows(int32_t type, int32_t ref_id);
  // The past seasons of the hall of fame, latest first (one of them empty).
  static nlohmann::ordered_json HonorSeasons();
  // The guild rows of a guild ranking type (100 global, 110 a country).
  static nlohmann::ordered_json GuildRows(int32_t type);
};
