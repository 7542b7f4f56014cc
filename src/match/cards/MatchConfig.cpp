/*
 * Turns a match type, slot and tier into a key of one of two tables, and reads that key's value
 * from the match configuration. The public getters differ in the entry they pick and in when they
 * take the casual table.
 */
#include "match/cards/MatchConfig.h"

#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

bool IsCasualSlot(int32_t match_type, int32_t slot_index) {
  return (match_type == GameConst::MatchType::casual || match_type == GameConst::MatchType::private_casual) &&
         slot_index % 2 == 0;
}

// Entry 3t - 3 is the cost, 3t - 2 the time, 3t - 1 the league.
float Value(bool casual, int32_t tier, int32_t k) {
  // Keeps the index inside the nine entries used: tier 1 reads 0..2, tier 3 reads 6..8.
  if (tier < 1 || tier > 3) return 0.0f;
  const auto& keys = casual ? Const::MatchConfig_RandomCard_Casual : Const::MatchConfig_RandomCard;
  // Tier 2 with k = 1 reads entry 3 * 2 - 3 + 1 = 4, its time.
  return RefMatchConfig::GetValue(keys[static_cast<size_t>(3 * tier - 3 + k)]);
}

}  // namespace

int32_t MatchConfig::getRandomCardCost(int32_t match_type, int32_t slot_index, int32_t tier, int32_t casual_mode_type) {
  const bool casual = IsCasualSlot(match_type, slot_index) && casual_mode_type == 1;
  return static_cast<int32_t>(Value(casual, tier, 0));
}

float MatchConfig::getRandomCardTime(int32_t match_type, int32_t slot_index, int32_t tier) {
  return Value(IsCasualSlot(match_type, slot_index), tier, 1);
}

int32_t MatchConfig::getRandomCardLeague(int32_t match_type, int32_t slot_index, int32_t tier) {
  return static_cast<int32_t>(Value(IsCasualSlot(match_type, slot_index), tier, 2));
}

bool MatchConfig::canUseRandomCard(int32_t match_type, int32_t slot_index, int32_t tier, int32_t max_league_id) {
  return max_league_id >= getRandomCardLeague(match_type, slot_index, tier);
}
