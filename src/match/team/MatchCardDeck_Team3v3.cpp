/*
 * Sets the population limit from the team match config by the owner's tier, taking tier 1 when
 * there is no owner. A tier outside 1 to 3 keeps the base result; the revision goes up either way.
 */
#include "match/team/MatchCardDeck_Team3v3.h"

#include "match/brain/MatchBrain.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

void MatchCardDeck_Team3v3::CalcPopulationMax() {
  MatchCardDeck::CalcPopulationMax();
  namespace T = Const::MatchConfig_Team3v3;
  const int32_t tier = owner() != nullptr ? owner()->tier() : 1;
  if (tier == 1) {
    set_population_max(RefMatchConfig::GetValueIntFloat(T::population_startup));
  } else if (tier == 2) {
    set_population_max(RefMatchConfig::GetValueIntFloat(T::population_3v3_tier_2));
  } else if (tier == 3) {
    set_population_max(RefMatchConfig::GetValueIntFloat(T::population_3v3_tier_3));
  }
  set_revision(revision() + 1);
}
