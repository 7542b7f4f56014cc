/*
 * Takes the population limit from the owning battle-test brain's current row, or from the ordinary
 * rule without one.
 */
#include "match/modes/battle_test/MatchCardDeck_UnitTest.h"

#include "match/modes/battle_test/MatchBrain_UnitTest.h"
#include "refdata/match/RefUnitTest_Match.h"

void MatchCardDeck_UnitTest::CalcPopulationMax() {
  const auto* brain = dynamic_cast<const MatchBrain_UnitTest*>(owner());
  const RefUnitTest_Match* row = brain != nullptr ? brain->cur_ref_match() : nullptr;
  // Without a time table the ordinary rule stands.
  if (row == nullptr) {
    MatchCardDeck::CalcPopulationMax();
    return;
  }
  set_population_max(row->population);
  // Moves on even when the new limit equals the old one.
  set_revision(revision() + 1);
}
