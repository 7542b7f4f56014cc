/*
 * Describes the season reward row and finds a row by what it pays rather than by its key.
 */
#include "refdata/league/RefLeagueSeasonRankReward.h"

#include "refdata/RefRows.h"

const RecordType& RefLeagueSeasonRankReward::Type() {
  using Self = RefLeagueSeasonRankReward;
  static const RecordType type = RecordType::Of<Self>("RefLeagueSeasonRankReward", {
      RECORD_FIELD(id),
      RECORD_FIELD(rank_end),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_value),
  });
  return type;
}

RefLeagueSeasonRankReward* RefLeagueSeasonRankReward::GetToRewardID(int32_t reward_ref_id) {
  // The reward id is not the key, so this searches with a predicate; reward_type is not compared,
  // and rows of different types can match.
  return RefRows::FindFirst<RefLeagueSeasonRankReward>(
      [&](const RefLeagueSeasonRankReward& row) { return row.reward_ref_id == reward_ref_id; });
}
