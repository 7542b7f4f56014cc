/*
 * Scales a reward amount by the growth ratio stored for a reward type and league. Types outside
 * the four by-league ones, and pairs with no row, keep the amount unscaled.
 */
#include "refdata/league/RefLeagueGrowth.h"

#include "refdata/constants/GameConstShop.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefNumbers.h"

const RecordType& RefLeagueGrowth::Type() {
  using Self = RefLeagueGrowth;
  static const RecordType type = RecordType::Of<Self>("RefLeagueGrowth", {
      RECORD_FIELD(growth_reward_type),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(league_ref_id),
      RECORD_FIELD(growh_ratio),
  });
  return type;
}

int32_t RefLeagueGrowth::makeKey(int32_t growth_reward_type, int32_t league_ref_id) {
  // Type 12 with league 7 gives 12007; league ids must stay below 1000 to keep pairs apart.
  return WrapKey(int64_t{league_ref_id} + int64_t{growth_reward_type} * 1000);
}

int32_t RefLeagueGrowth::GetRewardAmount(int32_t growth_reward_type, int32_t league_ref_id, int32_t amount) {
  namespace RT = GameConst::RewardType;
  const float value = static_cast<float>(amount);
  const bool scaled = growth_reward_type == RT::gold_by_league || growth_reward_type == RT::cash_by_league ||
                      growth_reward_type == RT::card_by_league || growth_reward_type == RT::card_piece_by_league;
  const int32_t key = makeKey(growth_reward_type, league_ref_id);
  // The row is fetched after this test because its ratio is read without a null check.
  if (!scaled || !RefDataManager::ContainsRefData<RefLeagueGrowth>(key)) return RefNumbers::TruncateToInt32(value);
  const RefLeagueGrowth* growth = RefDataManager::GetRefData<RefLeagueGrowth>(key);
  // An amount of 15 at a ratio of 1.5 gives 22.5, which is then cut to a whole number.
  return RefNumbers::TruncateToInt32(value * growth->growh_ratio);
}
