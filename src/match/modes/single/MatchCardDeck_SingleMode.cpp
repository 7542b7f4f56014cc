/*
 * Gives the ordinary deck the mode's fixed slot count and a population limit that starts high and
 * grows with the camps.
 */
#include "match/modes/single/MatchCardDeck_SingleMode.h"

#include <algorithm>

#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

void MatchCardDeck_SingleMode::SetDeck(const std::vector<BattleCardItem>& deck_list) {
  SetDeckSlots(deck_list, kModeSlotCount);
}

void MatchCardDeck_SingleMode::CalcPopulationMax() {
  const IntFloat per_camp = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Population_Camp);
  // With 10 per camp, four camps give 100000 + 10 * 4 = 100040.
  const IntFloat max = IntFloat(kPopulationBase) + per_camp * IntFloat(camp_count());
  set_population_max(std::min(max, IntFloat(kPopulationCap)));
}
