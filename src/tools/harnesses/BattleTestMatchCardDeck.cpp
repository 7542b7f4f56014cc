/*
 * Computes a population limit from three match-config values, with no look at the match itself,
 * and stores it through the deck's setter.
 */
#include "tools/harnesses/BattleTestMatchCardDeck.h"

#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

void BattleTestMatchCardDeck::CalcPopulationMax() {
  const IntFloat start = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Population_Startup);
  const IntFloat per_camp = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Population_Camp);
  const IntFloat cap = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Population_Max);
  IntFloat limit = start + per_camp * IntFloat(kCampCount);
  // With a start of 10, 5 per camp and a cap of 200, 10 + 5 * 50 = 260 becomes 200.
  if (limit > cap) limit = cap;
  set_population_max(limit);
}
