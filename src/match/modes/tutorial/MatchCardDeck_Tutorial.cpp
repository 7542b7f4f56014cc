/*
 * Swaps in the tutorial hero card and computes the population limit from configured values.
 */
#include "match/modes/tutorial/MatchCardDeck_Tutorial.h"

#include <algorithm>

#include "match/modes/tutorial/MatchCard_Hero_Tutorial.h"
#include "refdata/match/RefMatchConfig.h"

void MatchCardDeck_Tutorial::SetDeck(const std::vector<BattleCardItem>& deck_list) {
  MatchCardDeck::SetDeck(deck_list);
  // Set after the base SetDeck so that this hero stays. An empty list gives an item with id 0.
  set_hero(std::make_unique<MatchCard_Hero_Tutorial>(this, -1,
                                                     deck_list.empty() ? BattleCardItem(0, 1, 0) : deck_list[0]));
}

void MatchCardDeck_Tutorial::CalcPopulationMax() {
  const IntFloat startup = IntFloat(RefMatchConfig::GetValue("population.startup"));
  const IntFloat per_camp = IntFloat(RefMatchConfig::GetValue("population.camp"));
  const IntFloat cap = IntFloat(RefMatchConfig::GetValue("population.max"));
  // With 10 at startup, 5 per camp and a cap of 30, three camps give 25 and five give 30.
  set_population_max(std::min(startup + per_camp * IntFloat(camp_count()), cap));
  set_revision(revision() + 1);
}
