/*
 * Chooses a key list by match type and slot parity, then reads the tier's unlock time from the
 * match configuration.
 */
#include "match/MatchConfig.h"

#include "refdata/ConstCodes.h"
#include "refdata/GameConstMatch.h"
#include "refdata/ConstKeys.h"
#include "refdata/RefMatchConfig.h"

float MatchConfig::getRandomCardTime(int32_t match_type, int32_t slot_index, int32_t tier) {
  if (tier < 1 || tier > 3) return 0.0f;
  bool casual = (match_type == GameConst::MatchType::casual || match_type == GameConst::MatchType::private_casual) && slot_index % 2 == 0;
  const auto& keys = casual ? Const::MatchConfig_RandomCard_Casual : Const::MatchConfig_RandomCard;
  // The time keys lie three apart: tiers 1, 2 and 3 use entries 1, 4 and 7.
  return RefMatchConfig::GetValue(keys[static_cast<size_t>(3 * tier - 2)]);
}
